#include "tool/nec_command.h"

#include <ostream>

#include "tool/antenna_analysis.h"

namespace yagi::tool {

namespace {
constexpr int kFewestSegments = 3, kMostSegments = 999;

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
  ground_.add(verb);
}

void NecCommand::run(std::ostream& out) const {
  const Antenna antenna = loadAntenna(file_);
  std::optional<NecGround> over;
  if (ground_.given()) over = NecGround{ground_.ground(), ground_.heightInMillimetres(antenna)};
  out << necDeck(antenna, file_, segments_, over);
}

}  // namespace yagi::tool
