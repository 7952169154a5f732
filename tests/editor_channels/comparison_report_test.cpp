/*
 * Compares a small list with an edited copy and pins the exact text of the report: the summary,
 * the section titles and the item lines. Comparing the list with itself then gives the equal
 * report, which has a sentence as its summary and no sections.
 */
#include "editor/document/comparison_report.h"

#include <gtest/gtest.h>

#include "db_builder.h"

namespace {

using chdb::ServiceKind;

TEST(ComparisonReport, SummaryAndListsNameTheRecords) {
  auto before = testdb::OpenDatabase();
  testdb::AddSatellite(*before, "ASTRA");
  testdb::AddTransponder(*before, 0, 7, 11494, 0, 27500);
  // The service number is the first letter's code, so Alpha is 65 and Beta 66 in the expected
  // lines.
  for (const char* name : {"Alpha", "Beta", "Gamma"})
    testdb::Append(*before, ServiceKind::Tv, testdb::Channel(name, 7, static_cast<uint16_t>(name[0])));
  // Starting from a full copy means that only the edits below can show up as differences.
  auto after = std::make_unique<chdb::ChannelDatabase>(*before);
  std::swap(after->tvChannels[0], after->tvChannels[2]);  // Gamma Beta Alpha: both ends moved
  after->tvChannels[1].videoPid = 300;                  // Beta changed
  testdb::Append(*after, ServiceKind::Radio, testdb::Channel("Radio \xe9t\xe9", 7, 90));
  after->transponders[0].symbolRate = 22000;

  const veltrin::ComparisonReport report = veltrin::MakeComparisonReport(*before, *after);
  EXPECT_FALSE(report.equal);
  EXPECT_EQ(report.summary,
            "TV channels: 1 changed, 2 moved\n"
            "Radio channels: 1 added\n"
            "Transponders: 1 changed");
  // One section per kind of difference found: TV changed, TV moved, radio added, transponder
  // changed.
  ASSERT_EQ(report.sections.size(), 4u);
  EXPECT_EQ(report.sections[0].title, "TV channels changed (1)");
  EXPECT_EQ(report.sections[0].items, std::vector<std::string>{"Beta (transponder 7, service 66): videoPid"});
  EXPECT_EQ(report.sections[1].title, "TV channels moved (2)");
  EXPECT_EQ(report.sections[1].items[0], "Alpha (transponder 7, service 65)");
  // The record holds the byte E9; the report gives it as UTF-8, C3 A9.
  EXPECT_EQ(report.sections[2].items, std::vector<std::string>{"Radio \xc3\xa9t\xc3\xa9 (transponder 7, service 90)"});
  EXPECT_EQ(report.sections[3].items, std::vector<std::string>{"Transponder 7: 11494 MHz, 22000 kS/s: symbolRate"});

  const veltrin::ComparisonReport same = veltrin::MakeComparisonReport(*before, *before);
  EXPECT_TRUE(same.equal);
  EXPECT_EQ(same.summary, "No differences: both hold the same list.");
  EXPECT_TRUE(same.sections.empty());
}

}  // namespace
