/*
 * Sets the resolution, lays the pages out and only then cuts the chosen range to the pages there
 * are.
 */
#include "editor/document/widgets/paged_print_job.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "editor/document/widgets/print_resolution.h"

namespace veltrin {

bool PagedPrintJob::Print(QPrinter& printer) {
  UsePrintResolution(printer);
  Begin(printer);
  const int pages = PageCount();
  if (pages == 0) return true;  // nothing to print gives no page
  const int first = printer.fromPage() > 0 ? printer.fromPage() : 1;
  // Of 5 pages, a range of 2 to 9 prints 2 to 5; 7 to 9 prints nothing and succeeds.
  const int last = printer.toPage() > 0 ? std::min(printer.toPage(), pages) : pages;
  if (first > last) return true;

  QPainter painter;
  if (!painter.begin(&printer)) return false;
  for (int page = first; page <= last; ++page) {
    if (page != first) printer.newPage();
    PrintPage(painter, page);
  }
  return painter.end();
}

}  // namespace veltrin
