// The Qt prompts: file filters in Qt's form, and a path preset for the document's Open.
#include <gtest/gtest.h>

#include "editor/document/chanvel_doc.h"
#include "editor/document/widgets/qt_prompts.h"
#include "tests/support/fake_prompts.h"

namespace veltrin {
namespace {

TEST(QtPrompts, FiltersConvertToQtForm) {
  const std::pair<std::string, const char*> cases[] = {
      {kSdxOpenFilter, "SDX Files (*.sdx);;All Files (*)"},
      {kNewFileFilter, "SDX Files (*.sdx);;Bin Files (*.bin);;All Files (*)"},
      {"A (*.a)|*.a|All Files (*.*)|*.*||", "A (*.a);;All Files (*)"},
      {"Pages (*.htm;*.html)|*.htm;*.html||", "Pages (*.htm;*.html)"},
      {"", ""},
  };
  for (const auto& [filter, expected] : cases) EXPECT_EQ(ConvertFileFilter(filter).toStdString(), expected) << filter;
}

TEST(QtPrompts, PresetPathAnswersOneOpenQuestionAndPassesTheRestOn) {
  FakePrompts fake;
  PresetOpenPrompts prompts(fake);
  prompts.PresetOpenPath("/tmp/a.sdx");
  EXPECT_EQ(prompts.askOpenPath("Select File", kSdxOpenFilter), std::optional<std::string>("/tmp/a.sdx"));
  EXPECT_TRUE(fake.seen.empty());

  fake.pathAnswers.push_back(std::string("/tmp/b.sdx"));
  EXPECT_EQ(prompts.askOpenPath("Select File", kSdxOpenFilter), std::optional<std::string>("/tmp/b.sdx"));
  fake.yesNoAnswers.push_back(true);
  EXPECT_TRUE(prompts.askYesNo("q", "", PromptIcon::Question));
  prompts.message("m", "Error", PromptIcon::Stop);
  ASSERT_EQ(fake.seen.size(), 3u);
  EXPECT_EQ(fake.seen[2], (RecordedPrompt{"message", "m", "Error", PromptIcon::Stop}));
}

}  // namespace
}  // namespace veltrin
