#pragma once
// The antenna an analysis solves. An antenna's lengths are the lengths to cut, its boom
// correction in them: on a metal boom an element behaves as one shorter by the correction
// does in free space. The electrical antenna is that free-space antenna: every full
// length less the correction, every half length less half of it, the correction item 0.
// The correction is a length of metal: it is taken off at the antenna's own frequency,
// before any change of frequency, and once only. The model's analysis (tryAnalyse) and
// every analysis at another frequency (atFrequency) take it off here; the analysis
// program does the same on its record (calc/analysis_on_boom.h).

#include <optional>

#include "antenna/antenna.h"

namespace yagi {

// The boom correction as a length in `unit`: the item (wavelengths) times the wavelength
// of the conversion to wavelengths at `frequency`, the item itself for "Wavel.". Nothing
// for "mm" or "Inch" without a positive frequency.
std::optional<float> boomCorrectionLength(Unit unit, float frequency, float item);
std::optional<float> boomCorrectionLength(const Antenna& antenna);

// One element on its boom: `correction` (a length in the lengths' unit) off the full
// length, half of it off the half length.
void takeOffBoomCorrection(float& length, float& halfLength, float correction);

// An antenna without a correction comes back as it is, and so does one whose correction
// has no length (no frequency: the analysis refuses it for that). Taken twice, the
// correction comes off once: the item is 0 after the first.
Antenna electricalAntenna(const Antenna& antenna);

}  // namespace yagi
