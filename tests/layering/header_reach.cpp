#include "layering/header_reach.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <map>

#include "layering/quoted_includes.h"

namespace yagi::test {

namespace fs = std::filesystem;

namespace {

// The files a source's quoted includes find, each read once however often it is reached.
class IncludeGraph {
 public:
  explicit IncludeGraph(fs::path root) : root_(std::move(root)) {}

  const std::vector<fs::path>& includesOf(const fs::path& file) {
    auto known = found_.find(file);
    if (known != found_.end()) return known->second;
    std::vector<fs::path> found;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line))
      if (auto header = findIncluded(root_, file, quotedInclude(line))) found.push_back(*header);
    return found_.emplace(file, std::move(found)).first->second;
  }

  // The shortest chain from `source` to `target` (breadth first, so include cycles end),
  // or an empty one when the source does not reach it.
  std::vector<std::string> chain(const fs::path& source, const fs::path& target) {
    std::map<fs::path, fs::path> cameFrom{{source, fs::path()}};
    std::deque<fs::path> waiting{source};
    while (!waiting.empty()) {
      const fs::path file = waiting.front();
      waiting.pop_front();
      if (file == target) return walkBack(cameFrom, file);
      for (const fs::path& next : includesOf(file))
        if (cameFrom.emplace(next, file).second) waiting.push_back(next);
    }
    return {};
  }

 private:
  std::vector<std::string> walkBack(const std::map<fs::path, fs::path>& cameFrom,
                                    fs::path file) const {
    std::vector<std::string> chain;
    for (; !file.empty(); file = cameFrom.at(file))
      chain.push_back(file.lexically_relative(root_).generic_string());
    std::reverse(chain.begin(), chain.end());
    return chain;
  }

  fs::path root_;
  std::map<fs::path, std::vector<fs::path>> found_;
};

}  // namespace

std::vector<HeaderReach> filesReaching(const fs::path& root, const std::string& folder,
                                       const std::string& header) {
  std::vector<fs::path> sources;
  for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
    const std::string suffix = entry.path().extension().string();
    if (entry.is_regular_file() && (suffix == ".cpp" || suffix == ".h"))
      sources.push_back(entry.path().lexically_normal());
  }
  std::sort(sources.begin(), sources.end());
  const fs::path target = (root / "src" / header).lexically_normal();
  IncludeGraph graph(root);
  std::vector<HeaderReach> reaching;
  for (const fs::path& source : sources) {
    std::vector<std::string> chain = graph.chain(source, target);
    if (!chain.empty())
      reaching.push_back({source.lexically_relative(root).generic_string(), std::move(chain)});
  }
  return reaching;
}

std::string describe(const HeaderReach& reach) {
  std::string text;
  for (const std::string& step : reach.chain) text += (text.empty() ? "" : " -> ") + step;
  return text;
}

}  // namespace yagi::test
