#pragma once
// The antenna in wavelengths as the analysis sees it: the editor's full distance table
// (radii on the diagonal), the conversion from the user's unit with the end correction,
// and the analysis program's own end correction for antennas entered in wavelengths.

#include <string>
#include <vector>

#include "shared/shared_block.h"

namespace yagi::independent {

struct WaveGeometry {
  std::string reflector_type;
  int first = 1;  // lowest element index in use
  int last = 2;   // highest element index in use
  float geom_a = 0, geom_b = 0, geom_c = 0;
  std::vector<float> length, half_length;  // index e - first
  std::vector<float> distance;             // row j, column i, both from first

  int count() const { return last - first + 1; }
  float len(int e) const { return length[static_cast<std::size_t>(e - first)]; }
  float half(int e) const { return half_length[static_cast<std::size_t>(e - first)]; }
  float dist(int j, int i) const { return distance[cell(j, i)]; }
  float& dist(int j, int i) { return distance[cell(j, i)]; }

 private:
  std::size_t cell(int j, int i) const {
    return static_cast<std::size_t>((j - first) * count() + (i - first));
  }
};

int reflectorExtra(const std::string& reflectorType);  // 0 "S", 1 "D", 2 "T" and "R"
int lowestElement(const std::string& reflectorType);   // 1 "S", 0 "D", -1 "T" and "R"

// Full distance table, wavelength conversion and end correction on a copy of the record.
// Throws std::invalid_argument when a reflector distance comes out zero.
WaveGeometry prepareWaveGeometry(const SharedBlock& antennaInUserUnits);

}  // namespace yagi::independent
