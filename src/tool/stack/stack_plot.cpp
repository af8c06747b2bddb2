#include "tool/stack/stack_plot.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "shared/cp437.h"
#include "tool/number_text.h"
#include "tool/svg_document.h"

namespace yagi::tool::stack {

namespace {

constexpr double kFloorDb = -50;
constexpr double kRadius = 190;

SvgPoint polar(SvgPoint centre, double db, double degreesFromFront) {
  const double r = kRadius * (std::max(db, kFloorDb) - kFloorDb) / -kFloorDb;
  const double a = degreesFromFront * std::numbers::pi / 180;
  return {centre.x + r * std::sin(a), centre.y - r * std::cos(a)};
}

// The whole plane: the half from the front to the back and its mirror image.
std::vector<SvgPoint> curve(SvgPoint c, const PlanePattern& db) {
  std::vector<SvgPoint> points;
  for (int a = 0; a < 360; ++a) points.push_back(polar(c, db[static_cast<std::size_t>(a <= 180 ? a : 360 - a)], a));
  return points;
}

void polarPlot(SvgDocument& svg, SvgPoint c, const std::string& title, const PlanePattern& single,
               const PlanePattern& stacked, double beamwidthSingle, double beamwidthStacked) {
  const SvgStroke grid{"#b0b0b0", 1, false, "none"};
  const std::vector<SvgPoint> array = curve(c, stacked);
  svg.polygon(array, {"none", 0, false, "#dbe5f8"});
  for (int db = 0; db >= -40; db -= 10) svg.circle(c, polar(c, db, 180).y - c.y, grid);
  for (int a = 0; a < 360; a += 30) {
    svg.line(c, polar(c, 0, a), grid);
    const SvgPoint at = polar(c, 7, a);
    svg.text({at.x, at.y + 4}, std::to_string(a <= 180 ? a : 360 - a) + "\u00b0",
             {11, "middle", false, "#404040"});
  }
  svg.polygon(curve(c, single), {"#707070", 1.5, true, "none"});
  svg.polygon(array, {"#1f4fb4", 2, false, "none"});
  for (int db = 0; db >= -40; db -= 10) {
    const SvgPoint at = polar(c, db, 165);
    svg.text({at.x + 3, at.y + 12}, db == 0 ? "0 dB" : std::to_string(db), {10, "start", false, "#505050"});
  }
  svg.text({c.x, c.y - kRadius - 42}, title, {15, "middle", true, "#000"});
  svg.text({c.x, c.y + kRadius + 50},
           "-3 dB: " + fixedText(beamwidthSingle, 1) + "\u00b0 one bay, " + fixedText(beamwidthStacked, 1) +
               "\u00b0 stacked",
           {12, "middle", false, "#404040"});
}

std::string couplingWords(const StackResult& r) {
  if (!r.coupled_across) return "none between bays along the elements";
  if (r.layout.along_elements > 1) return "solved one above the other; none between the pairs along the elements";
  return "solved: every element of every bay with every other";
}

}  // namespace

std::string stackPlotSvg(const AnalysedAntenna& bay, const StackResult& r) {
  const std::string name = cp437::toUtf8(bay.antenna.name);
  SvgDocument svg(1295, 580, name + ": stacked bays");
  svg.text({40, 36}, name + ", " + fixedText(bay.antenna.frequency, 3) + " MHz, " +
                         std::to_string(r.layout.bays()) + " bays fed in phase",
           {20, "start", true, "#000"});
  polarPlot(svg, {250, 310}, "E plane (plane of the elements)", r.single_e, r.stacked_e,
            r.beamwidth_single_e, r.beamwidth_stacked_e);
  polarPlot(svg, {730, 310}, "H plane (perpendicular plane)", r.single_h, r.stacked_h,
            r.beamwidth_single_h, r.beamwidth_stacked_h);

  std::vector<std::pair<std::string, std::string>> lines;
  if (r.layout.along_elements > 1)
    lines.push_back({"Along the elements", std::to_string(r.layout.along_elements) + " bays, " +
                                               fixedText(r.layout.spacing_along_elements, 3) + " wavelengths apart"});
  if (r.layout.across > 1)
    lines.push_back({"Across (one above the other)", std::to_string(r.layout.across) + " bays, " +
                                                         fixedText(r.layout.spacing_across, 3) + " wavelengths apart"});
  lines.push_back({"Spacing", r.optimum_spacing ? "lambda / (2 sin(B/2)), B one bay's -3 dB beamwidth" : "as given"});
  lines.push_back({"Gain", fixedText(r.gain_single, 2) + " dBi one bay, " + fixedText(r.gain_stacked, 2) +
                               " dBi stacked (" + fixedText(r.gain_stacked - r.gain_single, 2) + " dB more)"});
  lines.push_back({"Mutual coupling", couplingWords(r)});
  lines.push_back({"Curves", "dashed one bay, solid the array"});
  double y = 110;
  svg.rectangle({980, 80}, 300, 440, {"#d0d0d0", 1, false, "#f7f7f7"});
  for (const auto& [label, value] : lines) {
    svg.text({995, y}, label, {13, "start", true, "#000"});
    // Values are broken before a word that would pass the box.
    std::string part;
    std::size_t start = 0;
    while (start <= value.size()) {
      std::size_t end = value.find(' ', start);
      if (end == std::string::npos) end = value.size();
      const std::string word = value.substr(start, end - start);
      if (!part.empty() && part.size() + 1 + word.size() > 34) {
        y += 17;
        svg.text({1005, y}, part, {13, "start", false, "#000"});
        part.clear();
      }
      part += (part.empty() ? "" : " ") + word;
      start = end + 1;
    }
    y += 17;
    svg.text({1005, y}, part, {13, "start", false, "#000"});
    y += 22;
  }
  return svg.finish();
}

}  // namespace yagi::tool::stack
