/*
 * Supplies the satellite, settings, import and export dialogs as named factories. Most factories
 * open a form or request on the demo database and build the dialog from it. The database, the
 * prompts and the transponder editor are created on first use and then shared by later calls.
 */
#include <memory>

#include "database/sdx_file.h"
#include "editor/exchange/import_commands.h"
#include "editor/exchange/widgets/exchange_dialogs.h"
#include "editor/satellites/satellite_forms.h"
#include "editor/satellites/settings_forms.h"
#include "editor/satellites/widgets/satellite_dialogs.h"
#include "editor/satellites/widgets/settings_dialogs.h"
#include "tests/support/fake_prompts.h"
#include "tests/translations/dialog_catalogue.h"

namespace translation_test {
namespace {

// The demo database, read once; the dialogs show its satellites, transponders and settings.
chdb::ChannelDatabase& Demo() {
  // A failed read is reported through EXPECT_TRUE, so the first call should come from a running
  // test. The initialiser runs once, so only that test shows the failure; later calls return the
  // same database whatever it holds.
  static const std::unique_ptr<chdb::ChannelDatabase> db = [] {
    auto read = std::make_unique<chdb::ChannelDatabase>();
    EXPECT_TRUE(chdb::ReadSdxFile(std::string(EXAMPLES_DIR) + "/demo.sdx", *read));
    return read;
  }();
  return *db;
}

// The dialogs are only built and shown, never confirmed, so no prompt comes.
Prompts& NoPrompts() {
  static FakePrompts prompts;
  return prompts;
}

// The satellite with the most transponders, for the fullest lists.
int FullestSatellite(const chdb::ChannelDatabase& db) {
  // Counts the transponders of each satellite in one pass, then looks for the highest count.
  std::vector<int> counts(db.satelliteCount, 0);
  for (int t = 0; t < db.transponderCount; ++t) {
    const int satellite = static_cast<int>(db.transponders[t].Satellite());
    // Satellite numbers outside the list are ignored, as they would index past the ends of counts.
    if (satellite >= 0 && satellite < db.satelliteCount) ++counts[satellite];
  }
  // The strict comparison keeps the first of equals: counts of 3, 9 and 9 give satellite 1. With
  // no satellites at all the result is 0, so callers that use it as an index need at least one.
  int fullest = 0;
  for (int s = 1; s < db.satelliteCount; ++s)
    if (counts[s] > counts[fullest]) fullest = s;
  return fullest;
}

std::vector<std::string> SatelliteNames(const chdb::ChannelDatabase& db) { return veltrin::SatelliteNamesUtf8(db); }

}  // namespace

std::vector<DialogCase> SatelliteAndExchangeDialogs() {
  using namespace veltrin;
  // The factories capture nothing and call Demo() themselves, so putting the list together does
  // not read the database.
  std::vector<DialogCase> cases;
  cases.push_back({"Satellite Parameters", [] {
                     chdb::ChannelDatabase& db = Demo();
                     const int satellite = FullestSatellite(db);
                     // The index and the record passed here must belong to the same satellite, so
                     // both come from one result of FullestSatellite.
                     const SatelliteForm form = OpenSatelliteForm(db, satellite, db.satellites[satellite]);
                     return std::unique_ptr<QWidget>(new SatelliteParamsDialog(form, NoPrompts()));
                   }});
  cases.push_back({"Transponder Parameters", [] {
                     // Uses the first transponder in the database, whichever satellite it belongs
                     // to.
                     const TransponderForm form = OpenTransponderForm(Demo().transponders[0]);
                     return std::unique_ptr<QWidget>(new TransponderParamsDialog(form, NoPrompts()));
                   }});
  cases.push_back({"Modified TP", [] {
                     // The editor lives as long as the program: the window keeps a reference to it.
                     static TransponderListEditor editor(Demo(), NoPrompts(), nullptr, FullestSatellite(Demo()));
                     // Each call opens a new window on the same editor, so anything an earlier
                     // window changed in the editor is still there.
                     return std::unique_ptr<QWidget>(new ModifiedTpWindow(editor));
                   }});
  cases.push_back({"Rename FAV group name",
                   [] { return std::unique_ptr<QWidget>(new FavGroupNameDialog(Demo().settings.FavName(0))); }});
  cases.push_back({"Parental Control", [] {
                     // The form is opened from the demo settings and then adjusted, before the
                     // window is built from it.
                     ParentalControlForm form = OpenParentalControlForm(Demo().settings);
                     // Every box and both password fields showing.
                     form.passwordLock = form.changePassword = true;
                     return std::unique_ptr<QWidget>(new ParentalControlWindow(form, NoPrompts()));
                   }});
  cases.push_back({"Other Setting", [] {
                     return std::unique_ptr<QWidget>(new OtherSettingWindow(OpenOtherSettingForm(Demo().settings)));
                   }});
  cases.push_back({"Import Scan Table satellite chooser", [] {
                     // The second field is true here and false in the channel import case below,
                     // so the chooser is built with both values.
                     const SatelliteChoiceRequest request{SatelliteNames(Demo()), true, 0};
                     return std::unique_ptr<QWidget>(
                         MakeSatelliteChooser(request, kImportScanTableCaption,
                                              "Satellite that receives the transponders:", nullptr, nullptr));
                   }});
  cases.push_back({"Import Channels satellite chooser", [] {
                     const SatelliteChoiceRequest request{SatelliteNames(Demo()), false, 0};
                     return std::unique_ptr<QWidget>(MakeSatelliteChooser(
                         request, kImportChannelsCaption, "Satellite that receives the channels:", nullptr, nullptr));
                   }});
  // The choice is value-initialised, so this dialog is the one case here that takes nothing from
  // the demo database.
  cases.push_back(
      {"Export", [] { return std::unique_ptr<QWidget>(MakeExportDialog(ExportChoice{}, nullptr, nullptr, nullptr)); }});
  return cases;
}

}  // namespace translation_test
