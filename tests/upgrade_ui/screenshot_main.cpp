// Renders the upgrade dialog in the middle of a firmware download and saves it as a PNG, for
// the README: upgrade_dialog_screenshot OUT.png (run under Xvfb for the desktop style).
#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <filesystem>

#include "tests/support/fake_prompts.h"
#include "tests/upgrade_ui/test_files.h"
#include "upgrade/shell/widgets/upgrade_dialog.h"
#include "upgrade/texts/status_texts.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: upgrade_dialog_screenshot OUT.png\n");
    return 2;
  }
  QApplication app(argc, argv);
  // A short, stable path for the picture's file line.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "firmware";
  std::filesystem::create_directories(folder);
  const std::string firmware = (folder / "drav-v1021.bin").string();
  upgrade_test::WriteFile(firmware, upgrade_test::ImageFile(40000));

  FakePrompts prompts;
  prompts.pathAnswers.push_back(firmware);
  upgrade::ControllerServices services;
  services.listPorts = [] { return std::vector<std::string>{"/dev/ttyUSB0", "/dev/ttyS0", "/dev/ttyS1"}; };
  upgrade::UpgradeDialog dialog(prompts, std::move(services));
  dialog.show();
  dialog.controller().Open();
  // What the dialog shows while the worker is sending: status, Running controls, progress.
  dialog.SetEnables({false, false, false, false, true});
  dialog.controller().ApplyProgress(rxlink::ProgressOp::Range32(40028u * 4 / 3));
  dialog.controller().SetStatus(upgrade::text::kSendingSoftware);
  dialog.controller().ApplyProgress(rxlink::ProgressOp::Position(18944));
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
  const bool saved = dialog.grab().save(QString::fromLocal8Bit(argv[1]));
  dialog.controller().Exit();
  std::filesystem::remove(firmware);
  std::filesystem::remove(folder);
  return saved ? 0 : 1;
}
