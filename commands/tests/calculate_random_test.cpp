// Ten thousand "Расчет" commands in a row on one form and one model, with
// random field texts and now and then the other source kind. After each,
// every text, the error and every bit of the model must be what the
// command's contract leaves (calculate_oracle.h).

#include <gtest/gtest.h>

#include <cstring>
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

constexpr Field kInputs[] = {Field::a1,      Field::a2,     Field::b2,  Field::H,
                             Field::D,       Field::Lambda, Field::Roe, Field::Ro,
                             Field::Source1, Field::x,      Field::y,   Field::z};

bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

testing::AssertionResult SameModel(const CoilModel& a, const CoilModel& b) {
  static constexpr std::pair<const char*, long double CoilModel::*> kAll[] = {
      {"a1", &CoilModel::a1},     {"a2", &CoilModel::a2},       {"b2", &CoilModel::b2},
      {"H", &CoilModel::H},       {"D", &CoilModel::D},         {"Lambda", &CoilModel::Lambda},
      {"Roe", &CoilModel::Roe},   {"Ro", &CoilModel::Ro},       {"U", &CoilModel::U},
      {"I", &CoilModel::I},       {"x", &CoilModel::x},         {"y", &CoilModel::y},
      {"z", &CoilModel::z},       {"b1", &CoilModel::b1},       {"aAvg", &CoilModel::aAvg},
      {"bAvg", &CoilModel::bAvg}, {"N", &CoilModel::N},         {"R", &CoilModel::R},
      {"j", &CoilModel::j},       {"jcond", &CoilModel::jcond}, {"P", &CoilModel::P},
      {"B0", &CoilModel::B0},     {"K0", &CoilModel::K0},       {"m", &CoilModel::m}};
  for (const auto& [name, q] : kAll)
    if (!SameBits(a.*q, b.*q)) return testing::AssertionFailure() << name << " differs";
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
    for (Field f : kInputs) {
      const std::size_t i = FakeForm::Index(f);
      form.texts[i] = texts.Next(start.texts[i].c_str());
    }
    for (int f = static_cast<int>(Field::N); f <= static_cast<int>(Field::Ready); ++f)
      form.texts[static_cast<std::size_t>(f)] = kUntouched;
    form.texts[FakeForm::Index(Field::b1)] = kUntouched;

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
    checkFailures += !error && form.texts[FakeForm::Index(Field::N)].empty();
    faultsInReadOuts += error && form.texts[FakeForm::Index(Field::K0)] != kUntouched &&
                        form.texts[FakeForm::Index(Field::m)] == kUntouched;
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
