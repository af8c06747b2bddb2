#include "tool/boom/boom_command.h"

#include <ostream>

#include "tool/antenna_analysis.h"
#include "tool/antenna_output.h"
#include "tool/boom/boom_report.h"
#include "tool/cli_options.h"
#include "tool/length_units.h"

namespace yagi::tool {

namespace {

CLI::Validator mountingWord() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        if (mountingFromWord(text)) return {};
        return "\"" + text + "\" is not one of bonded, insulated, above";
      },
      "MOUNTING");
}

}  // namespace

void BoomCommand::add(CLI::App& verb) {
  verb.add_option("FILE.ANT", file_, "an antenna file: its elements with the lengths to cut");
  verb
      .add_option("--boom-diameter", diameter_,
                   "the boom's diameter, in --unit or in the file's unit")
      ->required()
      ->check(positiveFinite());
  verb
      .add_option("--mounting", mounting_,
                   "bonded (through the boom), insulated (through it), above (on insulators)")
      ->required()
      ->check(mountingWord());
  frequencyOption_ = verb.add_option("--frequency", frequency_, "frequency, MHz (without a file)")
                         ->check(positiveFinite());
  unitOption_ = addUnitOption(verb, unit_, {Unit::kMm, Unit::kInch},
                              "unit of the diameter without a file: mm (default) or Inch");
  verb.add_flag("--json", json_, "print one JSON object");
  verb.add_flag("--apply", apply_, "write the lengths to cut into a copy of the file (--out)");
  outOption_ = verb.add_option("--out", out_, "the corrected copy, with --apply");
}

void BoomCommand::run(std::ostream& out) const {
  const Mounting mounting = *mountingFromWord(mounting_);
  const bool fromFile = !file_.empty();
  const bool atFrequency = frequencyOption_->count() > 0;
  if (fromFile && atFrequency)
    throw InputError("--frequency: give FILE.ANT or --frequency, not both");
  if (!fromFile && !atFrequency)
    throw InputError("--frequency: give FILE.ANT or --frequency; the boom counts in wavelengths");
  if (fromFile && unitOption_->count() > 0)
    throw InputError("--unit: with FILE.ANT the boom diameter is in the file's unit");
  if (apply_ != (outOption_->count() > 0)) throw InputError("--apply and --out go together");
  if (apply_ && !fromFile) throw InputError("--apply needs FILE.ANT to correct");

  BoomReport report;
  if (!fromFile) {
    report.unit = unitOfCode(unit_);
    report.frequency = frequency_;
    report.correction = boomCorrection(
        mounting, diameter_, conversionWavelength(report.unit, static_cast<float>(frequency_)));
  } else {
    const Antenna loaded = loadAntenna(file_);
    const double w = antennaWavelength(loaded, file_);
    report.unit = loaded.unit;
    report.frequency = loaded.frequency;
    report.correction = boomCorrection(mounting, diameter_, w);
    report.source = file_;
    report.file_correction = loaded.boom_correction;
    report.arrangement = loaded.arrangement;
    const double c = report.correction.correction_wavelengths;
    const Antenna base = withBoomCorrection(loaded, 0, w);
    const Antenna cut = withBoomCorrection(base, c, w);
    for (std::size_t k = 0; k < base.elements.size(); ++k)
      report.elements.push_back(
          {base.elements[k].index, base.elements[k].length, cut.elements[k].length});
    // The copy with the analysis of the antenna on its boom: the figures of the lengths
    // without the correction, as analysing the copy gives them again.
    if (apply_) {
      const Antenna named = namedAfterFile(cut, out_);
      writeAntennaOutput("--out", out_, named, analyseAntenna(named, file_).result);
      report.written = out_;
    }
  }
  if (json_)
    out << boomJson(report).dump(2) << "\n";
  else
    out << formatBoomText(report);
}

}  // namespace yagi::tool
