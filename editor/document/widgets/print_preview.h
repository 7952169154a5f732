// Print Preview as both panes show it: two pages side by side unless the user chose one page
// last time; the choice is kept in the settings.
#pragma once

class QPrintPreviewDialog;

namespace veltrin {

void ExecPreviewWithRememberedPages(QPrintPreviewDialog& preview);

}  // namespace veltrin
