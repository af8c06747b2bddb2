#include "calc/quadrature.h"

namespace yagi::calc {

SimpsonSamples simpsonSamplesOver(float length) {
  SimpsonSamples s{};
  const float x0 = -length / 2;
  const float x8 = length / 2;
  s.step = (x8 - x0) / 8;
  for (int k = 0; k < kSimpsonPoints; ++k)
    s.x[k] = static_cast<double>(x0) + k * static_cast<double>(s.step);
  return s;
}

}  // namespace yagi::calc
