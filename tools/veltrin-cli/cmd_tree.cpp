// veltrin-cli tree FILE: the editor's tree after Open, every node expanded, one node per
// line, two spaces of indent per level. The node texts come from the same code as the
// tree view's.
#include <cstdio>
#include <string>

#include "commands.h"
#include "database/records.h"
#include "editor/satellites/satellite_ops.h"
#include "editor/satellites/satellite_texts.h"

namespace cli {

namespace {

void PrintNode(int level, const std::string& text) {
  std::printf("%*s%s\n", 2 * level, "", text.c_str());
}

}  // namespace

int RunTree(const Args& args) {
  if (args.size() != 1) return Fail("usage: veltrin-cli tree FILE");
  auto db = LoadDatabase(args[0]);
  if (!db) return 1;
  enum { kAntenna = 1, kFavList = 3 };
  for (int root = 0; root < static_cast<int>(veltrin::kTreeRootTexts.size()); ++root) {
    PrintNode(0, veltrin::kTreeRootTexts[root]);
    if (root == kAntenna) {
      for (int s = 0; s < db->satelliteCount; ++s) {
        PrintNode(1, veltrin::SatelliteNodeText(db->satellites[s], s + 1));
        int number = 0;
        for (int t : veltrin::TranspondersOfSatellite(*db, s))
          PrintNode(2, veltrin::TransponderNodeText(db->transponders[t], ++number));
      }
    } else if (root == kFavList) {
      for (int g = 0; g < chdb::kFavGroupCount; ++g) PrintNode(1, veltrin::FavGroupNodeText(*db, g));
    }
  }
  return 0;
}

}  // namespace cli
