// Ten thousand "Расчет" commands in a row on one form and one model, with
// random field texts and now and then the other source kind. After each,
// every text, the error and every bit of the model must be what the
// command's contract leaves (calculate_oracle.h).

#include <gtest/gtest.h>

#include <string>

#include "arithmetic_mode.h"
#include "calculate_oracle.h"
#include "commands.h"
#include "fake_form.h"
#include "random_texts.h"

namespace tolvex::test {
namespace {

constexpr int kCalculations = 10000;
// A std::string: assigning a C string here draws the same false -Wrestrict
// from GCC 12 at -O3 (GCC bug 105651).
const std::string kUntouched = "~";

testing::AssertionResult SameModel(const CoilModel& a, const CoilModel& b) {
  if (const char* name = FirstDifferingQuantity(a, b))
    return testing::AssertionFailure() << name << " differs";
  return testing::AssertionSuccess();
}

TEST(CalculateRandomTest, LeavesWhatTheContractSaysAfterEveryCommand) {
  SetArithmeticMode();
  LoadDecimalMarkFrom(".");
  const FakeForm start;
  FakeForm form;
  CoilModel model;
  RandomTexts texts(20261215);
  int errors = 0, checkFailures = 0, faultsInReadOuts = 0;

  for (int n = 0; n < kCalculations; ++n) {
    SCOPED_TRACE(n);
    if (texts.Pick(8) == 0)
      form.source = texts.Pick(2) ? SourceKind::CurrentSource : SourceKind::VoltageSource;
    for (Edit f : kInputFields) {
      const std::size_t i = FakeForm::Index(f);
      form.texts[i] = texts.Next(start.texts[i].c_str());
    }
    for (int f = static_cast<int>(Edit::N); f <= static_cast<int>(Edit::Ready); ++f)
      form.texts[static_cast<std::size_t>(f)] = kUntouched;
    form.texts[FakeForm::Index(Edit::b1)] = kUntouched;

    const CalculateOutcome expected = ExpectedCalculate(form.texts, form.source, model);
    const auto before = form.texts;
    std::optional<std::string> error;
    try {
      Calculate(form, model);
    } catch (const Error& e) {
      error = e.what();
      ResetArithmeticState();
    }

    ASSERT_EQ(error, expected.error);
    ASSERT_TRUE(SameModel(model, expected.model));
    for (std::size_t f = 0; f < form.texts.size(); ++f)
      ASSERT_EQ(form.texts[f], expected.written[f].value_or(before[f])) << "field " << f;

    errors += error.has_value();
    checkFailures += !error && form.texts[FakeForm::Index(Edit::N)].empty();
    faultsInReadOuts += error && form.texts[FakeForm::Index(Edit::K0)] != kUntouched &&
                        form.texts[FakeForm::Index(Edit::m)] == kUntouched;
  }
  // The texts reach every way the command can end; with twelve fields to
  // get right, few commands succeed.
  EXPECT_GT(errors, kCalculations / 10);
  EXPECT_GT(checkFailures, kCalculations / 10);
  EXPECT_GT(kCalculations - errors - checkFailures, kCalculations / 100);
  EXPECT_GT(faultsInReadOuts, 0);
}

}  // namespace
}  // namespace tolvex::test
