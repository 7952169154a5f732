// A printout laid out in pages: what the channel list and the tree print, in the preview, on a
// printer or into a PDF file.
#pragma once

class QPainter;
class QPaintDevice;
class QPrinter;

namespace veltrin {

class PagedPrintJob {
 public:
  virtual ~PagedPrintJob() = default;

  // Lays the pages out for this device: fonts, sizes, page count.
  virtual void Begin(QPaintDevice& device) = 0;
  // Draws one 1-based page; Begin must have run for the same device.
  virtual void PrintPage(QPainter& painter, int page) const = 0;
  virtual int PageCount() const = 0;

  // The whole job at the editor's print resolution (print_resolution.h), honouring a page
  // range chosen in the printer dialog. False when the printer cannot be painted on.
  bool Print(QPrinter& printer);
};

}  // namespace veltrin
