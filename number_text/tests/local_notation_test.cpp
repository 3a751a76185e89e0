#include "local_notation.h"

#include <string>

#include "number_text.h"
#include "test_support.h"

namespace tolvex {
namespace {

using testing::DecimalMarkTest;

// Whatever the separator, a text written in the local notation reads back
// as the same value as the source text does under ".".
TEST_F(DecimalMarkTest, LocalTextsReadBackAsTheirSourceValues) {
  const char* const texts[] = {"0.99", "1.67E-8", "8700", "0.55", "-.5", "1e3", "0"};
  for (const char mark : {',', '.', '\''}) {
    for (const char* text : texts) {
      LoadDecimalMarkFrom(".");
      const long double expected = ParseNumber(text);
      LoadDecimalMarkFrom(std::string(1, mark));
      EXPECT_EQ(ParseNumber(InLocalNotation(text)), expected) << text << " with " << mark;
    }
  }
}

TEST_F(DecimalMarkTest, OnlyThePointChanges) {
  LoadDecimalMarkFrom(",");
  EXPECT_EQ(InLocalNotation("1.67E-8"), "1,67E-8");
  EXPECT_EQ(InLocalNotation("8700"), "8700");
  EXPECT_EQ(InLocalNotation(""), "");
  LoadDecimalMarkFrom(".");
  EXPECT_EQ(InLocalNotation("0.99"), "0.99");
}

}  // namespace
}  // namespace tolvex
