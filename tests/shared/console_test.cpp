#include "shared/console.h"

#include <gtest/gtest.h>

#include "shared/keys.h"
#include "shared/runtime_error.h"
#include "support/screen_assert.h"

namespace yagi {
namespace {

TEST(Console, TrappedKeyRunsItsHandlerOthersPassThrough) {
  ScriptedKeys keys({keys::function(2), keys::function(5), "a", keys::function(1)});
  Console con(keys);
  int f2Runs = 0;
  con.traps().bindAndEnable(2, [&] { ++f2Runs; });  // no effect: the poll goes on
  con.traps().bind(5, [] { FAIL() << "a disabled trap must not run"; });
  con.traps().bindAndEnable(1, goTo("next step"));
  EXPECT_EQ(con.inkey(), "");  // F2 consumed by its handler
  EXPECT_EQ(f2Runs, 1);
  EXPECT_EQ(con.inkey(), keys::function(5));  // bound but not enabled: an ordinary key
  EXPECT_EQ(con.inkey(), "a");
  try {
    con.inkey();
    FAIL() << "F1 should have left the screen";
  } catch (const StepTransfer& t) {
    EXPECT_EQ(t.step, "next step");
  }
}

TEST(Console, WaitingOnAnExhaustedScriptFailsInsteadOfHanging) {
  ScriptedKeys keys;
  Console con(keys);
  EXPECT_THROW(con.waitKey(), ScriptExhausted);
}

TEST(Console, LineInputEchoesAndErases) {
  ScriptedKeys keys;
  keys.pushText("14x");
  keys.push(keys::kBackspace);
  keys.pushText("5");
  keys.push(keys::kEnter);
  Console con(keys);
  con.locate(3, 10);
  EXPECT_EQ(con.lineInput("MHz? "), "145");
  EXPECT_TRUE(test::textIsAt(con.screen(), 3, 10, "MHz? 145 "));
  EXPECT_EQ(con.screen().cursorRow(), 4);
  EXPECT_EQ(con.screen().cursorColumn(), 1);
}

TEST(Console, ScreenWritesWrapScrollAndClearInTheCurrentColours) {
  ScriptedKeys keys;
  Console con(keys);
  con.setColours(0, 11);
  con.clearScreen();
  EXPECT_TRUE(test::coloursAre(con.screen(), 25, 1, 80, 0, 11));
  con.locate(25, 79);
  con.setColours(0, 7);
  con.print("abc");  // "c" wraps to a new, scrolled-in bottom row
  EXPECT_TRUE(test::textIsAt(con.screen(), 24, 79, "ab"));
  EXPECT_TRUE(test::textIsAt(con.screen(), 25, 1, "c"));
  EXPECT_TRUE(test::coloursAre(con.screen(), 25, 2, 79, 0, 7));
  con.locate(1, 1);
  con.printNumber(-2.5f, true);
  EXPECT_TRUE(test::textIsAt(con.screen(), 1, 1, "-2.5 "));
  EXPECT_EQ(con.screen().cursorRow(), 2);
  con.printUsing(" ##.###", 12.3456);
  EXPECT_TRUE(test::textIsAt(con.screen(), 2, 1, " 12.346"));
  EXPECT_THROW(con.locate(26, 1), RuntimeError);
}

TEST(Console, BeepsAndPausesAreCountedWithoutADisplay) {
  ScriptedKeys keys;
  Console con(keys);
  con.beep();
  con.beep();
  con.pause(15);
  con.shortPause(200);
  EXPECT_EQ(con.beepCount(), 2);
  EXPECT_EQ(con.pauses(), std::vector<double>{15});
}

}  // namespace
}  // namespace yagi
