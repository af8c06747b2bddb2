// The frequency screen: its layout, the decimal rule in every unit, the empty Enter with
// and without an earlier frequency, and the fixed frequency of antennas in wavelengths.
#include "editor/frequency_screen.h"

#include "editor/editor_steps.h"
#include "editor_fixture.h"

namespace yagi {
namespace {

using test::BS;
using test::coloursAre;
using test::CR;
using test::F;
using test::textIsAt;

class FrequencyScreen : public test::EditorTest {
 protected:
  // Runs the screen; "" when it returned or the script ran out, else the step a key left for.
  std::string edit() { return runToReturn(editor::EditFrequency); }
};

TEST_F(FrequencyScreen, LayoutAndATypedFrequency) {
  changeOf();
  record.number_mask = " ##.###";
  push({"1"});
  edit();
  const VirtualScreen& s = screen();
  EXPECT_TRUE(textIsAt(s, 8, 33, "Frequenza (MHz)"));
  EXPECT_TRUE(coloursAre(s, 8, 33, 15, 0, 11));
  // The old frequency at 39, overwritten from 40 by the five-block bar and the first key.
  EXPECT_TRUE(textIsAt(s, 10, 39, " 1████"));
  EXPECT_TRUE(coloursAre(s, 10, 39, 2, 0, 7));
  EXPECT_TRUE(coloursAre(s, 10, 41, 4, 7, 11));
  EXPECT_EQ(record.number_mask, std::string(5, '\xDB'));
  EXPECT_EQ(s.cursorColumn(), 41);
  EXPECT_FALSE(returned);
  push({"4", "5", ".", "2", ".", "5", "9", BS, CR});  // the second point refused
  edit();
  EXPECT_TRUE(returned);
  EXPECT_FLOAT_EQ(record.frequency, 145.25f);
  EXPECT_FLOAT_EQ(record.accepted_frequency, 145.25f);
}

TEST_F(FrequencyScreen, TheShownFrequencyBeforeAnyKey) {
  changeOf();
  record.frequency = 14.2f;
  edit();
  EXPECT_TRUE(textIsAt(screen(), 10, 39, " 14.2 "));
  EXPECT_TRUE(coloursAre(screen(), 10, 39, 6, 0, 7));
  record.frequency = 0;
  edit();
  EXPECT_TRUE(textIsAt(screen(), 10, 39, "      "));
}

TEST_F(FrequencyScreen, EmptyEnterKeepsTheAcceptedFrequencyOrIsRefused) {
  changeOf();
  record.frequency = 150;
  record.accepted_frequency = 144;
  push({CR});
  edit();
  EXPECT_TRUE(returned);
  EXPECT_EQ(record.frequency, 144.0f);
  // No frequency accepted before: Enter does nothing, the field waits for digits.
  record.accepted_frequency = 0;
  script = {CR, CR, "5", "0", CR};
  edit();
  EXPECT_TRUE(returned);
  EXPECT_EQ(record.frequency, 50.0f);
  EXPECT_EQ(record.accepted_frequency, 50.0f);
}

TEST_F(FrequencyScreen, ArrowsZeroFirstAndFunctionKeysAreRefused) {
  changeOf();
  record.accepted_frequency = 0;
  // The change menu's keys are still bound: none of them may leave this screen.
  push({keys::kUp, keys::kDown, "0", ".", F(1), F(8), F(10), "7", CR});
  const std::string left = runScreen([this](editor::EditorSession& s) {
    for (int key : {1, 8, 10}) editor::bindStepKey(s, key, editor::bedit_step::kMenuCompute);
    editor::EditFrequency(s);
    returned = true;
    EXPECT_TRUE(s.console.traps().enabled(8));  // and they are on again afterwards
  });
  EXPECT_EQ(left, "");
  EXPECT_TRUE(returned);
  EXPECT_EQ(record.frequency, 7.0f);
}

TEST_F(FrequencyScreen, AFrequencyThatMakesAnElementTooLongIsRefused) {
  // The 1050 mm reflector is 1.25 wavelengths at 356.9 MHz.
  changeOf();
  enter("400");
  edit();
  EXPECT_FALSE(returned);
  EXPECT_EQ(beeps(), 1);
  EXPECT_TRUE(textIsAt(screen(), 10, 39, " 144 " + std::string(37, ' ')));
  EXPECT_EQ(screen().cursorColumn(), 40);
  EXPECT_EQ(record.frequency, 144.0f);
  enter("356");
  edit();
  EXPECT_TRUE(returned);
  EXPECT_EQ(record.frequency, 356.0f);
}

TEST_F(FrequencyScreen, AntennasInWavelengthsAlwaysGetOneHundred) {
  groupDone("S", 1, "Wavel.", 100);
  push({"1", "4", "4", CR});
  edit();
  EXPECT_EQ(record.frequency, 100.0f);
  EXPECT_EQ(record.accepted_frequency, 100.0f);
}

}  // namespace
}  // namespace yagi
