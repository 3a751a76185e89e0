// Drives "Расчет" from arbitrary field texts through the checks, the
// computation, the field functions and the display rules. Every outcome must
// be one the window knows: a status text with a full set of read-outs, a
// check message with the results emptied, or one of the four errors with
// its exact message.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "../tests/fake_form.h"
#include "arithmetic_mode.h"
#include "coil.h"
#include "commands.h"
#include "errors.h"
#include "number_text.h"

using tolvex::Edit;

namespace {

constexpr Edit kInputs[] = {Edit::a1,      Edit::a2,     Edit::b2,  Edit::H,
                             Edit::D,       Edit::Lambda, Edit::Roe, Edit::Ro,
                             Edit::Source1, Edit::x,      Edit::y,   Edit::z};
constexpr Edit kResults[] = {Edit::N,  Edit::R,    Edit::Source2, Edit::j,  Edit::jcond,
                              Edit::P,  Edit::B0,   Edit::K0,      Edit::Bx, Edit::By,
                              Edit::Bz, Edit::Bmod, Edit::Fi0,     Edit::m};

void Require(bool ok) {
  if (!ok) __builtin_trap();
}

bool IsCheckMessage(const std::string& text) {
  static const std::set<std::string> messages = {
      "Введите a1 > 0",     "Введите a2 > a1",         "Введите b2 > a2 - a1", "Введите H > 0",
      "Введите D > 0",      "Введите D < (a2 - a1)/2", "Введите D < H",        "Введите Lambda > 0",
      "Введите Lambda < 1", "Введите Roe > 0",         "Введите Ro > 0"};
  return messages.count(text) == 1;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
  return text;
}

// A read-out is either a plain "0" or a figure of at most 12 characters.
bool IsReadOut(const std::string& text) { return !text.empty() && text.size() <= 12; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tolvex::SetArithmeticMode();
  if (size == 0) return 0;
  tolvex::test::FakeForm form;
  form.source =
      (data[0] & 1) ? tolvex::SourceKind::CurrentSource : tolvex::SourceKind::VoltageSource;
  tolvex::LoadDecimalMarkFrom((data[0] & 2) ? "," : ".");
  // The rest: the twelve input texts, separated by NUL bytes; missing ones
  // keep the window's defaults.
  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  for (const Edit field : kInputs) {
    if (rest.empty()) break;
    const std::size_t end = rest.find('\0');
    form.SetText(field, std::string(rest.substr(0, end)));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  const tolvex::test::FakeForm before = form;
  tolvex::CoilModel model;

  try {
    tolvex::Calculate(form, model);
  } catch (const tolvex::EConvertError& e) {
    // Names one of the input texts, trimmed; nothing on the form changed.
    bool named = false;
    for (const Edit field : kInputs) {
      const std::string expected =
          "'" + std::string(Trimmed(before.Text(field))) + "' is not a valid floating point value";
      named = named || expected == e.what();
    }
    Require(named);
    Require(form.texts == before.texts);
    return 0;
  } catch (const tolvex::EMathError& e) {
    const std::string message = e.what();
    Require(message == "Invalid floating point operation" ||
            message == "Floating point division by zero" || message == "Floating point overflow");
    Require(form.Text(Edit::Ready) == tolvex::kStatusWait);
    tolvex::ResetArithmeticState();
    return 0;
  }

  const std::string status = form.Text(Edit::Ready);
  if (status == tolvex::kStatusReady) {
    for (const Edit field : kResults) Require(IsReadOut(form.Text(field)));
    Require(IsReadOut(form.Text(Edit::b1)));
  } else {
    Require(IsCheckMessage(status));
    Require(tolvex::CheckInputs(model).value_or("") == status);
    for (const Edit field : kResults) Require(form.Text(field).empty());
    Require(form.Text(Edit::b1) == before.Text(Edit::b1));
  }
  return 0;
}
