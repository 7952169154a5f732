#include <QMenu>
#include <memory>

#include "editor/document/chanvel_doc.h"
#include "editor/satellites/widgets/left_view.h"
#include "editor/shell/about_dialog.h"
#include "editor/shell/main_frame.h"
#include "tests/support/fake_prompts.h"
#include "tests/translations/dialog_catalogue.h"

namespace translation_test {
namespace {

// The document of the main window under test: the sample database, open.
veltrin::CChanvelDoc& SampleDocument() {
  static FakePrompts prompts;
  static const std::unique_ptr<veltrin::CChanvelDoc> doc = [] {
    auto opened = std::make_unique<veltrin::CChanvelDoc>(prompts);
    EXPECT_TRUE(opened->OpenPath(std::string(EXAMPLES_DIR) + "/demo.sdx"));
    return opened;
  }();
  return *doc;
}

}  // namespace

std::vector<DialogCase> ShellDialogs() {
  return {
      {"main window",
       [] {
         // At its size on first start on a screen larger than the test's own, listing every channel.
         auto frame = std::make_unique<veltrin::CMainFrame>(SampleDocument());
         frame->resize(veltrin::kFirstWindowSize);
         frame->LeftView()->setCurrentIndex(frame->LeftView()->RootIndex(veltrin::CLeftView::kChannelList));
         return frame;
       }},
      {"About", [] { return std::make_unique<veltrin::AboutDialog>(); }},
  };
}

}  // namespace translation_test
