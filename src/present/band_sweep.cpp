#include "present/band_sweep.h"

#include <algorithm>

#include "antenna/antenna_scaling.h"
#include "calc/analysis_threads.h"
#include "calc/antenna_analysis.h"
#include "calc/even_frequencies.h"

namespace yagi {

namespace {

constexpr double kSwrLimit = 2.0;

bool withinSwr(const calc::SweepPoint& p) { return p.evaluated && p.swr <= kSwrLimit; }

// Where the SWR reaches the limit on a straight line from inside to outside.
double crossing(const calc::SweepPoint& inside, const calc::SweepPoint& outside) {
  if (!outside.evaluated || !(outside.swr > inside.swr)) return inside.frequency;
  const double t = (kSwrLimit - inside.swr) / (outside.swr - inside.swr);
  return inside.frequency + t * (static_cast<double>(outside.frequency) - inside.frequency);
}

}  // namespace

std::optional<SwrBandwidth> swrBandwidth(const std::vector<calc::SweepPoint>& points,
                                         std::size_t design) {
  if (design >= points.size() || !withinSwr(points[design])) return std::nullopt;
  std::size_t low = design, high = design;
  while (low > 0 && withinSwr(points[low - 1])) --low;
  while (high + 1 < points.size() && withinSwr(points[high + 1])) ++high;
  SwrBandwidth band;
  band.low_at_edge = low == 0;
  band.high_at_edge = high + 1 == points.size();
  band.low_mhz = band.low_at_edge ? points[low].frequency : crossing(points[low], points[low - 1]);
  band.high_mhz =
      band.high_at_edge ? points[high].frequency : crossing(points[high], points[high + 1]);
  return band;
}

std::vector<double> bandFrequencies(float design_mhz, const BandSettings& settings) {
  const double f = design_mhz;
  const double w = f * settings.half_width_tenths / 1000.0;
  // The middle point lands within a rounding of f, which the analysis's single precision
  // takes back to f itself: the frequency of the results page.
  return calc::evenFrequencies(f - w, f + w, BandSettings::kPoints, calc::SinglePoint::kFrom);
}

BandSweep sweepBand(const Antenna& antenna, const BandSettings& settings) {
  BandSweep sweep;
  sweep.design_mhz = antenna.frequency;
  sweep.settings = settings;
  sweep.problem = calc::problemBeforeAnalysis(antenna);
  if (!sweep.problem.empty()) return sweep;
  const std::optional<Antenna> physical = withPhysicalDimensions(antenna);
  if (!physical) {
    sweep.problem = "lengths in Wavel. need a frequency to become physical dimensions";
    return sweep;
  }
  // The points side by side on the processor's threads, each point's analysis on one.
  const std::vector<double> frequencies = bandFrequencies(antenna.frequency, settings);
  sweep.points.resize(frequencies.size());
  const calc::ScopedAnalysisThreads threads(calc::hardwareAnalysisThreads());
  calc::forEachPart(static_cast<int>(frequencies.size()), [&](int k) {
    const auto at = static_cast<std::size_t>(k);
    sweep.points[at] =
        calc::analyseSweepPoint(*physical, static_cast<float>(frequencies[at]), settings.z0);
  });
  for (const calc::SweepPoint& p : sweep.points) {
    if (!p.evaluated) {
      ++sweep.unevaluated;
      continue;
    }
    sweep.worst_swr = std::max(sweep.worst_swr.value_or(p.swr), p.swr);
    sweep.worst_fb_db = std::min(sweep.worst_fb_db.value_or(p.front_to_back_db), p.front_to_back_db);
  }
  sweep.swr_2_1 = swrBandwidth(sweep.points, sweep.design_index());
  return sweep;
}

}  // namespace yagi
