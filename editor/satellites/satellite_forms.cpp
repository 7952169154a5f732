/*
 * Converts satellite and transponder records to the texts and list selections of their dialogs,
 * and back. Open fills a form, Check returns the first error text or nothing, and Apply copies the
 * opened record and overwrites what the form covers, so the other fields survive. Apply runs Check
 * itself and returns the opened record unchanged when the form fails. A selection of -1 stands for
 * a stored value that has no entry in the list.
 */
#include "editor/satellites/satellite_forms.h"

#include <cstdio>
#include <cstdlib>

#include "editor/document/dialog_fields.h"
#include "editor/satellites/satellite_texts.h"

namespace veltrin {

using chdb::SatelliteRecord;
using chdb::TransponderRecord;

namespace {

constexpr std::size_t kSatelliteNameMax = 15;
constexpr double kAngleMax = 180.0;
constexpr long kFrequencyMin = 1, kFrequencyMax = 20000;
// Both upper limits fit in 16 bits, which the casts in ApplyTransponderForm() depend on.
constexpr long kSymbolRateMin = 2000, kSymbolRateMax = 45000;

// The code doubles as the list position; a code of N or more has no entry and gives -1.
template <std::size_t N>
int SelectionOf(uint32_t code, const std::array<const char*, N>&) {
  return code < N ? static_cast<int>(code) : -1;
}

}  // namespace

uint32_t AngleTenthsOfText(const std::string& text) {
  double degrees = NumberOfText(text);
  // Written as a negated comparison so that a NaN is caught together with the negative numbers;
  // both give 0.
  if (!(degrees >= 0.0)) return 0;
  if (degrees > kAngleMax) degrees = kAngleMax;
  // The small bias keeps typed decimals such as 4.1 from truncating to 40 through rounding.
  return static_cast<uint32_t>(degrees * 10.0 + 1e-7);
}

std::string AngleText(uint32_t tenths) { return FormatNumber(tenths / 10.0); }

// Universal records choose between the first two entries by lnbHigh alone. The others are searched
// from entry 2 on by lnbLow alone, and the first match wins.
int LnbTypeSelection(const SatelliteRecord& sat) {
  if (sat.Universal()) return sat.lnbHigh == 10600 ? 0 : 1;
  for (std::size_t i = 2; i < kLnbTypes.size(); ++i)
    if (kLnbTypes[i].lnbLow == sat.lnbLow) return static_cast<int>(i);
  return -1;
}

SatelliteForm OpenSatelliteForm(const chdb::ChannelDatabase& db, int satelliteIndex, const SatelliteRecord& sat) {
  SatelliteForm form;
  form.name = form.openedName = sat.Name();
  int count = 0;
  for (int i = 0; i < db.transponderCount; ++i) {
    const TransponderRecord& tp = db.transponders[i];
    if (static_cast<int>(tp.Satellite()) == satelliteIndex)
      form.transponderEntries.push_back(SatelliteDialogTransponderEntry(tp, count++));
  }
  // The stored index counts within this satellite's own transponders, not in the table: with three
  // of them, 2 selects the third and 3 or more selects none.
  int selected = static_cast<int>(sat.SelectedTpIndex());
  form.transponderSelection = selected < count ? selected : -1;
  form.lnbSelection = LnbTypeSelection(sat);
  form.tone22kSelection = SelectionOf(sat.Tone22k(), kTone22kTexts);
  form.switch12vSelection = SelectionOf(sat.Switch12v(), kSwitch12vTexts);
  // Unlike the lists around it, an unknown motor code opens as the first entry, not as no
  // selection.
  form.motorSelection = sat.Motor() < kMotorTexts.size() ? static_cast<int>(sat.Motor()) : 0;
  form.diseqcSelection = SelectionOf(sat.Diseqc(), kDiseqcTexts);
  form.angleText = AngleText(sat.Angle());
  form.directionSelection = static_cast<int>(sat.Westward());
  return form;
}

std::optional<std::string> CheckSatelliteForm(const SatelliteForm& form) {
  // An untouched name is not checked, so a record whose stored name breaks the limit can still
  // have its other fields edited.
  if (form.name != form.openedName)
    if (auto error = CheckTextLength(form.name, kSatelliteNameMax)) return error;
  return CheckNumberText(form.angleText, 0.0, kAngleMax);
}

SatelliteRecord ApplySatelliteForm(const SatelliteRecord& opened, const SatelliteForm& form) {
  if (CheckSatelliteForm(form)) return opened;
  SatelliteRecord sat = opened;
  // Writing only a changed name leaves the stored bytes of the field exactly as they were.
  if (form.name != form.openedName) chdb::SetFieldText(sat.name, sizeof sat.name, form.name);
  bool tpSelected = form.transponderSelection >= 0 &&
                    form.transponderSelection < static_cast<int>(form.transponderEntries.size());
  // 255 is what gets stored when no transponder is selected.
  sat.SetSelectedTpIndex(tpSelected ? static_cast<uint32_t>(form.transponderSelection) : 255u);
  // A stored LNB that matches no entry opens without a selection; confirming that way keeps it.
  if (form.lnbSelection >= 0 && form.lnbSelection < static_cast<int>(kLnbTypes.size())) {
    const LnbTypeEntry& lnb = kLnbTypes[form.lnbSelection];
    sat.SetUniversal(lnb.universal);
    sat.lnbLow = lnb.lnbLow;
    sat.lnbHigh = lnb.lnbHigh;
  }
  // A missing or out-of-range selection is stored as 0 for these fields, whereas the LNB above
  // keeps its old values.
  auto position = [](int selection, std::size_t entries) {
    return selection >= 0 && static_cast<std::size_t>(selection) < entries ? static_cast<uint32_t>(selection) : 0u;
  };
  sat.SetTone22k(position(form.tone22kSelection, kTone22kTexts.size()));
  sat.SetSwitch12v(position(form.switch12vSelection, kSwitch12vTexts.size()));
  sat.SetMotor(position(form.motorSelection, kMotorTexts.size()));
  sat.SetDiseqc(position(form.diseqcSelection, kDiseqcTexts.size()));
  sat.SetAngle(AngleTenthsOfText(form.angleText));
  sat.SetWestward(position(form.directionSelection, kDirectionTexts.size()));
  return sat;
}

TransponderForm OpenTransponderForm(const TransponderRecord& tp) {
  TransponderForm form;
  form.frequencyText = std::to_string(tp.frequency);
  form.polarisationSelection = SelectionOf(tp.Polarisation(), kPolarisationTexts);
  form.symbolRateText = std::to_string(tp.symbolRate);
  form.fecSelection = SelectionOf(tp.Fec(), kFecTexts);
  return form;
}

// The frequency is checked first, so when both texts are wrong its error is the one returned.
std::optional<std::string> CheckTransponderForm(const TransponderForm& form) {
  if (auto error = CheckIntegerText(form.frequencyText, kFrequencyMin, kFrequencyMax)) return error;
  return CheckIntegerText(form.symbolRateText, kSymbolRateMin, kSymbolRateMax);
}

TransponderRecord ApplyTransponderForm(const TransponderRecord& opened, const TransponderForm& form) {
  if (CheckTransponderForm(form)) return opened;
  TransponderRecord tp = opened;
  // The check above has limited both numbers to 20000 and 45000, so neither cast loses bits.
  tp.frequency = static_cast<uint16_t>(IntegerOfText(form.frequencyText));
  tp.symbolRate = static_cast<uint16_t>(IntegerOfText(form.symbolRateText));
  // Without a valid selection the stored polarisation stays, and the same goes for the FEC below;
  // a code that the lists do not know survives an edit of the other fields.
  if (form.polarisationSelection >= 0 && form.polarisationSelection < static_cast<int>(kPolarisationTexts.size()))
    tp.SetPolarisation(static_cast<uint32_t>(form.polarisationSelection));
  if (form.fecSelection >= 0 && form.fecSelection < static_cast<int>(kFecTexts.size()))
    tp.SetFec(static_cast<uint32_t>(form.fecSelection));
  return tp;
}

}  // namespace veltrin
