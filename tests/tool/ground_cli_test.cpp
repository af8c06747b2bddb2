// The verbs that take a height, solved over ground: yagi analyse's figures over ground and
// in free space side by side, its warning for a height too low for the ground's
// reflection coefficients, the refusal of an element in the ground, the currents over
// ground, and yagi sweep with the height's wavelengths following the frequency.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tool/number_text.h"
#include "tool/tool_test_support.h"

namespace yagi {
namespace {

nlohmann::json analysed(std::vector<std::string> args) {
  args.insert(args.begin(), "analyse");
  args.push_back("--json");
  const test::CliRun run = test::yagiCli(args);
  EXPECT_EQ(run.status, 0) << run.err;
  return nlohmann::json::parse(run.out);
}

TEST(YagiAnalyseOverGround, TheFeedAndGainOverGroundWithFreeSpacesBesideThem) {
  const std::string file = test::exampleFile("12EL2M");
  const nlohmann::json free = analysed({file});
  const nlohmann::json over = analysed({file, "--height", "0.25wl", "--ground", "perfect"});
  for (const char* key : {"gain", "input_resistance", "input_reactance", "swr_50"})
    EXPECT_EQ(over["free_space"][key], free[key]) << key;
  // The image a quarter wave below moves the feed by some 20 ohm (NEC-2: 53.4 + j3.2).
  EXPECT_NEAR(over["input_resistance"].get<double>(), 53.4, 3);
  EXPECT_NEAR(over["input_reactance"].get<double>(), 3.2, 3);
  EXPECT_LT(over["swr_50"].get<double>(), free["swr_50"].get<double>());
  EXPECT_EQ(over["gain"], over["gain_at_takeoff"]);
  EXPECT_NE(over["term2_re"], free["term2_re"]);
  EXPECT_EQ(over["pattern_1"], free["pattern_1"]) << "the patterns of the planes stay free space's";
  EXPECT_TRUE(over["warnings"].empty());

  const test::CliRun text =
      test::yagiCli({"analyse", file, "--height", "0.25wl", "--ground", "perfect"});
  ASSERT_EQ(text.status, 0) << text.err;
  const std::size_t ground = text.out.find("Over ground");
  ASSERT_NE(ground, std::string::npos) << text.out;
  EXPECT_NE(
      text.out.find("Impedance     " + tool::fixedText(over["input_resistance"].get<double>(), 2),
                    ground),
      std::string::npos)
      << text.out;
}

TEST(YagiAnalyseOverGround, BelowATenthOfAWavelengthOverAFiniteGroundAWarning) {
  const std::string file = test::exampleFile("3EL20M");
  const nlohmann::json low = analysed({file, "--height", "0.08wl", "--ground", "poor"});
  ASSERT_EQ(low["warnings"].size(), 1u);
  EXPECT_EQ(low["warnings"][0],
            "height 0.080 wavelengths, below 0.1: ground reflection unreliable");
  EXPECT_TRUE(analysed({file, "--height", "0.1wl", "--ground", "poor"})["warnings"].empty());
  // A perfect ground's image is exact however near.
  EXPECT_TRUE(analysed({file, "--height", "0.08wl", "--ground", "perfect"})["warnings"].empty());
  const test::CliRun text = test::yagiCli({"analyse", file, "--height", "0.08wl"});
  EXPECT_NE(text.out.find("Warning       height 0.080 wavelengths"), std::string::npos) << text.out;
}

TEST(YagiAnalyseOverGround, AnElementInTheGroundIsRefused) {
  // The double reflector hangs 0.12 wavelengths below the boom.
  const std::string file = "../examples/nec/12ELD2M.ANT";
  for (const char* verb : {"analyse", "plot", "nec"}) {
    std::vector<std::string> args = {verb, file, "--height", "0.1wl"};
    if (std::string(verb) == "plot") args.insert(args.end(), {"--svg", "/dev/null"});
    const test::CliRun run = test::yagiCli(args);
    EXPECT_EQ(run.status, 2) << verb;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_NE(run.err.find("Reflector Re2"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("would not be above the ground"), std::string::npos) << run.err;
  }
  const test::CliRun sweep = test::yagiCli(
      {"sweep", file, "--from", "144", "--to", "146", "--points", "3", "--height", "0.2m"});
  EXPECT_EQ(sweep.status, 2);
  EXPECT_NE(sweep.err.find("would not be above the ground"), std::string::npos) << sweep.err;
  EXPECT_EQ(analysed({file, "--height", "0.13wl"})["element_count"], 13);
}

TEST(YagiAnalyseOverGround, TheCurrentsAreThoseOverGround) {
  const std::string file = test::exampleFile("12EL2M");
  const nlohmann::json free = analysed({file, "--currents"})["currents"];
  const nlohmann::json over = analysed({file, "--currents", "--height", "0.25wl"})["currents"];
  ASSERT_EQ(over.size(), free.size());
  EXPECT_EQ(over[1]["magnitude"], 1.0);
  EXPECT_EQ(over[1]["phase_deg"], 0.0);
  double largestChange = 0;
  for (std::size_t k = 0; k < over.size(); ++k)
    largestChange = std::max(largestChange, std::abs(over[k]["phase_deg"].get<double>() -
                                                     free[k]["phase_deg"].get<double>()));
  EXPECT_GT(largestChange, 5);
  const test::CliRun text = test::yagiCli({"analyse", file, "--currents", "--height", "0.25wl"});
  EXPECT_NE(text.out.find("Currents at the element centres over ground"), std::string::npos)
      << text.out;
}

TEST(YagiSweepOverGround, AtTheFilesFrequencyAsAnalyseAndTheHeightStaysPhysical) {
  const std::string file = test::exampleFile("12EL2M");  // 144.3 MHz
  const nlohmann::json one = analysed({file, "--height", "1.5m", "--ground", "poor"});
  const test::CliRun run =
      test::yagiCli({"sweep", file, "--from", "144.3", "--to", "288.6", "--points", "2", "--height",
                     "1.5m", "--ground", "poor", "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json j = nlohmann::json::parse(run.out);
  EXPECT_EQ(j["height_m"], 1.5);
  EXPECT_EQ(j["ground"]["name"], "poor");
  const nlohmann::json& at = j["points"][0];
  for (const auto& [key, sweepKey] : {std::pair{"input_resistance", "input_resistance"},
                                      {"input_reactance", "input_reactance"},
                                      {"swr_50", "swr"},
                                      {"gain_at_takeoff", "gain"},
                                      {"takeoff_angle", "takeoff_angle"},
                                      {"height", "height"}})
    EXPECT_NEAR(at[sweepKey].get<double>(), one[key].get<double>(),
                1e-5 * std::abs(one[key].get<double>()))
        << key;
  // Twice the frequency, twice the wavelengths of the same height.
  EXPECT_NEAR(j["points"][1]["height"].get<double>(), 2 * at["height"].get<double>(), 1e-6);

  const test::CliRun csv = test::yagiCli({"sweep", file, "--from", "144", "--to", "146", "--points",
                                          "2", "--height", "1.5m", "--csv"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  EXPECT_EQ(
      csv.out.substr(0, csv.out.find('\n')),
      "frequency_mhz,takeoff_angle,gain_dbi,front_to_back_db,input_resistance,input_reactance,swr,"
      "height_wavelengths,problem");
}

}  // namespace
}  // namespace yagi
