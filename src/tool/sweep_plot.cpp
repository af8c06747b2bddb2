#include "tool/sweep_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "tool/number_text.h"
#include "tool/svg_document.h"

namespace yagi::tool {

namespace {

constexpr double kWidth = 1000, kLeft = 90, kRight = 960;
constexpr double kChartHeight = 170, kChartGap = 60, kTop = 70;
constexpr double kSwrCeiling = 10;  // SWR above this is drawn at the top edge

struct Range {
  double lo, hi;
};

std::string tickText(double v, double step) {
  const int decimals = step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
  return fixedText(v, decimals);
}

// The range of the values, widened to whole ticks; a flat curve gets some room.
Range valueRange(const std::vector<double>& values, double floor, double ceiling) {
  double lo = ceiling, hi = floor;
  for (double v : values) {
    const double c = std::clamp(v, floor, ceiling);  // infinite SWR lands on the ceiling
    if (!std::isfinite(c)) continue;
    lo = std::min(lo, c);
    hi = std::max(hi, c);
  }
  if (lo > hi) return {0, 1};
  if (hi - lo < 1e-6) {
    lo -= 0.5;
    hi += 0.5;
  }
  const std::vector<double> ticks = axisTicks(lo, hi, 5);
  return {ticks.front(), ticks.back()};
}

void chart(SvgDocument& svg, double top, const std::string& title, const std::string& unit,
           const std::vector<SweepPoint>& points, const std::function<double(const SweepPoint&)>& value,
           Range x, double floor, double ceiling, const std::string& colour) {
  std::vector<double> values;
  for (const SweepPoint& p : points)
    if (p.evaluated) values.push_back(value(p));
  const Range y = valueRange(values, floor, ceiling);
  const double bottom = top + kChartHeight;
  auto px = [&](double f) { return x.hi > x.lo ? kLeft + (f - x.lo) / (x.hi - x.lo) * (kRight - kLeft) : (kLeft + kRight) / 2; };
  auto py = [&](double v) { return bottom - (std::clamp(v, y.lo, y.hi) - y.lo) / (y.hi - y.lo) * kChartHeight; };

  const SvgStroke grid{"#d8d8d8", 1, false, "none"};
  const std::vector<double> yTicks = axisTicks(y.lo, y.hi, 5);
  const double yStep = yTicks.size() > 1 ? yTicks[1] - yTicks[0] : 1;
  for (double v : yTicks) {
    svg.line({kLeft, py(v)}, {kRight, py(v)}, grid);
    svg.text({kLeft - 6, py(v) + 4}, tickText(v, yStep), {11, "end", false, "#404040"});
  }
  const std::vector<double> xTicks = axisTicks(x.lo, x.hi, 8);
  const double xStep = xTicks.size() > 1 ? xTicks[1] - xTicks[0] : 1;
  for (double f : xTicks) {
    if (f < x.lo - 1e-9 || f > x.hi + 1e-9) continue;
    svg.line({px(f), top}, {px(f), bottom}, grid);
    svg.text({px(f), bottom + 15}, tickText(f, xStep), {11, "middle", false, "#404040"});
  }
  svg.rectangle({kLeft, top}, kRight - kLeft, kChartHeight, {"#808080", 1, false, "none"});
  svg.text({kLeft, top - 8}, title + " (" + unit + ")", {13, "start", true, "#000"});

  // One polyline per run of evaluated points; a single point gets a dot.
  std::vector<SvgPoint> run;
  auto flush = [&] {
    if (run.size() == 1) svg.circle(run.front(), 2.5, {colour, 1, false, colour});
    if (run.size() > 1) svg.polyline(run, {colour, 2, false, "none"});
    run.clear();
  };
  for (const SweepPoint& p : points) {
    if (!p.evaluated) {
      flush();
      continue;
    }
    const double v = value(p);
    run.push_back({px(p.frequency), py(std::isnan(v) ? y.lo : v)});
  }
  flush();
}

}  // namespace

std::vector<double> axisTicks(double lo, double hi, int most) {
  if (!(hi > lo)) return {lo, lo + 1};
  const double raw = (hi - lo) / std::max(most, 1);
  const double power = std::pow(10, std::floor(std::log10(raw)));
  double step = power;
  for (double m : {1.0, 2.0, 5.0, 10.0}) {
    step = m * power;
    if (step >= raw) break;
  }
  std::vector<double> ticks;
  const double first = std::floor(lo / step + 1e-9) * step;
  for (double v = first; v < hi + step - 1e-9 * step; v += step) ticks.push_back(v);
  if (ticks.size() < 2) ticks.push_back(first + step);
  return ticks;
}

std::string sweepPlotSvg(const std::string& name, const SweepSettings& s,
                         const std::vector<SweepPoint>& points) {
  const double height = kTop + 3 * (kChartHeight + kChartGap);
  SvgDocument svg(kWidth, height, name + ": frequency sweep");
  const bool over = s.over_ground.has_value();
  svg.text({kLeft, 32},
           name + ": " + fixedText(s.from_mhz, 3) + " to " + fixedText(s.to_mhz, 3) + " MHz, " +
               std::to_string(points.size()) + " points" +
               (over ? ", " + fixedText(s.over_ground->height_mm / 1000, 2) + " m over " +
                           s.over_ground->ground.name + " ground"
                     : ""),
           {18, "start", true, "#000"});
  const Range x{s.from_mhz, s.to_mhz};
  const double inf = INFINITY;
  chart(
      svg, kTop, over ? "Gain at take-off" : "Gain", "dBi", points,
      [](const SweepPoint& p) { return p.gain_dbi; }, x, -inf, inf, "#1f4fb4");
  chart(
      svg, kTop + kChartHeight + kChartGap, over ? "Front/back at take-off" : "Front/back", "dB",
      points, [](const SweepPoint& p) { return p.front_to_back_db; }, x, -inf, inf, "#b4401f");
  chart(svg, kTop + 2 * (kChartHeight + kChartGap), "SWR", "against " + fixedText(s.z0, 0) + " ohm",
        points, [](const SweepPoint& p) { return p.swr; }, x, 1, kSwrCeiling, "#2f8f2f");
  svg.text({(kLeft + kRight) / 2, height - 12}, "Frequency (MHz)", {12, "middle", false, "#000"});
  return svg.finish();
}

}  // namespace yagi::tool
