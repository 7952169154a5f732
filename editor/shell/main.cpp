// veltrin: the channel editor for the receiver's SDX channel databases.
#include <QApplication>

#include "common/qt/program_options.h"
#include "editor/shell/editor_start.h"

namespace {

const common::ProgramInfo kProgram{"veltrin", "The channel editor for the receiver's SDX channel databases.", "FILE",
                                   "The SDX channel database to open."};

}  // namespace

int main(int argc, char** argv) {
  // A status returned here ends the program before a QApplication exists, so no window system is
  // needed.
  if (auto status = common::AnswerCommandLine(argc, argv, kProgram)) return *status;
  QApplication app(argc, argv);
  const QStringList files = common::FileArguments(kProgram);
  // Further files are ignored; an empty path makes RunEditor skip OpenFile.
  return veltrin::RunEditor(app, files.isEmpty() ? QString() : files.first());
}
