#include "shared/sequential_file.h"

#include <gtest/gtest.h>

#include "shared/runtime_error.h"
#include "support/temp_dir.h"

namespace yagi {
namespace {

int errorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const RuntimeError& e) {
    return e.number();
  }
  return 0;
}

TEST(SequentialFile, ItemsAreSeparatedByCommasAndLineEnds) {
  auto f = SequentialFile::fromText("\"VGA, colour\" , C:\r\n 12.5,-3\n\"\"\n  word with blanks  \n");
  EXPECT_EQ(f.readString(), "VGA, colour");
  EXPECT_EQ(f.readString(), "C:");
  EXPECT_DOUBLE_EQ(f.readNumber(), 12.5);
  EXPECT_DOUBLE_EQ(f.readNumber(), -3);
  EXPECT_EQ(f.readString(), "");
  EXPECT_EQ(f.readString(), "word with blanks");
  EXPECT_TRUE(f.atEnd());
  EXPECT_EQ(errorOf([&] { f.readString(); }), err::kInputPastEnd);
}

TEST(SequentialFile, NumbersMustBeDecimalText) {
  for (const char* bad : {"abc", "12x", "0x10", "nan", "inf", ",5"}) {  // ",5": empty item
    auto f = SequentialFile::fromText(bad);
    EXPECT_EQ(errorOf([&] { f.readNumber(); }), err::kTypeMismatch) << bad;
  }
  auto f = SequentialFile::fromText("1E2\n.5\n+7");
  EXPECT_DOUBLE_EQ(f.readNumber(), 100);
  EXPECT_DOUBLE_EQ(f.readNumber(), 0.5);
  EXPECT_DOUBLE_EQ(f.readNumber(), 7);
}

TEST(SequentialFile, OpenFailuresCarryThePlatformNumbers) {
  test::TempDir dir;
  EXPECT_EQ(errorOf([&] { SequentialFile(dir.file("NONE.ANT")); }), err::kFileNotFound);
  EXPECT_EQ(errorOf([&] { SequentialFile(dir.file("nodir/A.ANT")); }), err::kPathNotFound);
  EXPECT_EQ(errorOf([&] { SequentialFile(""); }), err::kBadFileName);
  EXPECT_EQ(errorOf([&] { SequentialFile(dir.path()); }), err::kBadFileName);
}

TEST(SequentialFile, ListingMatchesTheSuffixWithoutRegardToCase) {
  test::TempDir dir;
  for (const char* name : {"B.ANT", "a.ant", "c.Ant", "d.txt", "ANT"}) dir.write(name, "x");
  EXPECT_EQ(listFilesWithSuffix(dir.path(), ".ANT"),
            (std::vector<std::string>{"B.ANT", "a.ant", "c.Ant"}));
  EXPECT_EQ(errorOf([&] { listFilesWithSuffix(dir.file("missing"), ".ANT"); }),
            err::kPathNotFound);
}

}  // namespace
}  // namespace yagi
