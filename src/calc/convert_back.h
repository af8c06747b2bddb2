#pragma once
// The analysis works in wavelengths with the end correction in every element length; these
// put the correction on for the unit "Wavel." (the other units arrive corrected) and take
// the record back to the user's unit afterwards.

#include "shared/shared_block.h"

namespace yagi::calc {

// Adds 1.9 radii to every length and 0.95 radii to every half length (element_count is the
// last element index).
void applyEndCorrection(SharedBlock& record);

// Back to the user's unit without the end correction (element_count is the total count):
// "mm" and "Inch" scale every length by the wavelength and remove the correction, "Wavel."
// removes the correction only.
void ConvertBack(SharedBlock& record);

// Wavelength in the unit of ConvertBack: 299800 / frequency mm, divided by 25.4 for inches.
float wavelengthForConvertBack(const std::string& unit, float frequency);

}  // namespace yagi::calc
