// "Расчет" and "Очистить" through the plain record of texts: the order in
// which the command reads and writes, the two "0" rules at points off the
// centre right at and around their thresholds, and where a fault in a
// read-out stops it.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "arithmetic_mode.h"
#include "calculate_oracle.h"
#include "commands.h"
#include "fake_form.h"

namespace tolvex::test {
namespace {

// The fake form, also keeping every write in order.
class RecordingForm : public FakeForm {
 public:
  void SetText(Edit field, const std::string& text) override {
    writes.emplace_back(field, text);
    FakeForm::SetText(field, text);
  }
  std::vector<std::pair<Edit, std::string>> writes;
};

constexpr Edit kResults[] = {Edit::N,  Edit::R,    Edit::Source2, Edit::j,  Edit::jcond,
                              Edit::P,  Edit::B0,   Edit::K0,      Edit::Bx, Edit::By,
                              Edit::Bz, Edit::Bmod, Edit::Fi0,     Edit::m};

class CalculateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetArithmeticMode();
    LoadDecimalMarkFrom(".");
  }
  void TearDown() override { ResetArithmeticState(); }

  std::string& text(Edit field) { return form.texts[FakeForm::Index(field)]; }
  void At(const char* x, const char* y, const char* z) {
    text(Edit::x) = x;
    text(Edit::y) = y;
    text(Edit::z) = z;
  }
  // The command as the shell runs it: an error ends it and is reported.
  std::optional<std::string> Run() {
    try {
      Calculate(form, model);
    } catch (const Error& e) {
      ResetArithmeticState();
      return e.what();
    }
    return std::nullopt;
  }
  CalculateOutcome Expected() const { return ExpectedCalculate(form.texts, form.source, model); }

  RecordingForm form;
  CoilModel model;
};

// ---------------------------------------------------------------------------
// The "0" rules. Each point is given as the texts typed into the coordinate
// fields, with the default coil; the test first checks that the point really
// lies where the table says, so that a change in the arithmetic cannot make
// a case silently pointless.

enum class Side { Below, At, Above };

struct ZeroRuleCase {
  const char* name;
  const char *x, *y, *z;
  Edit field;  // Bx, By, Bz: the component rule; Fi0: the angle rule
  Side side;    // where the share (or the angle) lies against the threshold
  bool near;    // within a relative 1E-11 of it
};

void PrintTo(const ZeroRuleCase& c, std::ostream* os) { *os << c.name; }

class ZeroRuleTest : public CalculateTest, public ::testing::WithParamInterface<ZeroRuleCase> {};

TEST_P(ZeroRuleTest, ShowsZeroUpToTheThresholdAndTheValueBeyond) {
  const ZeroRuleCase& c = GetParam();
  At(c.x, c.y, c.z);
  ASSERT_EQ(Run(), std::nullopt);

  const CoilModel& m = model;
  long double value = 0, measure = 0, threshold = 0;
  if (c.field == Edit::Fi0) {
    value = CalcFi(m, m.x, m.y, m.z);
    measure = value;
    threshold = 1E-4_ext;
  } else {
    value = c.field == Edit::Bx   ? CalcBx(m, m.x, m.y, m.z, m.I)
            : c.field == Edit::By ? CalcBy(m, m.x, m.y, m.z, m.I)
                                   : CalcBz(m, m.x, m.y, m.z, m.I);
    measure = (Ext(value) / Ext(CalcBmod(m, m.x, m.y, m.z, m.I))).value();
    threshold = 1E-6_ext;
  }
  measure = measure < 0 ? -measure : measure;
  switch (c.side) {
    case Side::Below:
      ASSERT_LT(measure, threshold);
      break;
    case Side::At:
      ASSERT_EQ(measure, threshold);
      break;
    case Side::Above:
      ASSERT_GT(measure, threshold);
      break;
  }
  if (c.near) {
    const long double distance = measure > threshold ? measure - threshold : threshold - measure;
    ASSERT_LT(distance / threshold, 1E-11L);
  }

  const std::string shown = text(c.field);
  if (c.side == Side::Above) {
    EXPECT_EQ(shown, FormatResult(value));
    EXPECT_NE(shown, "0");
  } else {
    EXPECT_EQ(shown, "0");
  }
}

