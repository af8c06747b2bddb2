#include "tool/nec_deck.h"

#include <algorithm>
#include <charconv>

#include "antenna/element_names.h"
#include "antenna/units.h"
#include "shared/cp437.h"
#include "shared/number_text.h"
#include "tool/analysis_report.h"
#include "tool/antenna_analysis.h"
#include "tool/number_text.h"
#include "tool/physical_antenna.h"

namespace yagi::tool {

namespace {

// Eight significant digits: far below a micrometre for any antenna a boom can carry.
std::string metres(double v) {
  if (v == 0) return "0";
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 8);
  return std::string(buffer, end.ptr);
}

}  // namespace

std::string necDeck(const Antenna& loaded, const std::string& source, int segments,
                    const NecStacking& stacking) {
  checkAntenna(loaded, source);
  const Antenna physical = physicalAntenna(loaded, source);
  const std::vector<ElementPlacement> elements = elementPlacements(physical, source);
  const int bays = std::max(stacking.bays, 1);
  const double spacingMetres = stacking.spacing * kWavelengthMmMhz / physical.frequency / 1000;

  std::string deck;
  deck += "CM " + cp437::toUtf8(loaded.name) + ": " + std::to_string(elements.size()) +
          " elements, reflector " + reflectorWords(loaded.arrangement) + ", " +
          shortestText(loaded.frequency) + " MHz\n";
  if (bays > 1)
    deck += "CM " + std::to_string(bays) + " bays one above the other (along y), " +
            shortestDecimal(static_cast<float>(stacking.spacing)) + " wavelengths apart\n";
  deck += "CM free space; elements along z, boom along x, front towards +x; metres\n";
  std::string wires, sources;
  for (int b = 0; b < bays; ++b) {
    const double offset = (b - (bays - 1) / 2.0) * spacingMetres;
    const std::string bay = bays > 1 ? "bay " + std::to_string(b + 1) + " " : "";
    for (std::size_t k = 0; k < elements.size(); ++k) {
      const ElementPlacement& p = elements[k];
      const std::string tag = std::to_string(b * static_cast<int>(elements.size()) + static_cast<int>(k) + 1);
      const double y = p.y + offset;
      deck += "CM tag " + tag + ": " + bay + elementName(loaded.arrangement, p.element) + "\n";
      wires += "GW " + tag + " " + std::to_string(segments) + " " + metres(p.x) + " " + metres(y) + " " +
               metres(-p.half_length) + " " + metres(p.x) + " " + metres(y) + " " +
               metres(p.half_length) + " " + metres(p.radius) + "\n";
      if (p.element == 2)
        sources += "EX 0 " + tag + " " + std::to_string((segments + 1) / 2) + " 0 1 0\n";
    }
  }
  deck += "CE\n" + wires;
  deck += "GE 0\n";
  deck += sources;
  deck += "FR 0 1 0 0 " + shortestText(physical.frequency) + " 0\n";
  deck += "RP 0 361 1 1000 -180 0 1 0\n";
  deck += "RP 0 1 361 1000 90 0 0 1\n";
  deck += "EN\n";
  return deck;
}

}  // namespace yagi::tool
