// The one resolution the editor prints at. The page layouts of the channel list and of the
// tree place their text and rules in device pixels, so the printed look depends on it alone;
// every print path (Print, Print without the dialog, Print Preview, "veltrin-cli print")
// sets it on its printer before laying out a page.
#pragma once

class QPrinter;

namespace veltrin {

// At 300 dpi the list's 18-point title stays above the rule 114 pixels down and a row's
// columns stand apart; at 600 dpi and above the title runs through the rule. The tree,
// drawn at four pixels per screen pixel, prints rows of about 11 points.
inline constexpr int kPrintDpi = 300;

// Sets the printer to kPrintDpi, whatever resolution or mode it had.
void UsePrintResolution(QPrinter& printer);

}  // namespace veltrin
