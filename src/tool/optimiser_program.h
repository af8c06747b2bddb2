#pragma once
// The optimiser's own program. NLopt comes as a shared library only, so the yagi program
// is linked without it (fully static, nothing to load at start) and the optimise verb runs
// in a companion program, yagi-optimise, installed in the same folder: the whole yagi
// command line with the optimiser in it.

#include <iosfwd>
#include <string>

namespace yagi::tool {

inline constexpr const char* kOptimiserProgramName = "yagi-optimise";

// The companion program beside the running one: its folder from /proc/self/exe, never from
// PATH or the arguments. "" when the running program's path cannot be read.
std::string optimiserProgramPath();

// Replaces this process with the companion program, given argv as it is. Returns only when
// that fails, after saying why on err.
void handOverToOptimiser(const char* const* argv, std::ostream& err);

}  // namespace yagi::tool
