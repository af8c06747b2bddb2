#include "tool/nec_deck.h"

#include <charconv>

#include "antenna/electrical_antenna.h"
#include "antenna/element_names.h"
#include "shared/cp437.h"
#include "tool/analysis_report.h"
#include "tool/antenna_analysis.h"
#include "tool/boom/boom_correction.h"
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

std::string necDeck(const Antenna& loaded, const std::string& source, int segments) {
  checkAntenna(loaded, source);
  // A deck has no boom: its wires are the elements as they behave on it.
  const Antenna physical = physicalAntenna(electricalAntenna(loaded), source);
  const std::vector<ElementPlacement> elements = elementPlacements(physical, source);

  std::string deck;
  deck += "CM " + cp437::toUtf8(loaded.name) + ": " + std::to_string(elements.size()) +
          " elements, reflector " + reflectorWords(loaded.arrangement) + ", " +
          shortestText(loaded.frequency) + " MHz\n";
  deck += "CM free space; elements along z, boom along x, front towards +x; metres\n";
  if (loaded.boom_correction != 0)
    deck += "CM boom correction of " + boomCorrectionWords(loaded) +
            " taken off every length: the elements as they behave on the boom\n";
  int drivenTag = 0;
  std::string wires;
  for (std::size_t k = 0; k < elements.size(); ++k) {
    const ElementPlacement& p = elements[k];
    const int tag = static_cast<int>(k) + 1;
    if (p.element == 2) drivenTag = tag;
    deck += "CM tag " + std::to_string(tag) + ": " + elementName(loaded.arrangement, p.element) + "\n";
    wires += "GW " + std::to_string(tag) + " " + std::to_string(segments) + " " + metres(p.x) +
             " " + metres(p.y) + " " + metres(-p.half_length) + " " + metres(p.x) + " " +
             metres(p.y) + " " + metres(p.half_length) + " " + metres(p.radius) + "\n";
  }
  deck += "CE\n" + wires;
  deck += "GE 0\n";
  deck += "EX 0 " + std::to_string(drivenTag) + " " + std::to_string((segments + 1) / 2) +
          " 0 1 0\n";
  deck += "FR 0 1 0 0 " + shortestText(physical.frequency) + " 0\n";
  deck += "RP 0 361 1 1000 -180 0 1 0\n";
  deck += "RP 0 1 361 1000 90 0 0 1\n";
  deck += "EN\n";
  return deck;
}

}  // namespace yagi::tool
