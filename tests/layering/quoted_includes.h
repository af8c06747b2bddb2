#pragma once
// Quoted includes as the build finds them: `#include "x/y.h"` is looked for beside the
// including file, then under tests/ (for files in tests/), then under src/.

#include <filesystem>
#include <optional>
#include <string>

namespace yagi::test {

// The header of a quoted include (`#include "x/y.h"`), or "" when the line is none.
std::string quotedInclude(const std::string& line);

// The file an include of `header` in `source` finds under root; nothing when it finds none.
std::optional<std::filesystem::path> findIncluded(const std::filesystem::path& root,
                                                  const std::filesystem::path& source,
                                                  const std::string& header);

}  // namespace yagi::test
