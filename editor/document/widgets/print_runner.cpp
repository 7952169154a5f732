/*
 * Joins a page job to a printer, the printer dialog and the preview. Direct printing and printing
 * from the preview both end in PrintNow, which names the printout, prints through PrintSafely and
 * reports the outcome.
 */
#include "editor/document/widgets/print_runner.h"

#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

#include "editor/document/chanvel_doc.h"
#include "editor/document/widgets/paged_print_job.h"
#include "editor/document/widgets/print_preview.h"
#include "editor/document/widgets/print_resolution.h"
#include "editor/document/widgets/safe_pdf_print.h"

namespace veltrin {

PrintRunner::PrintRunner(CChanvelDoc& doc, QWidget* parent) : doc_(doc), parent_(parent) {}

// Defined here because unique_ptr needs the complete QPrinter to delete it.
PrintRunner::~PrintRunner() = default;

// A source that was set wins; otherwise the pane's own printer is made on first use and kept.
QPrinter& PrintRunner::Printer() {
  if (source_) return source_();
  if (!ownPrinter_) ownPrinter_ = std::make_unique<QPrinter>();
  return *ownPrinter_;
}

void PrintRunner::Print(PagedPrintJob& job, bool withDialog) {
  QPrinter& printer = Printer();
  if (withDialog) {
    // The dialog offers the pages as they will print.
    UsePrintResolution(printer);
    job.Begin(printer);
    QPrintDialog dialog(&printer, parent_);
    // A job without pages still offers the range 1 to 1.
    dialog.setMinMax(1, std::max(1, job.PageCount()));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dialog.exec() != QDialog::Accepted) return;
  }
  PrintNow(printer, job);
}

bool PrintRunner::PrintNow(QPrinter& printer, PagedPrintJob& job) {
  printer.setDocName(QString::fromStdString(doc_.Title()));
  // The target may be another printer than the one passed in, as for a PDF file, so job.Print lays
  // the pages out again for it.
  const PrintOutcome outcome = PrintSafely(printer, [&job](QPrinter& target) { return job.Print(target); });
  ReportPrintOutcome(doc_.prompts(), printer, outcome);
  return outcome.ok;
}

void PrintRunner::Preview(PagedPrintJob& job) {
  PreviewJob pages;
  // The functions hold the job by reference, which is enough because the preview runs to its end
  // inside this call.
  pages.layOut = [&job](QPrinter& printer) {
    job.Begin(printer);
    return job.PageCount();
  };
  pages.drawPage = [&job](QPainter& painter, int page) { job.PrintPage(painter, page); };
  pages.print = [this, &job](QPrinter& printer) { return PrintNow(printer, job); };
  ExecPreviewWithRememberedPages(Printer(), std::move(pages), parent_);
}

}  // namespace veltrin
