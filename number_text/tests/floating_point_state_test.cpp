#include <cfenv>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "arithmetic_mode.h"
#include "errors.h"
#include "extended_literal.h"
#include "number_text.h"
#include "test_support.h"

// The x87 unit's control word and the SSE control register are x86 state:
// elsewhere there is no such foreign mode to survive.
#if defined(__x86_64__) || defined(__i386__)

namespace tolvex {
namespace {

using testing::BitsOf;
using test::operator""_ext;
using testing::ExtendedBits;

void LoadControlWord(unsigned short cw) { asm volatile("fldcw %0" : : "m"(cw)); }

unsigned Mxcsr() {
  unsigned mxcsr = 0;
  asm volatile("stmxcsr %0" : "=m"(mxcsr));
  return mxcsr;
}

// What a caller sees of one ParseNumber call made in a given floating-point
// state. The state is entered and left inside, and nothing is asserted while
// it is in force: with traps armed the test framework's own arithmetic could
// fault.
struct State {
  unsigned short control_word = 0;
  int flags = 0;
  unsigned mxcsr = 0;
  friend bool operator==(const State&, const State&) = default;
};

State CurrentState() { return {X87ControlWord(), std::fetestexcept(FE_ALL_EXCEPT), Mxcsr()}; }

struct Outcome {
  bool rejected = false;
  ExtendedBits value{};
  State before;
  State after;
};

Outcome ParseUnder(unsigned short control_word, int flags, std::string_view text) {
  std::fenv_t outside;
  std::fegetenv(&outside);
  std::feclearexcept(FE_ALL_EXCEPT);
  if (flags != 0) std::feraiseexcept(flags);  // while every trap is still masked
  LoadControlWord(control_word);

  Outcome outcome;
  outcome.before = CurrentState();
  try {
    outcome.value = BitsOf(ParseNumber(text));
  } catch (const EConvertError&) {
    outcome.rejected = true;
  }
  outcome.after = CurrentState();

  std::fesetenv(&outside);
  return outcome;
}

// A caller with the invalid-operation, division and overflow traps armed
// (the program itself runs with all of them masked, 0x137F, and finds the
// faults by checking results): a conversion must still never fault.
constexpr unsigned short kTrapsArmed = 0x1332;
constexpr unsigned short kAllMasked = 0x037F;
constexpr unsigned short kTowardZero = 0x0F7F;
constexpr unsigned short kDownward = 0x077F;
constexpr unsigned short kDoublePrecision = 0x027F;
constexpr unsigned short kSinglePrecision = 0x007F;

struct StateCase {
  unsigned short control_word;
  int flags;  // masked ones only, so loading the control word cannot fault
};

void PrintTo(const StateCase& c, std::ostream* os) {
  *os << std::hex << "control word " << c.control_word << ", flags " << c.flags;
}

class FloatingPointStateTest
    : public ::testing::TestWithParam<std::tuple<StateCase, std::string_view>> {};

TEST_P(FloatingPointStateTest, ConvertsInItsOwnModeAndLeavesTheCallersStateAlone) {
  const auto& [state, text] = GetParam();
  const Outcome reference = ParseUnder(kAllMasked, 0, text);
  const Outcome outcome = ParseUnder(state.control_word, state.flags, text);

  EXPECT_EQ(outcome.rejected, reference.rejected);
  EXPECT_EQ(outcome.value, reference.value) << "rounded in the caller's mode";
  // Bit 6 of the control word always reads as 1, whatever was loaded.
  EXPECT_EQ(outcome.before.control_word, state.control_word | 0x40);
  EXPECT_EQ(outcome.before.flags, state.flags);
  EXPECT_TRUE(outcome.after == outcome.before)
      << std::hex << "control word " << outcome.after.control_word << ", flags "
      << outcome.after.flags << ", MXCSR " << outcome.after.mxcsr;
}

INSTANTIATE_TEST_SUITE_P(
    Modes, FloatingPointStateTest,
    ::testing::Combine(::testing::Values(StateCase{kTrapsArmed, 0},
                                         StateCase{kTrapsArmed, FE_INEXACT | FE_UNDERFLOW},
                                         StateCase{kAllMasked, FE_ALL_EXCEPT},
                                         StateCase{kTowardZero, 0},
                                         StateCase{kDownward, FE_INEXACT},
                                         StateCase{kDoublePrecision, 0},
                                         StateCase{kSinglePrecision, FE_OVERFLOW}),
                       // exact, inexact, underflowing, overflowing, overflow while
                       // accumulating, no number
                       ::testing::Values("1", "0.1", "-2.7182818284590452354", "1E-4950", "1E-4999",
                                         "1E4933", "123456789012345678901234567890E4900", "abc")));

TEST(FloatingPointStateTest, ArmedTrapsDoNotFireOnOverflow) {
  const Outcome outcome = ParseUnder(kTrapsArmed, 0, "1E4999");
  EXPECT_TRUE(outcome.rejected);
  EXPECT_EQ(outcome.after.flags, 0);
  EXPECT_EQ(outcome.after.control_word, kTrapsArmed | 0x40);
}

// FormatResult runs in whatever mode the caller has, traps armed included:
// it must do no arithmetic that could fault, not even on NaN or infinity.
TEST(FloatingPointStateTest, FormattingFaultsInNoMode) {
  using Limits = std::numeric_limits<long double>;
  const long double values[] = {Limits::quiet_NaN(),
                                -Limits::infinity(),
                                Limits::max(),
                                -Limits::min(),
                                Limits::denorm_min(),
                                0.0L,
                                -0.0L,
                                229.1831_ext,
                                9999.5L};
  std::vector<std::string> expected;
  for (const long double v : values) expected.push_back(FormatResult(v));

  std::fenv_t outside;
  std::fegetenv(&outside);
  std::feclearexcept(FE_ALL_EXCEPT);
  LoadControlWord(kTrapsArmed);
  std::vector<std::string> texts;
  for (const long double v : values) texts.push_back(FormatResult(v));
  std::fesetenv(&outside);

  EXPECT_EQ(texts, expected);
}

}  // namespace
}  // namespace tolvex

#endif
