#include <cmath>
#include <cstdio>

#include "shared/cp437.h"
#include "tool/analysis_report.h"

namespace yagi::tool {

namespace {

std::string fixed(double value, int decimals) {
  if (!std::isfinite(value)) return value > 0 ? "infinite" : "none";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

std::string line(const std::string& label, const std::string& value) {
  std::string padded = label;
  padded.resize(14, ' ');
  return padded + value + "\n";
}

}  // namespace

std::string reflectorWords(const std::string& code) {
  if (code == "D") return "D (double)";
  if (code == "T") return "T (triple)";
  if (code == "R") return "R (trigonal)";
  return "S (single)";
}

std::string formatTextReport(const AnalysedAntenna& a) {
  const SharedBlock& r = a.record;
  const DerivedFigures& f = a.figures;
  const int directors = r.element_count - 2 - extraReflectorCount(r.reflector_type);
  std::string out;
  out += line("Antenna", cp437::toUtf8(r.antenna_name));
  out += line("Frequency", fixed(r.frequency, 3) + " MHz");
  out += line("Unit", cp437::toUtf8(r.unit));
  out += line("Reflector", reflectorWords(r.reflector_type));
  out += line("Elements", std::to_string(r.element_count) + " (" + std::to_string(directors) +
                              (directors == 1 ? " director)" : " directors)"));
  out += line("Gain", fixed(f.gain_dbi, 2) + " dBi (" + fixed(f.gain_dbd, 2) + " dBd)");
  out += line("Front/back", fixed(f.front_to_back_db, 2) + " dB");
  const double x = r.input_reactance;
  out += line("Impedance", fixed(r.input_resistance, 2) + (x < 0 ? " - j" : " + j") +
                               fixed(std::fabs(x), 2) + " ohm");
  out += line("SWR", fixed(f.swr, 2) + " (against " + fixed(f.z0, 0) + " ohm)");
  out += line("Beamwidth", fixed(f.beamwidth_1_deg, 1) + " deg in the plane of the elements, " +
                               fixed(f.beamwidth_2_deg, 1) + " deg perpendicular (-3 dB)");
  return out;
}

}  // namespace yagi::tool
