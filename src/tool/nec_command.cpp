#include "tool/nec_command.h"

#include <ostream>

#include "tool/antenna_analysis.h"

namespace yagi::tool {

namespace {
constexpr int kFewestSegments = 3, kMostSegments = 999;
constexpr int kMostBays = 16;
constexpr double kMostSpacing = 10;  // wavelengths

// Odd, so that the source sits on a centre segment of the driven element.
CLI::Validator oddSegmentCount() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        int n = 0;
        if (!CLI::detail::lexical_cast(text, n) || n < kFewestSegments || n > kMostSegments ||
            n % 2 == 0)
          return "\"" + text + "\" is not an odd number from " + std::to_string(kFewestSegments) +
                 " to " + std::to_string(kMostSegments) +
                 " (the source needs a centre segment)";
        return {};
      },
      "ODD");
}
}  // namespace

void NecCommand::add(CLI::App& verb) {
  verb.add_option("FILE.ANT", file_, "the antenna file")->required();
  verb.add_option("--segments", segments_, "segments per element (odd; default 21)")
      ->check(oddSegmentCount());
  verb.add_option("--bays", stacking_.bays,
                  "bays one above the other (across the elements and the boom), each fed (default 1)")
      ->check(CLI::Range(1, kMostBays));
  verb.add_option("--spacing", stacking_.spacing, "bay to bay in wavelengths, with --bays")
      ->check(CLI::Range(0.0, kMostSpacing));
  ground_.add(verb);
}

void NecCommand::run(std::ostream& out) const {
  if (stacking_.bays > 1 && !(stacking_.spacing > 0))
    throw InputError("--bays " + std::to_string(stacking_.bays) +
                     " needs a --spacing above 0 wavelengths");
  const Antenna antenna = loadAntenna(file_);
  std::optional<NecGround> over;
  if (ground_.given()) over = NecGround{ground_.ground(), ground_.heightInMillimetres(antenna)};
  out << necDeck(antenna, file_, segments_, stacking_, over);
}

}  // namespace yagi::tool
