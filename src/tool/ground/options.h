#pragma once
// --height H [--ground perfect|average|poor|sea] on every verb that puts the antenna over
// ground (`yagi analyse`, `yagi sweep`, `yagi plot`, `yagi nec`): horizontal elements at
// height H over flat ground.

#include <CLI/CLI.hpp>
#include <string>

#include "tool/ground/analysis_over_ground.h"

namespace yagi::tool {

class GroundOptions {
 public:
  void add(CLI::App& verb);
  // --height was given.
  bool given() const;
  ground::Ground ground() const;
  // The height in wavelengths at the antenna's frequency, and as a physical height (see
  // height.h). Throw InputError for a height that cannot be.
  double heightInWavelengths(const Antenna& antenna) const;
  double heightInMillimetres(const Antenna& antenna) const;

  // The analysed antenna solved over the ground at the height given. Throws InputError,
  // naming `source` for what the solve refuses.
  ground::GroundAnalysis analyse(const AnalysedAntenna& freeSpace, const std::string& source) const;

 private:
  CLI::Option* heightOption_ = nullptr;
  std::string height_;
  std::string ground_ = "average";
};

}  // namespace yagi::tool
