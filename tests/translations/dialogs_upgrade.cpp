/*
 * Makes the upgrade program's and the receiver dialogs for the translation tests, each as a name
 * with a maker function, so that nothing is built until a test calls the maker. The data is fixed:
 * two port names, two backups and a comparison of the demo list with an edited copy of itself.
 * Captions given from here are translated inside the makers, so they come out in the language
 * installed when the maker runs.
 */
#include <QLabel>

#include "common/qt/ui_language.h"
#include "database/sdx_file.h"
#include "editor/document/comparison_report.h"
#include "editor/receiver/widgets/backup_list_dialog.h"
#include "editor/receiver/widgets/comparison_dialog.h"
#include "editor/receiver/widgets/receiver_dialog.h"
#include "editor/receiver/widgets/transfer_progress_dialog.h"
#include "tests/support/editor_window_test.h"
#include "tests/support/fake_prompts.h"
#include "tests/translations/dialog_catalogue.h"
#include "upgrade/shell/dialog_texts.h"
#include "upgrade/shell/widgets/about_box.h"
#include "upgrade/shell/widgets/checking_window.h"
#include "upgrade/shell/widgets/upgrade_dialog.h"

namespace translation_test {
namespace {

// The prompts of the dialogs made here; none is opened while they are shown.
FakePrompts& SharedPrompts() {
  // Built at the first call and kept until the program ends, so it is still there however long a
  // dialog returned by a maker lives.
  static FakePrompts prompts;
  return prompts;
}

// Both the upgrade dialog and the receiver dialogs are offered these fixed names, so what they
// list does not depend on the machine's real ports.
const std::vector<std::string> kPorts{"/dev/ttyS0", "/dev/ttyUSB0"};

std::unique_ptr<QWidget> MakeUpgradeDialog() {
  upgrade::ControllerServices services;
  // Fixed answers take the place of the machine's ports and working directory; the remaining
  // services are left as constructed.
  services.listPorts = [] { return kPorts; };
  services.currentDirectory = [] { return std::string("/tmp"); };
  return std::make_unique<upgrade::UpgradeDialog>(SharedPrompts(), std::move(services));
}

// The checking window with its longer text.
std::unique_ptr<QWidget> MakeCheckingWindow() {
  auto window = std::make_unique<upgrade::CheckingWindow>(nullptr);
  window->SetText(common::UiText(upgrade::text::kVerifyingPicture));
  return window;
}

// The demo list against itself with a few changes, as Send to Receiver compares them.
veltrin::ComparisonReport DemoComparison() {
  auto before = std::make_unique<chdb::ChannelDatabase>();
  chdb::ReadSdxFile(editortest::ExamplePath("demo.sdx"), *before);
  // Copied before the edits, so the swap and the new PID below are the only changes made between
  // the two lists.
  auto after = std::make_unique<chdb::ChannelDatabase>(*before);
  // The edits reach index 2, so at least three TV channels are needed; with fewer, the list is
  // compared with an unchanged copy.
  if (after->tvCount > 2) {
    std::swap(after->tvChannels[0], after->tvChannels[1]);
    after->tvChannels[2].videoPid = 511;
  }
  return veltrin::MakeComparisonReport(*before, *after);
}

std::vector<rxlink::ReceiverBackup> SampleBackups() {
  // The two entries differ in date and in all four counts, so no two rows of the dialog read the
  // same.
  return {{"/home/user/.local/share/veltrin/receiver-backups/2026-12-16_00-15-00.sdx", "2026-12-16 00:15:00",
           "SDX database", 12, 340, 1520, 260},
          {"/home/user/.local/share/veltrin/receiver-backups/2026-12-01_18-02-41.sdx", "2026-12-01 18:02:41",
           "SDX database", 11, 322, 1498, 251}};
}

}  // namespace

std::vector<DialogCase> ReceiverAndUpgradeDialogs() {
  using veltrin::ComparisonDialog;
  using veltrin::ReceiverDialog;
  return {
      {"upgrade dialog", MakeUpgradeDialog},
      {"upgrade About box", [] { return std::make_unique<upgrade::AboutBox>(nullptr); }},
      {"upgrade checking window", MakeCheckingWindow},
      {"Receive from Receiver",
       [] { return std::make_unique<ReceiverDialog>(ReceiverDialog::Purpose::Receive, kPorts, nullptr); }},
      {"Send to Receiver",
       [] { return std::make_unique<ReceiverDialog>(ReceiverDialog::Purpose::Send, kPorts, nullptr); }},
      {"receiver transfer progress",
       [] {
         // The caption is looked up here, when the maker runs; a text translated while the table
         // was being built would keep the language of that moment.
         return std::make_unique<veltrin::TransferProgressDialog>(
             nullptr, SharedPrompts(), QCoreApplication::translate("ReceiverCommands", "Send to Receiver"));
       }},
      {"Send to Receiver comparison",
       [] {
         return std::make_unique<ComparisonDialog>(
             DemoComparison(), QCoreApplication::translate("ReceiverCommands", "What will change on the receiver"),
             ComparisonDialog::Buttons::SendOrCancel, nullptr);
       }},
      {"Compare With",
       [] {
         return std::make_unique<ComparisonDialog>(
             DemoComparison(),
             QCoreApplication::translate("ReceiverCommands", "Changes from %1 to this list").arg("/home/user/demo.sdx"),
             ComparisonDialog::Buttons::Close, nullptr);
       }},
      {"Restore Backup", [] { return std::make_unique<veltrin::BackupListDialog>(SampleBackups(), nullptr); }},
  };
}

}  // namespace translation_test