// The coil's mean turn is 1 m square, the point is 0.1 m above the turn
// unless said otherwise. Near the axis Bx and By are a small share of the
// field and the angle is small; near x = 0.522 the field lies almost in the
// plane and Bz changes sign.
const ZeroRuleCase kZeroRuleCases[] = {
    // The component rule.
    {"Bx_just_below", "207187499994656361E-23", "0", "0.1", Edit::Bx, Side::Below, true},
    {"Bx_at", "1.97054292519885430966e-06", "0", "0.1055583", Edit::Bx, Side::At, true},
    {"Bx_just_above", "207187499994656362E-23", "0", "0.1", Edit::Bx, Side::Above, true},
    {"Bx_negative_just_above", "-207187499994656362E-23", "0", "0.1", Edit::Bx, Side::Above, true},
    {"Bx_negative_just_below", "-207187499994656361E-23", "0", "0.1", Edit::Bx, Side::Below, true},
    {"Bx_below_the_plane_just_above", "207187499994656362E-23", "0", "-0.1", Edit::Bx, Side::Above,
     true},
    {"Bx_below_the_plane_just_below", "207187499994656361E-23", "0", "-0.1", Edit::Bx, Side::Below,
     true},
    {"Bx_a_thousandth_of_the_field", "0.002", "0", "0.1", Edit::Bx, Side::Above, false},
    {"Bx_a_billionth_of_the_field", "2E-9", "0", "0.1", Edit::Bx, Side::Below, false},
    {"By_just_below", "0", "207187499994656361E-23", "0.1", Edit::By, Side::Below, true},
    {"By_at", "0", "1.97054292519885430966e-06", "0.1055583", Edit::By, Side::At, true},
    {"By_just_above", "0", "207187499994656362E-23", "0.1", Edit::By, Side::Above, true},
    {"By_negative_just_above", "0", "-207187499994656362E-23", "0.1", Edit::By, Side::Above, true},
    {"By_a_thousandth_of_the_field", "0", "0.002", "0.1", Edit::By, Side::Above, false},
    {"Bz_positive_just_above", "5220721281957290187E-19", "0", "0.1", Edit::Bz, Side::Above, true},
    {"Bz_positive_just_below", "5220721281957290188E-19", "0", "0.1", Edit::Bz, Side::Below, true},
    {"Bz_negative_just_below", "5220723378297852535E-19", "0", "0.1", Edit::Bz, Side::Below, true},
    {"Bz_negative_just_above", "5220723378297852536E-19", "0", "0.1", Edit::Bz, Side::Above, true},
    // The angle rule.
    {"angle_just_below", "361610398200562369E-23", "0", "0.1", Edit::Fi0, Side::Below, true},
    {"angle_at", "3.60288063819196404704e-06", "0", "0.1003945", Edit::Fi0, Side::At, true},
    // Above the threshold by less than the double nearest 1E-4 is above it.
    {"angle_a_hair_above", "3.61553192421865956487e-06", "0", "0.1000170", Edit::Fi0, Side::Above,
     true},
    {"angle_just_above", "361610398200562370E-23", "0", "0.1", Edit::Fi0, Side::Above, true},
    {"angle_below_the_plane_just_below", "361610398200562369E-23", "0", "-0.1", Edit::Fi0,
     Side::Below, true},
    {"angle_below_the_plane_just_above", "361610398200562370E-23", "0", "-0.1", Edit::Fi0,
     Side::Above, true},
    {"angle_of_a_few_hundredths_of_a_degree", "0.001", "0", "0.1", Edit::Fi0, Side::Above, false},
    {"angle_of_a_field_pointing_down", "0.6", "0", "0.1", Edit::Fi0, Side::Above, false},
    {"angle_on_the_axis", "0", "0", "0.1", Edit::Fi0, Side::Below, false},
};

