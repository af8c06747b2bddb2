// The reflector-type choice: its screen, the count rules and where its keys lead.
#include "editor/reflector_type_screen.h"

#include "editor/editor_steps.h"

#include "editor_fixture.h"
#include "shared/colours.h"

namespace yagi {
namespace {

using test::coloursAre;
using test::CR;
using test::F;
using test::textIsAt;

class ReflectorType : public test::EditorTest {};

TEST_F(ReflectorType, ScreenTextsFieldAndKeyLine) {
  newAntenna(5, "mm", 144);
  push({"q", "7"});  // ignored
  run();
  ASSERT_TRUE(exhausted);
  const VirtualScreen& s = screen();
  EXPECT_TRUE(textIsAt(s, 10, 14, "Riflettore tipo:(Singolo, Doppio, Triplo, Trigonale)"));
  EXPECT_TRUE(textIsAt(s, 12, 30, "( S, D, T, R )    █S█"));  // the letter blinks
  EXPECT_TRUE(coloursAre(s, 12, 48, 1, 0, 11));
  EXPECT_TRUE(coloursAre(s, 12, 49, 1, 0, 7));  // the blinking letter's cell
  EXPECT_TRUE(textIsAt(s, 24, 52, "F10 Menu preced. "));
  EXPECT_TRUE(coloursAre(s, 24, 52, 3, 0, 14));
  EXPECT_TRUE(coloursAre(s, 24, 56, 13, 0, 11));
  EXPECT_TRUE(textIsAt(s, 15, 30, std::string(22, ' ')));
  EXPECT_EQ(s.borderColour(), 1);
  EXPECT_EQ(record.reflector_type, "S");  // an empty letter became "S"
  EXPECT_EQ(record.edit_start, 3.0f);
}

TEST_F(ReflectorType, TheQuestionShowsTheChosenLetter) {
  newAntenna(5, "mm", 144);
  push({"r"});
  run();
  EXPECT_TRUE(textIsAt(screen(), 12, 49, "R"));
  EXPECT_TRUE(textIsAt(screen(), 15, 30, " Sei sicuro?    (Y/N) "));
  EXPECT_TRUE(coloursAre(screen(), 15, 30, 22, 0, 11));
}

struct CountCase {
  const char* what;
  std::string entryMode;
  std::string storedType;
  int count;
  std::vector<std::string> keys;
  int expectedCount;
  std::string expectedType;
};

TEST_F(ReflectorType, CountFollowsTheArrangement) {
  const std::string andra = text::kAndra;
  const std::vector<CountCase> cases = {
      {"new: T adds two", "NY", "", 7, {"T", "Y"}, 9, "T"},
      {"new: T, no, then D counts from T", "NY", "", 7, {"T", "N", "D", "Y"}, 8, "D"},
      {"new: lower-case letters", "NY", "", 7, {"d", "y"}, 8, "D"},
      {"new: Enter keeps S", "NY", "", 7, {CR, "Y"}, 7, "S"},
      {"new: Enter keeps a stored D and counts its reflector", "NY", "D", 7, {CR, "Y"}, 8, "D"},
      {"new: any answer but N confirms", "NY", "", 2, {"R", "x"}, 4, "R"},
      {"change: R to S lowers by two", andra, "R", 9, {"S", "Y"}, 7, "S"},
      {"change: T to R leaves it", andra, "T", 9, {"R", "Y"}, 9, "R"},
      {"change: S to D, no, T", andra, "S", 5, {"D", "n", "T", "Y"}, 7, "T"},
      {"change: Enter keeps the letter", andra, "D", 6, {CR, "Y"}, 6, "D"},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.what);
    newAntenna(0, "mm", 144);
    initial.element_count = static_cast<int16_t>(c.count);
    initial.entry_mode = c.entryMode;
    initial.reflector_type = c.storedType;
    script = c.keys;
    run();
    EXPECT_TRUE(exhausted);
    EXPECT_EQ(record.element_count, c.expectedCount);
    EXPECT_EQ(record.reflector_type, c.expectedType);
    EXPECT_EQ(record.entry_mode, text::kAndra);
    EXPECT_TRUE(textIsAt(screen(), 3, 52, " Enter Spacing of")) << "the group entry follows";
  }
}

TEST_F(ReflectorType, F10GoesBackToTheStartForANewAntenna) {
  newAntenna(3, "mm", 144);
  push({"D", F(10)});
  run();
  EXPECT_EQ(handedTo(), program::kBstart);
}

TEST_F(ReflectorType, F10OfAChangeLeadsToTheChangeMenu) {
  // Reached from the change menu's reflector choice; the change menu comes next.
  record = initial;
  record.mode = text::kPresentera;
  EXPECT_EQ(runScreen([](editor::EditorSession& s) {
              editor::runStep(s, editor::bedit_step::kBackFromType);
            }),
            "");  // the menu waits for its keys
  EXPECT_TRUE(textIsAt(screen(), 20, 25, "New compute"));
}

}  // namespace
}  // namespace yagi
