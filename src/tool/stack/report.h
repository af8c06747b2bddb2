#pragma once
// Writers of a stacking: a readable report for a person and one JSON object, and the
// pieces of them the writers of a spacing scan share.

#include <complex>
#include <nlohmann/json.hpp>
#include <string>

#include "tool/stack/stacking.h"

namespace yagi::tool::stack {

std::string formatStackText(const AnalysedAntenna& bay, const StackResult& result);
nlohmann::json stackJson(const AnalysedAntenna& bay, const StackResult& result);

// "E", "H" or "both".
const char* planeCode(StackPlane plane);
// "equal-voltage" or "equal-current", as --feed takes it.
const char* feedingCode(BayFeeding feeding);

// The first line of a report: the antenna and how its bays stand.
std::string stackHeadline(const AnalysedAntenna& bay, const StackResult& result);
// What is coupled and what is not, and how the coupled bays are fed, in sentences.
std::string couplingText(const StackResult& result);
// A report line: the label in a column of 14, then the value.
std::string reportLine(const std::string& label, const std::string& value);
// A distance in wavelengths, and in the antenna's unit beside it where it has one.
std::string wavelengthsText(const Antenna& antenna, double wavelengths);

// The SWR against 50 ohm of a feed impedance.
double swr50(std::complex<double> impedance);

// The keys every stacking object shares: the antenna, the bays, the plane, the coupling
// and the feeding.
nlohmann::json stackKeys(const AnalysedAntenna& bay, const StackResult& result);
// {input_resistance, input_reactance, swr_50} of a feed, and every bay's with its number.
nlohmann::json feedJson(std::complex<double> impedance);
nlohmann::json bayFeedsJson(const StackResult& result);

}  // namespace yagi::tool::stack
