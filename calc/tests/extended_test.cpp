#include "extended.h"

#include <gtest/gtest.h>

namespace tolvex {
namespace {

TEST(ExtendedTest, ModeHasExtendedPrecisionAndRoundsToNearest) {
  SetArithmeticMode();
  EXPECT_EQ(X87ControlWord() & 0x0F00, 0x0300);
}

}  // namespace
}  // namespace tolvex
