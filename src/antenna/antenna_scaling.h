#pragma once
// An antenna's dimensions at another scale: lengths in "Wavel." are wavelengths of the
// antenna's own frequency, so moving such an antenna to another frequency, or fixing its
// metal in millimetres, multiplies every length, spacing, radius and arrangement value by
// one factor. "mm" and "Inch" antennas keep their metal at any frequency.

#include <optional>

#include "antenna/antenna.h"

namespace yagi {

// Every length, half length, spacing, radius and arrangement value times `factor`.
void scaleDimensions(Antenna& antenna, float factor);

// A "Wavel." antenna in millimetres at its own frequency (the wavelength the analysis
// converts back with), lengths without the end correction, which the analysis adds in
// either unit; other antennas as they are. Nothing for a "Wavel." antenna without a
// positive frequency.
std::optional<Antenna> withPhysicalDimensions(const Antenna& antenna);

// The antenna as analysed at frequency f: the antenna on its boom (electricalAntenna, the
// correction taken off at the antenna's own frequency), a "Wavel." antenna with a positive
// frequency rescaled to wavelengths of f; the frequency becomes f.
Antenna atFrequency(const Antenna& antenna, double f);

}  // namespace yagi
