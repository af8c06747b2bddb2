#include "tool/cutlist/cutlist_command.h"

#include <ostream>

#include "tool/antenna_analysis.h"
#include "tool/cli_options.h"
#include "tool/cutlist/cutting_list.h"

namespace yagi::tool {

void CutlistCommand::add(CLI::App& verb) {
  verb.add_option("FILE.ANT", file_, "the antenna file")->required();
  verb.add_flag("--csv", csv_, "print CSV with a header line");
  diameterOption_ = verb
                        .add_option("--boom-diameter", diameter_,
                                     "add the boom correction for this boom (file's unit)")
                        ->check(positiveFinite());
  mountingOption_ =
      verb.add_option("--mounting", mounting_, "with --boom-diameter: bonded, insulated or above")
          ->check(CLI::IsMember({"bonded", "insulated", "above"}));
}

void CutlistCommand::run(std::ostream& out) const {
  if ((diameterOption_->count() > 0) != (mountingOption_->count() > 0))
    throw InputError("--boom-diameter and --mounting go together");
  const Antenna antenna = loadAntenna(file_);
  std::optional<BoomCorrection> correction;
  double wavelength = 1;
  if (diameterOption_->count() > 0) {
    wavelength = antennaWavelength(antenna, file_);
    correction = boomCorrection(*mountingFromWord(mounting_), diameter_, wavelength);
  }
  const CuttingList list = cuttingList(antenna, correction, wavelength, file_);
  out << (csv_ ? formatCuttingListCsv(list) : formatCuttingListText(list));
}

}  // namespace yagi::tool
