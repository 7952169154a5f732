// Printing into a PDF file without losing an earlier one: the printer writes a temporary file
// beside the target, which replaces the target only when the pages are complete and on disk.
// A full disk, a folder that cannot be written or a failed page leaves the earlier file as it
// was and says why. Jobs for a real printer run unchanged.
#pragma once

#include <functional>
#include <string>

class Prompts;
class QPrinter;

namespace veltrin {

struct PrintOutcome {
  bool ok = true;
  std::string reason;  // why the PDF file was not written, when !ok
};

// Runs print(printer). When the printer writes a PDF file, it goes through a safe save and the
// printer's output file name is the target again afterwards.
PrintOutcome PrintSafely(QPrinter& printer, const std::function<bool(QPrinter&)>& print);

// Tells the user why a print job failed (nothing when it did not).
void ReportPrintOutcome(Prompts& prompts, const QPrinter& printer, const PrintOutcome& outcome);

}  // namespace veltrin
