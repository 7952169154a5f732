// veltrin-cli import-html IN PAGE OUT: the editor's import of a saved listing page, on the
// database read from IN, written to OUT. Paths are used as the bytes they are given in.
#include <cstdio>
#include <optional>
#include <string>

#include "commands.h"
#include "files/input_file.h"
#include "database/name_charset.h"
#include "editor/exchange/html_import.h"

namespace cli {

namespace {

// Prints every message the import would show, in order, on standard output.
class PrintedPrompts : public Prompts {
 public:
  bool pageUnreadable = false;

  void message(const std::string& text, const std::string& caption, PromptIcon) override {
    if (text == veltrin::kCannotOpenPageText) pageUnreadable = true;
    if (caption.empty())
      std::printf("message: %s\n", text.c_str());
    else
      std::printf("message (%s): %s\n", caption.c_str(), text.c_str());
  }
  bool askYesNo(const std::string&, const std::string&, PromptIcon) override { return false; }
  std::optional<std::string> askOpenPath(const std::string&, const std::string&) override { return std::nullopt; }
  std::optional<std::string> askSavePath(const std::string&, const std::string&) override { return std::nullopt; }
};

}  // namespace

int RunImportHtml(const Args& args) {
  if (args.size() != 3) return Fail("usage: veltrin-cli import-html IN PAGE OUT");
  auto db = LoadDatabase(args[0]);
  if (!db) return 1;
  // A page that cannot be opened goes through the import, which tells so for each pass; a file
  // that is no page (a folder, a device, a binary, an empty file) is refused here at once.
  const files::InputFile file = files::ReadInputFile(args[1], files::kTextFileLimit);
  std::optional<std::string> page;
  if (file) {
    page.emplace(file.bytes.begin(), file.bytes.end());
    if (!veltrin::HasListingRow(*page))
      return Fail(args[1] + ": not a saved listing page (no transponder row found); " + args[2] + " not written");
  } else if (file.refusal != files::InputRefusal::CannotOpen) {
    return Fail(args[1] + ": " + ReadRefusal(file) + "; " + args[2] + " not written");
  }
  PrintedPrompts prompts;
  auto added = veltrin::ImportListingPageBytes(*db, prompts, args[1], page ? &*page : nullptr);
  FlushOutput();
  if (prompts.pageUnreadable) return Fail(args[1] + ": cannot read the page; " + args[2] + " not written");
  for (const auto& satellite : added)
    std::printf("added satellite %d \"%s\" with %d transponder%s\n", satellite.index + 1, chdb::NameToUtf8(satellite.name).c_str(),
                satellite.transponderCount, satellite.transponderCount == 1 ? "" : "s");
  if (added.empty()) std::printf("nothing added\n");
  FlushOutput();
  return SaveDatabase(args[2], *db) ? 0 : 1;
}

}  // namespace cli