INSTANTIATE_TEST_SUITE_P(OffTheCentre, ZeroRuleTest, ::testing::ValuesIn(kZeroRuleCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Where there is no field at all, every component shows "0" and the angle
// is that of no field; no division by the zero modulus happens.
TEST_F(CalculateTest, NoFieldShowsZeroComponentsAnywhere) {
  text(Edit::Source1) = "0";
  At("0.2", "-0.1", "0.3");
  ASSERT_EQ(Run(), std::nullopt);
  for (Edit f : {Edit::Bx, Edit::By, Edit::Bz}) EXPECT_EQ(text(f), "0");
  EXPECT_EQ(text(Edit::Bmod), FormatResult(0));
  EXPECT_EQ(text(Edit::Fi0), FormatResult(360));
}

// ---------------------------------------------------------------------------
// A fault in a field read-out: the read-outs before the first field function
// are new, the rest keep their texts, the status keeps "Ждите ...", and the
// model holds the whole computation.

struct FaultCase {
  const char* name;
  const char *x, *y, *z;
  const char* error;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class ReadOutFaultTest : public CalculateTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(ReadOutFaultTest, StopsAtTheFirstFieldReadOut) {
  const FaultCase& c = GetParam();
  At(c.x, c.y, c.z);
  for (Edit f : kResults) text(f) = "old";
  EXPECT_EQ(Run(), std::optional<std::string>(c.error));

  EXPECT_EQ(text(Edit::Ready), kStatusWait);
  const CoilModel& m = model;
  EXPECT_EQ(text(Edit::b1), FormatResult(m.b1));
  EXPECT_EQ(text(Edit::K0), FormatResult(m.K0));
  for (Edit f : {Edit::Bx, Edit::By, Edit::Bz, Edit::Bmod, Edit::Fi0, Edit::m})
    EXPECT_EQ(text(f), "old");
  EXPECT_EQ(m.x, ParseNumber(c.x));
  EXPECT_EQ(m.z, ParseNumber(c.z));
  EXPECT_GT(m.m, 0);  // the computation ran to its end
}

constexpr const char* kInvalid = "Invalid floating point operation";
const FaultCase kFaultCases[] = {
    {"on_the_line_of_a_side_along_Y", "0.5", "0", "0", kInvalid},
    {"on_the_line_of_a_side_along_X", "0", "-0.5", "0", kInvalid},
    {"on_the_line_of_a_side_beyond_its_corner", "3", "0.5", "0", kInvalid},
    {"at_a_corner", "-0.5", "0.5", "0", kInvalid},
    {"too_far_for_the_squares", "1E2500", "0", "0", "Floating point overflow"},
};

INSTANTIATE_TEST_SUITE_P(Points, ReadOutFaultTest, ::testing::ValuesIn(kFaultCases),
                         [](const auto& row) { return std::string(row.param.name); });

// ---------------------------------------------------------------------------
// Reading the inputs: each goes into its own quantity as soon as it is read,
// so a text that is no number leaves the earlier ones stored and the later
// ones as they were, and the window untouched.

struct InputCase {
  Edit field;
  long double CoilModel::*quantity;
  const char* text;
};

// Texts that differ from each other, so that a field read into the wrong
// quantity shows.
const InputCase kInputs[] = {
    {Edit::a1, &CoilModel::a1, "0.98"},   {Edit::a2, &CoilModel::a2, "1.02"},
    {Edit::b2, &CoilModel::b2, "1.03"},   {Edit::H, &CoilModel::H, "0.04"},
    {Edit::D, &CoilModel::D, "0.002"},    {Edit::Lambda, &CoilModel::Lambda, "0.7"},
    {Edit::Roe, &CoilModel::Roe, "2E-8"}, {Edit::Ro, &CoilModel::Ro, "8000"},
    {Edit::Source1, &CoilModel::U, "2"},  {Edit::x, &CoilModel::x, "0.01"},
    {Edit::y, &CoilModel::y, "0.02"},     {Edit::z, &CoilModel::z, "0.03"},
};

TEST_F(CalculateTest, ReadsEachInputIntoItsQuantityUntilATextIsNoNumber) {
  for (const SourceKind source : {SourceKind::VoltageSource, SourceKind::CurrentSource}) {
    for (std::size_t bad = 0; bad < std::size(kInputs); ++bad) {
      SCOPED_TRACE(static_cast<int>(bad));
      model = CoilModel{};
      form = RecordingForm{};
      form.source = source;
      for (const InputCase& input : kInputs) text(input.field) = input.text;
      text(kInputs[bad].field) = " 1x ";
      EXPECT_EQ(Run(), std::optional<std::string>("'1x' is not a valid floating point value"));
      EXPECT_TRUE(form.writes.empty());
      for (std::size_t i = 0; i < std::size(kInputs); ++i) {
        auto quantity = kInputs[i].quantity;
        if (quantity == &CoilModel::U && source == SourceKind::CurrentSource)
          quantity = &CoilModel::I;
        EXPECT_EQ(model.*quantity, i < bad ? ParseNumber(kInputs[i].text) : 0) << i;
      }
      // The supply quantity that is not given is never read.
      EXPECT_EQ(source == SourceKind::CurrentSource ? model.U : model.I, 0);
    }
  }
}

// ---------------------------------------------------------------------------
// What a whole command writes, in order.

std::vector<std::pair<Edit, std::string>> Cleared() {
  std::vector<std::pair<Edit, std::string>> writes;
  for (Edit f : kResults) writes.emplace_back(f, std::string());
  return writes;
}

TEST_F(CalculateTest, SuccessWritesWaitTwiceThenEveryReadOutThenReady) {
  for (const SourceKind source : {SourceKind::VoltageSource, SourceKind::CurrentSource}) {
    form = RecordingForm{};
    form.source = source;
    At("0.3", "-0.2", "0.1");
    const CalculateOutcome expected = Expected();
    ASSERT_EQ(Run(), std::nullopt);

    std::vector<std::pair<Edit, std::string>> writes = {{Edit::Ready, kStatusWait},
                                                         {Edit::Ready, kStatusWait}};
    for (int f = static_cast<int>(Edit::b1); f <= static_cast<int>(Edit::m); ++f) {
      const auto field = static_cast<Edit>(f);
      if (field >= Edit::N || field == Edit::b1) writes.emplace_back(field, *expected.written[f]);
    }
    writes.emplace_back(Edit::Ready, kStatusReady);
    EXPECT_EQ(form.writes, writes);
    // Every read-out differs from "0" here, so none can stand for another.
    for (Edit f : kResults) EXPECT_NE(text(f), "0");
  }
}

TEST_F(CalculateTest, CurrentSourceReadsTheCurrentAndShowsTheVoltage) {
  form.source = SourceKind::CurrentSource;
  text(Edit::Source1) = "2";
  ASSERT_EQ(Run(), std::nullopt);
  EXPECT_EQ(model.I, 2);
  EXPECT_EQ(model.U, 2 * model.R);
  EXPECT_EQ(text(Edit::Source2), FormatResult(model.U));
}

TEST_F(CalculateTest, DensitiesAreShownPerSquareMillimetre) {
  ASSERT_EQ(Run(), std::nullopt);
  EXPECT_EQ(text(Edit::j), FormatResult(model.j / 1000000));
  EXPECT_EQ(text(Edit::jcond), FormatResult(model.jcond / 1000000));
  EXPECT_NE(FormatResult(model.j / 1000000), FormatResult(model.j / 100000));
}

TEST_F(CalculateTest, FailedCheckWritesItsMessageThenEmptiesTheResults) {
  text(Edit::Lambda) = "1";
  ASSERT_EQ(Run(), std::nullopt);
  auto writes = Cleared();
  writes.insert(writes.begin(), {Edit::Ready, "Введите Lambda < 1"});
  EXPECT_EQ(form.writes, writes);
}

TEST_F(CalculateTest, FaultInTheComputationLeavesWaitAndNoReadOut) {
  text(Edit::D) = "1E-1300";
  EXPECT_EQ(Run(), std::optional<std::string>("Floating point division by zero"));
  EXPECT_EQ(form.writes, (std::vector<std::pair<Edit, std::string>>{{Edit::Ready, kStatusWait}}));
}

TEST_F(CalculateTest, ClearEmptiesTheResultsThenSaysReady) {
  ASSERT_EQ(Run(), std::nullopt);
  const auto before = form.texts;
  const CoilModel computed = model;
  form.writes.clear();
  Clear(form);
  auto writes = Cleared();
  writes.emplace_back(Edit::Ready, kStatusReady);
  EXPECT_EQ(form.writes, writes);
  EXPECT_EQ(text(Edit::b1), before[FakeForm::Index(Edit::b1)]);
  EXPECT_EQ(model.N, computed.N);
}

}  // namespace
}  // namespace tolvex::test
