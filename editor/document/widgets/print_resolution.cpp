/*
 * Leaves a printer already at kPrintDpi untouched, so repeated calls are harmless.
 */
#include "editor/document/widgets/print_resolution.h"

#include <QPrinter>

namespace veltrin {

void UsePrintResolution(QPrinter& printer) {
  if (printer.resolution() != kPrintDpi) printer.setResolution(kPrintDpi);
}

}  // namespace veltrin
