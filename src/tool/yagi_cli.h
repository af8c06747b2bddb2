#pragma once
// The yagi command line: verbs and options, output to the given streams.

#include <iosfwd>

namespace yagi::tool {

// Exit status: 0 success, 2 bad input or usage.
int runYagiCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace yagi::tool
