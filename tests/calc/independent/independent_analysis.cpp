#include "calc/independent/independent_analysis.h"

#include "calc/independent/independent_patterns.h"

namespace yagi::independent {

IndependentResult evaluateIndependently(const SharedBlock& antennaInUserUnits) {
  const WaveGeometry geometry = prepareWaveGeometry(antennaInUserUnits);
  const KernelTables integrals = computeKernelTables(geometry);
  const CoefficientBlocks blocks = computeCoefficientBlocks(geometry, integrals);
  const CurrentCoefficients currents = solveCurrentSystem(blocks);
  const PatternFigures figures = computePatternFigures(geometry, currents);

  IndependentResult r;
  r.first_element = geometry.first;
  r.last_element = geometry.last;
  r.gain = figures.gain;
  r.input_resistance = figures.input_resistance;
  r.input_reactance = figures.input_reactance;
  r.drive_coef_re = currents.drive_re;
  r.drive_coef_im = currents.drive_im;
  r.term2_re = currents.b_re;
  r.term2_im = currents.b_im;
  r.term1_re = currents.d_re;
  r.term1_im = currents.d_im;
  r.pattern_1 = figures.pattern_1;
  r.pattern_2 = figures.pattern_2;
  r.blocks = blocks;
  return r;
}

}  // namespace yagi::independent
