#pragma once
// Options and outputs the yagi verbs share: number checks that name the option in their
// message, the line impedance option, and writing an output file.

#include <CLI/CLI.hpp>
#include <string>

namespace yagi::tool {

// A number above 0 and finite.
CLI::Validator positiveFinite();

// --z0 OHMS: the line impedance the SWR is taken against (default 50).
void addLineImpedanceOption(CLI::App& verb, double& z0);

// Writes text to the path given with `option`, atomically. Throws InputError naming the
// path and the cause (or the option, for an empty path).
void writeOutputFile(const std::string& option, const std::string& path, const std::string& text);

}  // namespace yagi::tool
