// Prints the channel list as a plain text table: the rows and shown columns of a listing,
// one line per channel in a fixed-pitch font sized so that a row fits across the page,
// under a title, a rule and the page number. Used by the list's Print and Print Preview
// and by "veltrin-cli print".
#pragma once

#include <QCoreApplication>
#include <QFont>
#include <string>
#include <vector>

#include "database/records.h"
#include "editor/channels/channel_listing.h"
#include "editor/channels/widgets/list_print_layout.h"
#include "editor/document/widgets/paged_print_job.h"

class QPainter;
class QPaintDevice;
class QPrinter;

namespace veltrin {

inline constexpr const char* kListPrintTitle = QT_TRANSLATE_NOOP("ChannelListPrinter", "Channel List");

class ChannelListPrinter : public PagedPrintJob {
 public:
  ChannelListPrinter(const chdb::ChannelDatabase& db, const ChannelListing& listing, std::vector<int> shownColumns);

  // Widths, fonts, line height, lines per page and page count for this device.
  void Begin(QPaintDevice& device) override;
  // Draws one 1-based page; Begin must have run for the same device.
  void PrintPage(QPainter& painter, int page) const override;
  int PageCount() const override { return pageCount_; }
  int LinesPerPage() const { return linesPerPage_; }
  int LineHeight() const { return lineHeight_; }
  int BodyFontTenths() const { return bodyTenths_; }
  const PrintWidths& Widths() const { return widths_; }
  const QFont& BodyFont() const { return bodyFont_; }
  const QFont& TitleFont() const { return titleFont_; }
  std::string HeaderLine() const;
  std::string RowLine(int row) const;

 private:
  // A cell's text as printed: the Lock and FAV words in the shown language.
  std::string CellText(int row, int column) const;

  const chdb::ChannelDatabase& db_;
  const ChannelListing& listing_;
  std::vector<int> shown_;
  PrintWidths widths_ = kFixedPrintWidths;
  int bodyTenths_ = 0;
  int lineHeight_ = 0;
  int linesPerPage_ = 1;
  int pageCount_ = 0;
  int pageWidth_ = 0;
  QFont titleFont_;
  QFont bodyFont_;
};

// "Courier New" or the closest fixed-pitch font installed, and "Monotype Corsiva" or the
// closest script font.
QFont ListBodyFont(int tenthsOfPoint);
QFont ListTitleFont();

}  // namespace veltrin
