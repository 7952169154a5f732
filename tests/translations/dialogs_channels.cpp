/*
 * Supplies the channel and document dialogs, filled with sample data, as pairs of a name and a
 * factory. Nothing is built until a factory is called, and each call builds a new dialog. The
 * databases and the prompts are function-local statics, so references to them stay valid after a
 * factory has returned.
 */
#include <QDialog>
#include <QPrinter>

#include "database/sdx_file.h"
#include "editor/channels/duplicates.h"
#include "editor/channels/widgets/audio_params_dialog.h"
#include "editor/channels/widgets/channel_list_printer.h"
#include "editor/channels/widgets/channel_params_dialog.h"
#include "editor/channels/widgets/duplicates_dialog.h"
#include "editor/channels/widgets/move_dialog.h"
#include "editor/channels/widgets/order_like_list.h"
#include "editor/channels/widgets/show_info_dialog.h"
#include "editor/document/widgets/print_preview.h"
#include "tests/support/duplicates_fixture.h"
#include "tests/support/fake_prompts.h"
#include "tests/translations/dialog_catalogue.h"

namespace translation_test {

namespace {

// The sample database, read once; the dialogs only read it.
chdb::ChannelDatabase& Demo() {
  // The lambda runs on the first call only. The object is never deleted, so it remains usable even
  // while other statics are destroyed at exit. If reading fails, the database is still returned,
  // but this code does not mark it as open.
  static chdb::ChannelDatabase* db = [] {
    auto* read = new chdb::ChannelDatabase;
    if (chdb::ReadSdxFile(EXAMPLES_DIR "/demo.sdx", *read)) read->databaseOpen = true;
    return read;
  }();
  return *db;
}

// No answers are queued, so a dialog that asks a question fails the running test, whereas a plain
// message is just recorded.
Prompts& NoPrompts() {
  static FakePrompts prompts;
  return prompts;
}

// Takes the first channel of the given kind, so the sample must contain at least one. Index 0 goes
// with number 1.
veltrin::ChannelDialogRequest ChannelRequest(chdb::ServiceKind kind) {
  veltrin::ChannelDialogRequest request;
  request.record = Demo().Channels(kind)[0];
  request.number = 1;
  request.radio = kind == chdb::ServiceKind::Radio;
  return request;
}

// The ticks are derived from the groups, so the groups must be found first.
veltrin::DuplicatesDialogRequest DuplicatesRequest(const chdb::ChannelDatabase& db, chdb::ServiceKind kind) {
  veltrin::DuplicatesDialogRequest request;
  request.kind = kind;
  request.groups = veltrin::FindDuplicates(db, kind);
  request.ticked = veltrin::DefaultDuplicateTicks(request.groups);
  return request;
}

// The print preview of the sample's TV channels, with the printer and the job it draws from.
std::unique_ptr<QWidget> ListPreview() {
  // Members are destroyed in reverse order, so printer_job goes before the listing and the printer
  // it works with.
  struct Job {
    QPrinter printer;
    veltrin::ChannelListing listing;
    std::unique_ptr<veltrin::ChannelListPrinter> printer_job;
  };
  // Two of the callbacks hold a share of the job, which keeps the printer, listing and printer job
  // alive after this function returns.
  auto job = std::make_shared<Job>();
  // The listing is filled before the printer job is created from it.
  veltrin::ListChannels(Demo(), job->listing, veltrin::ListFilter::All());
  job->printer_job =
      std::make_unique<veltrin::ChannelListPrinter>(Demo(), job->listing, veltrin::ShownColumns(veltrin::AllColumns()));
  veltrin::PreviewJob pages;
  // The page count is asked for only after Begin has received the printer.
  pages.layOut = [job](QPrinter& printer) {
    job->printer_job->Begin(printer);
    return job->printer_job->PageCount();
  };
  pages.drawPage = [job](QPainter& painter, int page) { job->printer_job->PrintPage(painter, page); };
  // Reports success without printing, so confirming the preview sends nothing to a printer.
  pages.print = [](QPrinter&) { return true; };
  return std::make_unique<veltrin::PrintPreviewDialog>(job->printer, std::move(pages));
}

// The counts are all nonzero and all different, so each can be recognised in the dialog.
veltrin::ReorderReport SampleReorderReport() {
  veltrin::ReorderReport report;
  report.matchedByService = 120;
  report.matchedByName = 14;
  report.ambiguous = 2;
  report.notFound = 7;
  report.notInReference = 31;
  report.unknownGroups = 1;
  return report;
}

}  // namespace

std::vector<DialogCase> ChannelAndDocumentDialogs() {
  using chdb::ServiceKind;
  return {
      {"Channel Parameters (TV)",
       [] {
         return std::make_unique<veltrin::ChannelParamsDialog>(Demo(), ChannelRequest(ServiceKind::Tv), NoPrompts());
       }},
      {"Channel Parameters (radio)",
       [] {
         return std::make_unique<veltrin::ChannelParamsDialog>(Demo(), ChannelRequest(ServiceKind::Radio), NoPrompts());
       }},
      {"Audio Parameters",
       [] {
         return std::make_unique<veltrin::AudioParamsDialog>(veltrin::AudioTrackValues{101, 1, true}, NoPrompts());
       }},
      {"Move", [] { return std::make_unique<veltrin::MoveRowDialog>(4, 1, NoPrompts()); }},
      {"Show Channel information",
       [] { return std::make_unique<veltrin::ShowInfoDialog>(veltrin::DefaultColumnChoice()); }},
      {"Find Duplicates (TV)",
       [] {
         // Static because the dialog is given a reference to the database, which has to outlast
         // this lambda. The radio case below has a static of its own, so the two do not share
         // data.
         static const auto db = testdb::DuplicatesDatabase();
         return std::make_unique<veltrin::FindDuplicatesDialog>(*db, DuplicatesRequest(*db, ServiceKind::Tv));
       }},
      {"Find Duplicates (radio)",
       [] {
         static const auto db = testdb::DuplicatesDatabase();
         return std::make_unique<veltrin::FindDuplicatesDialog>(*db, DuplicatesRequest(*db, ServiceKind::Radio));
       }},
      {"Order Like Another List: choices",
       [] { return std::unique_ptr<QWidget>(veltrin::NewReorderOptionsDialog(veltrin::ReorderOptions{}, nullptr)); }},
      {"Order Like Another List: report",
       [] {
         veltrin::ReorderOptions options;
         options.copyFavourites = true;
         // The function returns a raw pointer, so it is wrapped explicitly; the make_unique
         // results above convert by themselves.
         return std::unique_ptr<QWidget>(veltrin::NewReorderReportDialog(SampleReorderReport(), options, nullptr));
       }},
      {"Print Preview (channel list)", ListPreview},
  };
}

}  // namespace translation_test
