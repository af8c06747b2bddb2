#pragma once
// An antenna of the suite's model as the analysis core's geometry: every element in
// wavelengths with its end correction (1.9 radii on the full length), placed along and
// beside the boom as the analysis places it, with its own class's radius; the driven
// element fed with 1 V. An antenna carrying a boom correction is the antenna on its boom:
// the correction comes off every length first (electricalAntenna).

#include "antenna/antenna.h"
#include "calc/array_geometry.h"

namespace yagi::calc {

// The wavelength in the antenna's unit (1 for "Wavel.").
double wavelengthOf(const Antenna& antenna);

// Throws AnalysisRefused for an antenna whose arrangement leaves elements at one place.
ArrayGeometry arrayGeometry(const Antenna& antenna);

}  // namespace yagi::calc
