#include "layering/quoted_includes.h"

#include <vector>

namespace yagi::test {

namespace fs = std::filesystem;

std::string quotedInclude(const std::string& line) {
  std::size_t k = line.find_first_not_of(" \t");
  if (k == std::string::npos || line[k] != '#') return "";
  k = line.find_first_not_of(" \t", k + 1);
  if (k == std::string::npos || line.compare(k, 7, "include") != 0) return "";
  k = line.find_first_not_of(" \t", k + 7);
  if (k == std::string::npos || line[k] != '"') return "";
  const std::size_t end = line.find('"', k + 1);
  if (end == std::string::npos) return "";
  return line.substr(k + 1, end - k - 1);
}

std::optional<fs::path> findIncluded(const fs::path& root, const fs::path& source,
                                     const std::string& header) {
  if (header.empty()) return std::nullopt;
  std::vector<fs::path> searched{source.parent_path()};
  if (*source.lexically_relative(root).begin() == "tests") searched.push_back(root / "tests");
  searched.push_back(root / "src");
  for (const fs::path& folder : searched)
    if (fs::is_regular_file(folder / header)) return (folder / header).lexically_normal();
  return std::nullopt;
}

}  // namespace yagi::test
