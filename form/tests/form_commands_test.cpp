// The small commands every front end binds, against a record of the texts,
// captions and checks they leave, under either decimal mark.
#include "form_commands.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "decimal_mark.h"

namespace tolvex {
namespace {

class RecordingForm : public FormControls {
 public:
  std::string Text(Edit edit) const override { return texts[Index(edit)]; }
  void SetText(Edit edit, const std::string& text) override { texts[Index(edit)] = text; }
  SourceKind Source() const override { return SourceKind::VoltageSource; }
  void WriteOwnNumber(Edit edit, const std::string& text) override {
    FormControls::WriteOwnNumber(edit, text);
    ownNumbers[edit] = text;
  }
  void SetCaption(const std::string& control, const std::string& text) override {
    captions[control] = text;
  }
  void Check(const std::string& control) override { checked.push_back(control); }

  static std::size_t Index(Edit edit) { return static_cast<std::size_t>(edit); }

  std::array<std::string, kEditCount> texts{};
  std::map<Edit, std::string> ownNumbers;  // as written, with "."
  std::map<std::string, std::string> captions;
  std::vector<std::string> checked;
};

class FormCommandsTest : public ::testing::TestWithParam<char> {
 protected:
  void SetUp() override { LoadDecimalMarkFrom(std::string(1, GetParam())); }
  void TearDown() override { LoadDecimalMarkFrom("."); }
  // "0.55" in the notation of the mark under test.
  std::string Local(std::string text) const {
    for (char& c : text) {
      if (c == '.') c = GetParam();
    }
    return text;
  }
  RecordingForm form;
};

TEST_P(FormCommandsTest, SourceSwitchesTheSupplyCaptions) {
  ShowSupplyCaptions(form, SourceKind::CurrentSource);
  EXPECT_EQ(form.captions["lSource1"], "Ток I, А");
  EXPECT_EQ(form.captions["lSource2"], "Напряжение U, В");
  ShowSupplyCaptions(form, SourceKind::VoltageSource);
  EXPECT_EQ(form.captions["lSource1"], "Напряжение U, В");
  EXPECT_EQ(form.captions["lSource2"], "Ток I, А");
}

// Each label checks its own button and writes its own numbers, every time.
TEST_P(FormCommandsTest, MaterialLabelsCheckAndWriteTheirPreset) {
  const std::array<std::array<const char*, 3>, 3> cases{{
      {"rbCu", "1.67E-8", "8700"},
      {"rbAl", "2.69E-8", "2300"},
      {"rbFe", "9.71E-8", "8300"},
  }};
  for (std::size_t material = 0; material < cases.size(); ++material) {
    SCOPED_TRACE(cases[material][0]);
    form.checked.clear();
    SelectMaterial(form, material);
    SelectMaterial(form, material);
    EXPECT_EQ(form.checked, (std::vector<std::string>{cases[material][0], cases[material][0]}));
    EXPECT_EQ(form.Text(Edit::Roe), Local(cases[material][1]));
    EXPECT_EQ(form.Text(Edit::Ro), Local(cases[material][2]));
    EXPECT_EQ(form.ownNumbers[Edit::Roe], cases[material][1]);
  }
}

TEST_P(FormCommandsTest, PackingLabelsWriteTheirFactor) {
  const std::array<const char*, 3> factors = {"0.55", "0.65", "0.75"};
  for (std::size_t preset = 0; preset < factors.size(); ++preset) {
    WritePackingFactor(form, preset);
    EXPECT_EQ(form.Text(Edit::Lambda), Local(factors[preset]));
    EXPECT_EQ(form.ownNumbers[Edit::Lambda], factors[preset]);
  }
}

// A caption shows its numbers as the edit boxes take them.
TEST_P(FormCommandsTest, PresetCaptionsShowNumbersInTheUsersNotation) {
  ShowPresets(form);
  EXPECT_EQ(form.captions["rbAl"], "Алюминий (Al)");
  EXPECT_EQ(form.captions["lRoeAl"], "Алюминий (Al) " + Local("2.69E-8"));
  EXPECT_EQ(form.captions["lRoFe"], "Железо (Fe) 8300");
  EXPECT_EQ(form.captions["lLambda02"],
            "Намотка виток к витку " + Local("0.6") + " ... " + Local("0.7"));
  EXPECT_EQ(form.captions.size(), 12u);
}

TEST_P(FormCommandsTest, ContactLinesAnswerClicksWithTheirOwnText) {
  ShowContactData(form);
  ASSERT_EQ(form.captions.size(), 6u);
  const std::string email = form.captions["lC03"].substr(std::string("E-mail: ").size());
  const std::string site = form.captions["lC04"].substr(std::string("Сайт: ").size());
  const std::array<std::pair<const char*, std::string>, 4> cases{{
      {"lC01", "С уважением"},
      {"lC02", "before"},
      {"lC03", email},
      {"lC04", site},
  }};
  for (const auto& [label, status] : cases) {
    SCOPED_TRACE(label);
    form.SetText(Edit::Ready, "before");
    ClickContact(form, label);
    EXPECT_EQ(form.Text(Edit::Ready), status);
  }
}

// The hole width is shown only: it is not an own number that follows the
// mark. The material's numbers come from the checked material's preset.
TEST_P(FormCommandsTest, StartTextsAreTheFormsInTheUsersNotation) {
  WriteStartTexts(form);
  EXPECT_EQ(form.ownNumbers.count(Edit::b1), 0u);
  EXPECT_EQ(form.Text(Edit::b1), Local("0.99"));
  EXPECT_EQ(form.Text(Edit::D), Local("0.001"));
  EXPECT_EQ(form.Text(Edit::Roe), Local("1.67E-8"));
  EXPECT_EQ(form.Text(Edit::Ro), "8700");
  EXPECT_EQ(form.ownNumbers.size(), 12u);
}

INSTANTIATE_TEST_SUITE_P(Marks, FormCommandsTest, ::testing::Values('.', ','),
                         [](const auto& mark) { return mark.param == '.' ? "point" : "comma"; });

}  // namespace
}  // namespace tolvex
