#include "tool/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>
#include <vector>

#include "antenna/antenna_file.h"
#include "antenna/antenna_store.h"
#include "antenna/record_adapter.h"
#include "support/decimal_comma_locale.h"
#include "tool/analysis_report.h"
#include "tool/antenna_analysis.h"
#include "tool/frequency_sweep.h"
#include "tool/nec_deck.h"
#include "tool/pattern_plot.h"
#include "tool/sweep_plot.h"
#include "tool/sweep_report.h"
#include "tool/tool_test_support.h"

namespace yagi::tool {
namespace {

TEST(ToolNumberText, FixedTextForReports) {
  struct Case {
    double value;
    int decimals;
    const char* shown;
  };
  const Case cases[] = {
      {144.3, 3, "144.300"}, {-7.125, 2, "-7.12"},  {-0.004, 2, "-0.00"},
      {2.5, 0, "2"},         {1e9, 1, "1000000000.0"}, {std::nan(""), 2, "none"},
      {HUGE_VAL, 2, "infinite"}, {-HUGE_VAL, 2, "none"},
  };
  for (const Case& c : cases) EXPECT_EQ(fixedText(c.value, c.decimals), c.shown) << c.value;
}

TEST(ToolNumberText, ShortestFormsOfASingle) {
  EXPECT_EQ(shortestText(0.1f), "0.1");
  EXPECT_EQ(shortestDouble(0.1f), 0.1);
  EXPECT_EQ(jsonNumber(144.3f).dump(), "144.3");
  EXPECT_TRUE(jsonNumber(std::nan("")).is_null());
  EXPECT_TRUE(jsonNumber(-HUGE_VAL).is_null());
}

// What the tool's writers make of one antenna file: reports, CSV, JSON, the NEC deck, the
// plots and the antenna file. (Not through the command line: the command-line library
// reads option values through the C locale.)
std::vector<std::string> toolOutputs() {
  const std::string file = test::exampleFile("3EL20M");
  const AnalysedAntenna antenna = analyseAntennaFile(file, 75);
  const Antenna loaded = loadAntenna(file);
  const SweepSettings settings{14.0, 14.35, 8, 50, 1, {}};
  const std::vector<SweepPoint> points = sweepAntenna(loaded, file, settings);
  return {formatTextReport(antenna),
          jsonReport(antenna).dump(2),
          patternPlotSvg(antenna),
          necDeck(loaded, file),
          formatSweepText(loaded, settings, points),
          formatSweepCsv(settings, points),
          sweepJson(loaded, settings, points).dump(2),
          sweepPlotSvg("3EL20M", settings, points),
          formatAntennaFile(antenna.antenna, antenna.result)};
}

TEST(ToolNumberText, ADecimalCommaLocaleChangesNoReportPlotOrFile) {
  ASSERT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
  const std::vector<std::string> inC = toolOutputs();
  std::vector<std::string> inCommaLocale;
  {
    test::DecimalCommaLocale comma;
    if (!comma.active()) GTEST_SKIP() << test::DecimalCommaLocale::kMissing;
    SCOPED_TRACE(comma.name());
    inCommaLocale = toolOutputs();
  }
  ASSERT_EQ(inCommaLocale.size(), inC.size());
  for (std::size_t k = 0; k < inC.size(); ++k) EXPECT_EQ(inCommaLocale[k], inC[k]) << "output " << k;
}

}  // namespace
}  // namespace yagi::tool
