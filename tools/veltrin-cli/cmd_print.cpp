// veltrin-cli print IN.sdx OUT.pdf [--radio]: the full TV (or radio) channel list with all
// columns, printed to a PDF file through the editor's own page code.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "commands.h"

#ifdef VELTRIN_CLI_PRINT

#include <QGuiApplication>
#include <QPrinter>

#include "editor/channels/channel_columns.h"
#include "editor/channels/channel_listing.h"
#include "editor/channels/widgets/channel_list_printer.h"
#include "editor/document/chanvel_doc.h"
#include "editor/document/widgets/print_resolution.h"
#include "editor/document/widgets/safe_pdf_print.h"

namespace cli {

int RunPrint(const Args& args) {
  std::vector<std::string> files;
  bool radio = false;
  // Options and paths may be mixed in any order. An empty argument counts as a path, while a lone
  // "-" is refused as an unknown option.
  for (const std::string& a : args) {
    if (a == "--radio")
      radio = true;
    else if (!a.empty() && a[0] == '-')
      return Fail("print: unknown option " + a);
    else
      files.push_back(a);
  }
  if (files.size() != 2) return Fail("print: usage: veltrin-cli print IN.sdx OUT.pdf [--radio]");

  auto db = LoadDatabase(files[0]);
  if (!db) return 1;
  veltrin::ChannelListing listing;
  listing.kind = radio ? chdb::ServiceKind::Radio : chdb::ServiceKind::Tv;
  veltrin::ListChannels(*db, listing, veltrin::ListFilter::All());
  // An empty list ends the command here, before any Qt object exists and before the output file is
  // touched.
  if (listing.RowCount() == 0) return Fail(files[0] + ": no " + (radio ? "radio" : "TV") + " channels to print");

  // Pages are drawn without a display.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // QGuiApplication keeps references to argc and argv, so these locals must outlive app; being
  // declared first, they are destroyed after it. The name is a writable array because argv holds
  // char pointers.
  int argc = 1;
  char name[] = "veltrin-cli";
  char* argv[] = {name, nullptr};
  // The platform plugin is chosen in this constructor, so QT_QPA_PLATFORM has to be set by now.
  QGuiApplication app(argc, argv);

  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(files[1]));
  printer.setDocName(QString::fromStdString(veltrin::OpenedFileTitle(files[0])));
  veltrin::UsePrintResolution(printer);
  veltrin::ChannelListPrinter job(*db, listing, veltrin::ShownColumns(veltrin::AllColumns()));
  // The lambda borrows job by reference, so the page count printed below comes from the same
  // object that drew the pages.
  const veltrin::PrintOutcome outcome =
      veltrin::PrintSafely(printer, [&job](QPrinter& target) { return job.Print(target); });
  if (!outcome.ok) return Fail(files[1] + ": cannot write the file: " + outcome.reason);
  std::printf("%s: %d %s channels on %d pages\n", files[1].c_str(), listing.RowCount(), radio ? "radio" : "TV",
              job.PageCount());
  return 0;
}

}  // namespace cli

#else

namespace cli {

// Without VELTRIN_CLI_PRINT the command table still needs this symbol to link; the command then
// fails with status 1 whatever its arguments.
int RunPrint(const Args&) { return Fail("print: this build has no printing (built without Qt)"); }

}  // namespace cli

#endif
