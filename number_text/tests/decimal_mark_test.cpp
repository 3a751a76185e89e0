#include <ostream>
#include <string>
#include <string_view>

#include "number_text.h"
#include "test_support.h"

namespace tolvex {
namespace {

using testing::DecimalMarkTest;

TEST_F(DecimalMarkTest, IsThePointUntilLoaded) { EXPECT_EQ(DecimalMark(), '.'); }

struct SeparatorCase {
  std::string_view separator;
  char mark;
};

void PrintTo(const SeparatorCase& c, std::ostream* os) {
  *os << ::testing::PrintToString(std::string(c.separator));
}

class LoadDecimalMarkTest : public testing::DecimalMarkTestWithParam<SeparatorCase> {};

TEST_P(LoadDecimalMarkTest, TakesOneByteSeparatorsAndFallsBackToThePoint) {
  LoadDecimalMarkFrom(",");  // a state different from the fallback
  LoadDecimalMarkFrom(GetParam().separator);
  EXPECT_EQ(DecimalMark(), GetParam().mark);
}

INSTANTIATE_TEST_SUITE_P(
    Separators, LoadDecimalMarkTest,
    ::testing::Values(SeparatorCase{",", ','}, SeparatorCase{".", '.'}, SeparatorCase{"'", '\''},
                      SeparatorCase{"", '.'},                // failed query
                      SeparatorCase{",.", '.'},              // two characters
                      SeparatorCase{"\xD9\xAB", '.'},        // Arabic decimal separator
                      SeparatorCase{"\xC2\xA0", '.'},        // no-break space
                      SeparatorCase{"\xE2\x80\xAF", '.'}));  // narrow no-break space

}  // namespace
}  // namespace tolvex
