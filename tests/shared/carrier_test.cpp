#include "shared/carrier.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "support/temp_dir.h"

namespace yagi {
namespace {

// A record with a distinct value in every field and arrays of every shape.
SharedBlock filledRecord() {
  SharedBlock b;
  prepareRecordAtStart(b);
  dimensionAnalysisBlocks(b, 42);
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> value(-1000, 1000);
  int n = 0;
  forEachField(b, [&](std::string_view name, auto& field) {
    using T = std::decay_t<decltype(field)>;
    ++n;
    if constexpr (std::is_same_v<T, BoundedArray>) {
      for (float& x : field.storage()) x = value(rng);
    } else if constexpr (std::is_same_v<T, std::string>) {
      field = std::string(name) + "\x8e\xff," + std::to_string(n);
    } else if constexpr (std::is_same_v<T, double>) {
      field = 1.0 / 3.0 + n;
    } else {
      field = static_cast<T>(n * (n % 2 ? -1 : 1));
    }
  });
  b.length.redim({-1, 0});  // a tiny array survives as well as a large one
  b.length(-1) = -0.0f;
  return b;
}

TEST(Carrier, EveryFieldSurvivesTheRoundTrip) {
  const SharedBlock original = filledRecord();
  const SharedBlock copy = decodeRecord(encodeRecord(original));
  EXPECT_TRUE(copy == original);
  EXPECT_EQ(copy.distance.allBounds(), original.distance.allBounds());
  EXPECT_EQ(copy.antenna_name, original.antenna_name);
  EXPECT_TRUE(std::signbit(copy.length(-1)));
  // A fresh record (nothing dimensioned) survives too.
  EXPECT_TRUE(decodeRecord(encodeRecord(SharedBlock{})) == SharedBlock{});
}

TEST(Carrier, DamagedRecordsAreRefused) {
  const std::string good = encodeRecord(filledRecord());
  auto refused = [](const std::string& bytes) {
    try {
      decodeRecord(bytes);
    } catch (const CarrierError&) {
      return true;
    }
    return false;
  };
  for (std::size_t cut : {std::size_t{0}, std::size_t{7}, std::size_t{30}, good.size() / 2,
                          good.size() - 1})
    EXPECT_TRUE(refused(good.substr(0, cut))) << "truncated to " << cut;
  for (std::size_t at : {std::size_t{3}, std::size_t{9}, std::size_t{40}, good.size() / 3,
                         good.size() - 3}) {
    std::string bad = good;
    bad[at] = static_cast<char>(bad[at] ^ 0x10);
    EXPECT_TRUE(refused(bad)) << "byte " << at << " changed";
  }
  EXPECT_TRUE(refused(good + "x"));
}

TEST(Carrier, FileIsReplacedWholeAndMissingFileIsReported) {
  test::TempDir dir;
  EXPECT_THROW(readCarrierFile(dir.path()), CarrierError);
  SharedBlock first = filledRecord();
  writeCarrierFile(dir.path(), first);
  SharedBlock second = first;
  second.antenna_name = "SECOND";
  writeCarrierFile(dir.path(), second);
  EXPECT_EQ(readCarrierFile(dir.path()).antenna_name, "SECOND");
  EXPECT_FALSE(std::filesystem::exists(dir.file(std::string(kCarrierFileName) + ".new")));
  EXPECT_EQ(std::filesystem::status(dir.file(kCarrierFileName)).permissions() &
                std::filesystem::perms::others_all,
            std::filesystem::perms::none);
}

}  // namespace
}  // namespace yagi
