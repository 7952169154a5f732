// Print, Print without the dialog and Print Preview of a pane, the same for the channel list
// and the tree: the printer the window shares (or one of the pane's own), the printer dialog
// offering the pages as they will print, the preview, and the safe save of a PDF file with
// the user told when it fails. The printout carries the document's title.
#pragma once

#include <functional>
#include <memory>
#include <utility>

class QPrinter;
class QWidget;

namespace veltrin {

class CChanvelDoc;
class PagedPrintJob;

class PrintRunner {
 public:
  PrintRunner(CChanvelDoc& doc, QWidget* parent);
  ~PrintRunner();

  // The window's printer, shared by both panes and Print Setup, given as the function that
  // returns it (the window makes it on first use); without one the pane uses a printer of its own.
  using PrinterSource = std::function<QPrinter&()>;
  void SetPrinter(PrinterSource source) { source_ = std::move(source); }
  void SetPrinter(QPrinter* printer) {
    source_ = [printer]() -> QPrinter& { return *printer; };
  }
  QPrinter& Printer();

  // With the dialog, nothing is printed when the user cancels it.
  void Print(PagedPrintJob& job, bool withDialog);
  void Preview(PagedPrintJob& job);

 private:
  bool PrintNow(QPrinter& printer, PagedPrintJob& job);

  CChanvelDoc& doc_;
  QWidget* parent_;
  PrinterSource source_;
  std::unique_ptr<QPrinter> ownPrinter_;
};

}  // namespace veltrin
