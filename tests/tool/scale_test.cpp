// yagi scale: the same antenna at another frequency or in another unit gives the same
// figures at its new frequency, and scaled there and back it is the antenna it was.

#include <gtest/gtest.h>

#include <cmath>

#include "antenna/antenna_file.h"
#include "antenna/antenna_store.h"
#include "support/temp_dir.h"
#include "tool/antenna_analysis.h"
#include "tool/scale/antenna_rescale.h"
#include "tool/tool_test_support.h"

namespace yagi::tool {
namespace {

const char* const kExamples[] = {"../examples/data/3EL20M.ANT",   "../examples/data/12EL2M.ANT",
                                 "../examples/data/42EL70CM.ANT", "../examples/nec/12ELD2M.ANT",
                                 "../examples/nec/12ELT2M.ANT",   "../examples/nec/12ELR2M.ANT"};

struct Target {
  double frequency;
  Unit unit;
};
const Target kTargets[] = {{432, Unit::kMm}, {28.5, Unit::kInch}, {50, Unit::kWavelength}};

void expectSameFigures(const AnalysisResult& a, const AnalysisResult& b) {
  EXPECT_NEAR(a.gain, b.gain, 2e-4);
  EXPECT_NEAR(a.input_resistance, b.input_resistance, 2e-5 * std::fabs(a.input_resistance) + 1e-4);
  EXPECT_NEAR(a.input_reactance, b.input_reactance, 2e-5 * std::fabs(a.input_resistance) + 1e-4);
  for (std::size_t k = 0; k < a.pattern_1.size(); ++k) {
    EXPECT_NEAR(a.pattern_1[k], b.pattern_1[k], 2e-3) << k;
    EXPECT_NEAR(a.pattern_2[k], b.pattern_2[k], 2e-3) << k;
  }
}

TEST(ScaleAntenna, TheAnalysisAtTheNewFrequencyGivesTheSameFigures) {
  for (const char* path : kExamples) {
    const Antenna loaded = yagi::loadAntenna(path).antenna;
    const AnalysisResult before = analyseAntenna(loaded, path).result;
    for (const Target& t : kTargets) {
      SCOPED_TRACE(std::string(path) + " to " + unitCode(t.unit));
      const Antenna scaled = rescaledAntenna(loaded, t.frequency, t.unit, path);
      EXPECT_EQ(scaled.frequency, static_cast<float>(t.frequency));
      EXPECT_EQ(scaled.unit, t.unit);
      expectSameFigures(before, analyseAntenna(scaled, path).result);
    }
  }
}

TEST(ScaleAntenna, ThereAndBackIsTheAntennaItWas) {
  for (const char* path : kExamples) {
    SCOPED_TRACE(path);
    const Antenna loaded = yagi::loadAntenna(path).antenna;
    for (const Target& t : kTargets) {
      const Antenna back = rescaledAntenna(rescaledAntenna(loaded, t.frequency, t.unit, path),
                                           loaded.frequency, loaded.unit, path);
      EXPECT_EQ(back.frequency, loaded.frequency);
      for (std::size_t k = 0; k < loaded.elements.size(); ++k) {
        EXPECT_FLOAT_EQ(back.elements[k].length, loaded.elements[k].length);
        EXPECT_FLOAT_EQ(back.elements[k].half_length, loaded.elements[k].half_length);
        EXPECT_FLOAT_EQ(back.elements[k].spacing_to_next, loaded.elements[k].spacing_to_next);
      }
      for (std::size_t c = 0; c < loaded.class_radius.size(); ++c)
        EXPECT_FLOAT_EQ(back.class_radius[c], loaded.class_radius[c]);
      for (std::size_t g = 0; g < loaded.reflector_geometry.size(); ++g)
        EXPECT_FLOAT_EQ(back.reflector_geometry[g], loaded.reflector_geometry[g]);
    }
  }
}

TEST(YagiScale, TheFileCarriesTheAnalysisOfItsNewFrequency) {
  test::TempDir dir;
  const std::string out = dir.file("SCALED.ANT");
  const test::CliRun run = test::yagiCli(
      {"scale", test::exampleFile("12EL2M"), "--frequency", "432", "--unit", "Inch", "--out", out});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("from 144.300 MHz in mm to 432.000 MHz in Inch"), std::string::npos)
      << run.out;
  const StoredAntenna stored = yagi::loadAntenna(out);
  EXPECT_EQ(stored.layout, AntennaLayout::kCurrent);
  EXPECT_EQ(stored.antenna.name, "SCALED");
  EXPECT_EQ(stored.antenna.frequency, 432.0f);
  EXPECT_EQ(stored.antenna.unit, Unit::kInch);
  const AnalysisResult again = analyseAntenna(stored.antenna, out).result;
  EXPECT_EQ(stored.stored.gain, again.gain);
  EXPECT_EQ(stored.stored.input_resistance, again.input_resistance);
}

TEST(YagiScale, NothingToScaleOrNoFrequencyToScaleFrom) {
  test::TempDir dir;
  SharedBlock noFrequency = test::storedRecord(test::exampleFile("3EL20M"));
  noFrequency.frequency = 0;
  dir.write("NOFREQ.ANT", formatAntennaFile(noFrequency));
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"scale", test::exampleFile("3EL20M"), "--out", dir.file("A.ANT")}, "--frequency, --unit"},
      {{"scale", dir.file("NOFREQ.ANT"), "--frequency", "14", "--out", dir.file("A.ANT")},
       "need a frequency"},
      {{"scale", test::exampleFile("3EL20M"), "--unit", "cm", "--out", dir.file("A.ANT")},
       "--unit"},
      {{"scale", test::exampleFile("3EL20M"), "--frequency", "14"}, "--out"},
  };
  for (const auto& [args, words] : cases) {
    const test::CliRun run = test::yagiCli(args);
    EXPECT_EQ(run.status, 2) << args[1];
    EXPECT_NE(run.err.find(words), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
  EXPECT_FALSE(std::filesystem::exists(dir.file("A.ANT")));
}

}  // namespace
}  // namespace yagi::tool
