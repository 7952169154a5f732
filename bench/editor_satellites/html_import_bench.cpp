// The listing page import on 5 MB pages against reading the same file. Three pages:
//   table:     transponder rows from start to end (the first pass fills the table and the
//              rest of the page is dropped),
//   sparse:    page furniture with many numbers and a row now and then (both passes scan
//              every byte),
//   backtrack: rows whose rate search runs far ahead and must go back (the worst case of
//              the row rules).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "common/prompts.h"
#include "database/default_database.h"
#include "database/records.h"
#include "editor/exchange/html_import.h"

namespace {

constexpr std::size_t kPageSize = 5u << 20;

class NoPrompts : public Prompts {
 public:
  void message(const std::string&, const std::string&, PromptIcon) override {}
  bool askYesNo(const std::string&, const std::string&, PromptIcon) override { return false; }
  std::optional<std::string> askOpenPath(const std::string&, const std::string&) override { return std::nullopt; }
  std::optional<std::string> askSavePath(const std::string&, const std::string&) override { return std::nullopt; }
};

std::string Repeat(const std::string& header, const std::string& unit) {
  std::string page = header;
  while (page.size() < kPageSize) page += unit;
  page.resize(kPageSize);
  return page;
}

std::string TablePage() {
  return Repeat("<HTML><BODY><TABLE BORDER=1>\n",
                "<TR><TD><A HREF=\"tp/11747v.html\">11747</A> V</TD><TD><B>Nova One</B></TD><TD>MPEG-2</TD>"
                "<TD>27500 - 3/4</TD><TD>Europe</TD></TR>\n<TR><TD>12188 H</TD><TD>Music</TD><TD>22000 - 5/6</TD></TR>\n");
}

std::string SparsePage() {
  std::string furniture;
  for (int i = 0; i < 40; ++i)
    furniture += "<TR><TD><FONT SIZE=2 COLOR=\"#003366\">Channel " + std::to_string(100 + i) +
                 "</FONT></TD><TD>SID 2" + std::to_string(i) + "0 / PID 5" + std::to_string(i) +
                 "12</TD><TD>2004-05-1" + std::to_string(i % 10) + "</TD><TD>&nbsp;</TD></TR>\n";
  furniture += "<TR><TD><A HREF=\"tp/10719v.html\">10719</A> V</TD><TD>27500 - 3/4</TD></TR>\n"
               "<TR><TD>12188 H</TD><TD>22000 - 5/6</TD></TR>\n";
  return Repeat("<HTML><BODY><TABLE>\n", furniture);
}

std::string BacktrackPage() { return Repeat("", "999</A> V<1000 -  999 V<1000 -  "); }

std::string WritePage(const std::string& name, const std::string& bytes) {
  std::string path = (std::filesystem::temp_directory_path() / (name + " at 19.2\xB0" "E.htm")).string();
  std::FILE* file = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
  return path;
}

const std::string& PagePath(int which) {
  static const std::string paths[] = {WritePage("bench table", TablePage()), WritePage("bench sparse", SparsePage()),
                                      WritePage("bench backtrack", BacktrackPage())};
  return paths[which];
}

void BM_ReadPageFile(benchmark::State& state) {
  const std::string& path = PagePath(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto page = veltrin::ReadPageFile(path);
    benchmark::DoNotOptimize(page);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kPageSize));
}

// Reading the same file one byte at a time through stdio, the way a byte scanner over a
// FILE* would see it; a second yardstick beside the one-call read.
void BM_ReadPageByteByByte(benchmark::State& state) {
  const std::string& path = PagePath(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    unsigned sum = 0;
    for (int c; (c = std::fgetc(file)) != EOF;) sum += static_cast<unsigned>(c);
    std::fclose(file);
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kPageSize));
}

void BM_ImportListingPage(benchmark::State& state) {
  const std::string& path = PagePath(static_cast<int>(state.range(0)));
  auto db = std::make_unique<chdb::ChannelDatabase>();
  chdb::ResetToNewDatabase(*db);
  NoPrompts prompts;
  int transponders = 0;
  for (auto _ : state) {
    db->satelliteCount = 0;
    db->transponderCount = 0;
    auto added = veltrin::ImportListingPage(*db, prompts, path);
    transponders = db->transponderCount;
    benchmark::DoNotOptimize(added);
  }
  state.counters["transponders"] = transponders;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kPageSize));
}

// 0 table, 1 sparse, 2 backtrack
BENCHMARK(BM_ReadPageFile)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadPageByteByByte)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportListingPage)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
