// "Расчет" for front ends that show its outcome themselves: which of the
// three ways it ended, with the text the user is to see.

#include "outcome.h"

#include <gtest/gtest.h>

#include "arithmetic_mode.h"
#include "commands.h"
#include "fake_form.h"
#include "number_text.h"

namespace tolvex::test {
namespace {

using Kind = CalculateOutcome::Kind;

struct OutcomeCase {
  const char* name;
  Edit field;  // the one text changed from the window's start texts
  const char* text;
  Kind kind;
  const char* message;
};

void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.name; }

class OutcomeTest : public ::testing::TestWithParam<OutcomeCase> {
 protected:
  void SetUp() override {
    SetArithmeticMode();
    LoadDecimalMarkFrom(".");
  }
  void TearDown() override { ResetArithmeticState(); }
};

TEST_P(OutcomeTest, TellsHowTheCommandEndedAndWhatToShow) {
  const OutcomeCase& c = GetParam();
  FakeForm form;
  form.texts[FakeForm::Index(c.field)] = c.text;
  CoilModel model;
  const CalculateOutcome outcome = CalculateCatchingErrors(form, model);
  EXPECT_EQ(outcome.kind, c.kind);
  EXPECT_EQ(outcome.message, c.message);
  if (c.kind != Kind::Error) {
    EXPECT_EQ(form.Text(Edit::Ready), c.message);
  }

  // After any of them the next command starts from a sound state: the start
  // texts compute again.
  FakeForm fresh;
  EXPECT_EQ(CalculateCatchingErrors(fresh, model).kind, Kind::Ready);
  EXPECT_EQ(fresh.Text(Edit::N), "229.2");
}

const OutcomeCase kOutcomeCases[] = {
    {"start_texts", Edit::a1, "0.99", Kind::Ready, "Готов ..."},
    {"no_number", Edit::D, "abc", Kind::Error, "'abc' is not a valid floating point value."},
    // A check message is shown as it stands, without the box's full stop.
    {"failed_check", Edit::D, "0", Kind::CheckFailed, "Введите D > 0"},
    {"division_by_zero", Edit::D, "1E-1300", Kind::Error, "Floating point division by zero."},
    {"point_on_the_turn", Edit::x, "0.5", Kind::Error, "Invalid floating point operation."},
};

INSTANTIATE_TEST_SUITE_P(Outcomes, OutcomeTest, ::testing::ValuesIn(kOutcomeCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tolvex::test
