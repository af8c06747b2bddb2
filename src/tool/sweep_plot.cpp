#include "tool/sweep_plot.h"

#include <cmath>
#include <functional>

#include "tool/line_chart.h"
#include "tool/number_text.h"
#include "tool/svg_document.h"

namespace yagi::tool {

namespace {

constexpr double kChartGap = 60, kTop = 70;
constexpr double kSwrCeiling = 10;  // SWR above this is drawn at the top edge

void chart(SvgDocument& svg, double top, const std::string& title, const std::string& unit,
           const std::vector<SweepPoint>& points, const std::function<double(const SweepPoint&)>& value,
           ChartRange x, double floor, double ceiling, const std::string& colour) {
  std::vector<double> xs;
  ChartCurve curve{{}, colour};
  for (const SweepPoint& p : points) {
    xs.push_back(p.frequency);
    curve.values.push_back(p.evaluated ? std::optional<double>(value(p)) : std::nullopt);
  }
  lineChart(svg, top, title, unit, xs, {curve}, x, floor, ceiling);
}

}  // namespace

std::string sweepPlotSvg(const std::string& name, const SweepSettings& s,
                         const std::vector<SweepPoint>& points) {
  const double height = kTop + 3 * (kChartHeight + kChartGap);
  SvgDocument svg(kChartWidth, height, name + ": frequency sweep");
  const bool over = s.over_ground.has_value();
  svg.text({kChartLeft, 32},
           name + ": " + fixedText(s.from_mhz, 3) + " to " + fixedText(s.to_mhz, 3) + " MHz, " +
               std::to_string(points.size()) + " points" +
               (over ? ", " + fixedText(s.over_ground->height_mm / 1000, 2) + " m over " +
                           s.over_ground->ground.name + " ground"
                     : ""),
           {18, "start", true, "#000"});
  const ChartRange x{s.from_mhz, s.to_mhz};
  const double inf = INFINITY;
  chart(
      svg, kTop, over ? "Gain at take-off" : "Gain", "dBi", points,
      [](const SweepPoint& p) { return p.gain_dbi; }, x, -inf, inf, "#1f4fb4");
  chart(
      svg, kTop + kChartHeight + kChartGap, over ? "Front/back at take-off" : "Front/back", "dB",
      points, [](const SweepPoint& p) { return p.front_to_back_db; }, x, -inf, inf, "#b4401f");
  chart(svg, kTop + 2 * (kChartHeight + kChartGap), "SWR", "against " + fixedText(s.z0, 0) + " ohm",
        points, [](const SweepPoint& p) { return p.swr; }, x, 1, kSwrCeiling, "#2f8f2f");
  svg.text({(kChartLeft + kChartRight) / 2, height - 12}, "Frequency (MHz)", {12, "middle", false, "#000"});
  return svg.finish();
}

}  // namespace yagi::tool
