// The record as the analysis leaves it and as the analysis program hands it on (back in the
// user's unit), field by field and as the carrier's bytes, for the example antennas and
// hand-built antennas of every reflector arrangement and unit, held against digests kept in
// calc/fixtures/handed_on_records.txt. A changed value, a scratch field left behind
// differently or a block with other bounds shows as the field it is in.
//
// After a change of the arithmetic made on purpose, YAGI_UPDATE_RECORD_DIGESTS=1 writes
// this build's digests into the fixture instead of comparing.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "calc/analysis.h"
#include "calc/example_antennas.h"
#include "shared/carrier.h"

namespace yagi::calc {
namespace {

const char* const kDigestFile = "calc/fixtures/handed_on_records.txt";

std::string fnv1a(std::string_view bytes) {
  std::uint64_t h = 14695981039346656037ull;
  for (const char c : bytes) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
  return text;
}

std::string boundsText(const BoundedArray& a) {
  std::string text;
  for (const Bounds& b : a.allBounds())
    text += (text.empty() ? "" : ",") + std::to_string(b.lower) + ".." + std::to_string(b.upper);
  return text.empty() ? "-" : text;
}

// "<field> <bounds> <digest of its bytes>" for every field in declaration order, then the
// carrier's bytes of the whole record.
std::vector<std::string> digestLines(const SharedBlock& record) {
  std::vector<std::string> lines;
  forEachField(record, [&](const char* name, const auto& f) {
    using Field = std::decay_t<decltype(f)>;
    std::string bounds = "-", bytes;
    if constexpr (std::is_same_v<Field, std::string>) {
      bytes = f;
    } else if constexpr (std::is_same_v<Field, BoundedArray>) {
      bounds = boundsText(f);
      bytes.assign(reinterpret_cast<const char*>(f.data()), f.size() * sizeof(float));
    } else {
      bytes.assign(reinterpret_cast<const char*>(&f), sizeof f);
    }
    lines.push_back(std::string(name) + " " + bounds + " " + fnv1a(bytes));
  });
  lines.push_back("carrier - " + fnv1a(encodeRecord(record)));
  return lines;
}

// Every antenna by the name its lines carry in the fixture, as stored before the analysis.
std::vector<std::pair<std::string, SharedBlock>> antennas() {
  return {
      {"3EL20M", test::storedExample("3EL20M")},
      {"12EL2M", test::storedExample("12EL2M")},
      {"42EL70CM", test::storedExample("42EL70CM")},
      {"S8-mm", test::handBuiltAntenna("S", 8)},
      {"S2-inch", test::singleReflectorInInches()},
      {"D3-mm", test::handBuiltAntenna("D", 3, 200, 400)},
      {"D3-wavel", test::doubleReflectorInWavelengths()},
      {"T3-mm", test::handBuiltAntenna("T", 3, 150, 400)},
      {"R5-mm", test::handBuiltAntenna("R", 5, 200, 150, 380)},
  };
}

std::map<std::string, std::vector<std::string>> readDigests() {
  std::map<std::string, std::vector<std::string>> digests;
  std::ifstream in(kDigestFile);
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t blank = line.find(' ');
    if (line.empty() || line[0] == '#' || blank == std::string::npos) continue;
    digests[line.substr(0, blank)].push_back(line.substr(blank + 1));
  }
  return digests;
}

void writeDigests(const std::map<std::string, std::vector<std::string>>& digests) {
  std::ofstream out(kDigestFile);
  out << "# The analysed records of handed_on_record_test: antenna, field, bounds, digest.\n";
  for (const auto& [name, lines] : digests)
    for (const std::string& line : lines) out << name << " " << line << "\n";
  ASSERT_TRUE(out.good()) << "cannot write " << kDigestFile;
}

TEST(HandedOnRecord, EveryFieldAsBeforeForEveryArrangementAndUnit) {
  std::map<std::string, std::vector<std::string>> now;
  for (const auto& [name, stored] : antennas()) {
    SharedBlock record = test::preparedForAnalysis(stored);
    analyse(record);
    now[name + ":analysed"] = digestLines(record);
    restoreUserRecord(record);
    now[name + ":handed-on"] = digestLines(record);
  }
  if (std::getenv("YAGI_UPDATE_RECORD_DIGESTS")) {
    writeDigests(now);
    GTEST_SKIP() << "wrote " << kDigestFile;
  }
  const auto kept = readDigests();
  ASSERT_FALSE(kept.empty()) << "no digests in " << kDigestFile;
  for (const auto& [name, lines] : now) {
    const auto it = kept.find(name);
    ASSERT_NE(it, kept.end()) << name << " has no digests";
    ASSERT_EQ(it->second.size(), lines.size()) << name;
    for (std::size_t k = 0; k < lines.size(); ++k) EXPECT_EQ(lines[k], it->second[k]) << name;
  }
}

}  // namespace
}  // namespace yagi::calc
