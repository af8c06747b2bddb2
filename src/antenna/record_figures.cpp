#include "antenna/record_figures.h"

#include <vector>

namespace yagi {

namespace {

bool arrayCovers(const BoundedArray& a, int lower, int upper) {
  return a.dimensions() == 1 && a.bounds(0).contains(lower) && a.bounds(0).contains(upper);
}

}  // namespace

DerivedFigures deriveFigures(const SharedBlock& record, double z0) {
  DerivedFigures f;
  f.z0 = z0;
  if (!arrayCovers(record.pattern_1, 1, kPatternPoints) ||
      !arrayCovers(record.pattern_2, 1, kPatternPoints)) {
    f.missing = "no radiation patterns";
    return f;
  }
  bool pattern1Zero = true, pattern2Zero = true;
  std::vector<float> p1(kPatternPoints), p2(kPatternPoints);
  for (int i = 1; i <= kPatternPoints; ++i) {
    p1[static_cast<std::size_t>(i - 1)] = record.pattern_1(i);
    p2[static_cast<std::size_t>(kPatternPoints - i)] = record.pattern_2(i);  // front first
    pattern1Zero = pattern1Zero && record.pattern_1(i) == 0.0f;
    pattern2Zero = pattern2Zero && record.pattern_2(i) == 0.0f;
  }
  if (pattern1Zero && pattern2Zero) {
    f.missing = "no analysis results (the patterns are empty)";
    return f;
  }
  if (record.input_resistance == 0.0f && record.input_reactance == 0.0f) {
    f.missing = "no input impedance";
    return f;
  }
  f.has_results = true;
  f.gain_dbi = record.gain;
  f.gain_dbd = record.gain - kDipoleGainDbi;
  f.front_to_back_db = static_cast<double>(record.pattern_1(1)) - record.pattern_1(kPatternPoints);
  f.swr = standingWaveRatio(record.input_resistance, record.input_reactance, z0);
  f.beamwidth_1_deg = beamwidthDegrees(p1.data(), kPatternPoints);
  f.beamwidth_2_deg = beamwidthDegrees(p2.data(), kPatternPoints);
  return f;
}

}  // namespace yagi
