#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "arithmetic_mode.h"
#include "coil.h"
#include "errors.h"
#include "extended.h"
#include "extended_format.h"
#include "extended_literal.h"
#include "form_view.h"
#include "number_text.h"
#include "turn_field.h"

namespace tolvex::test {

// What "Расчет" must leave behind, worked out field by field from the
// command's contract rather than by calling it: each read-out from the one
// field function that defines it (CalcBx, CalcBy, ... one by one, where the
// command evaluates the components once and shares them), and the two "0"
// rules written out again with steps of the extended format and the
// thresholds as the extended values nearest to their decimals. A check failure,
// a text that is no number or an arithmetic fault each stops the writing
// exactly where the contract says.
struct CalculateOutcome {
  CoilModel model;
  // The text of each field afterwards; nothing where the command must not
  // write.
  std::array<std::optional<std::string>, kEditCount> written;
  // The message of the error the command must throw, if any.
  std::optional<std::string> error;

  std::optional<std::string>& operator[](Edit field) {
    return written[static_cast<std::size_t>(field)];
  }
};

// The input fields, in the order the command reads them.
inline constexpr Edit kInputFields[] = {Edit::a1,      Edit::a2,     Edit::b2,  Edit::H,
                                         Edit::D,       Edit::Lambda, Edit::Roe, Edit::Ro,
                                         Edit::Source1, Edit::x,      Edit::y,   Edit::z};

// The name of the first quantity whose bits differ between two models, or
// nullptr where every bit agrees. Compared through the format's fields, as a
// long double's bytes are laid out differently where it is binary128.
inline const char* FirstDifferingQuantity(const CoilModel& a, const CoilModel& b) {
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
    if (!(FieldsOf(a.*q) == FieldsOf(b.*q))) return name;
  return nullptr;
}

inline constexpr const char* kOracleReady = "Готов ...";
inline constexpr const char* kOracleWait = "Ждите ...";

// The component shows as zero where there is no field at all, or where it
// is at most a millionth of the modulus.
inline std::string ExpectedComponentText(long double component, long double modulus) {
  if (modulus == 0) return "0";
  const long double share = (Ext(component) / Ext(modulus)).value();
  return (share < 0 ? -share : share) <= 1E-6_ext ? "0" : FormatResult(component);
}

// The angle shows as zero up to a ten-thousandth of a degree.
inline std::string ExpectedAngleText(long double degrees) {
  return (degrees < 0 ? -degrees : degrees) <= 1E-4_ext ? "0" : FormatResult(degrees);
}

// texts: the fields as they are before the command (indexed by Edit).
inline CalculateOutcome ExpectedCalculate(const std::array<std::string, kEditCount>& texts,
                                          SourceKind source, const CoilModel& before) {
  CalculateOutcome out{before, {}, std::nullopt};
  CoilModel& m = out.model;
  const auto text = [&texts](Edit f) { return texts[static_cast<std::size_t>(f)]; };
  const bool voltage = source == SourceKind::VoltageSource;

  // The inputs, each stored as soon as it is read.
  const std::pair<Edit, long double CoilModel::*> inputs[] = {
      {Edit::a1, &CoilModel::a1},
      {Edit::a2, &CoilModel::a2},
      {Edit::b2, &CoilModel::b2},
      {Edit::H, &CoilModel::H},
      {Edit::D, &CoilModel::D},
      {Edit::Lambda, &CoilModel::Lambda},
      {Edit::Roe, &CoilModel::Roe},
      {Edit::Ro, &CoilModel::Ro},
      {Edit::Source1, voltage ? &CoilModel::U : &CoilModel::I},
      {Edit::x, &CoilModel::x},
      {Edit::y, &CoilModel::y},
      {Edit::z, &CoilModel::z},
  };
  try {
    for (const auto& [field, quantity] : inputs) m.*quantity = ParseNumber(text(field));
    if (const auto failure = CheckInputs(m)) {
      out[Edit::Ready] = *failure;
      for (int f = static_cast<int>(Edit::N); f < static_cast<int>(Edit::Ready); ++f)
        out.written[static_cast<std::size_t>(f)] = std::string();
      return out;
    }
    out[Edit::Ready] = kOracleWait;
    ComputeCoil(m, source);

    out[Edit::b1] = FormatResult(m.b1);
    out[Edit::N] = FormatResult(m.N);
    out[Edit::R] = FormatResult(m.R);
    out[Edit::Source2] = FormatResult(voltage ? m.I : m.U);
    out[Edit::j] = FormatResult(m.j / 1000000);
    out[Edit::jcond] = FormatResult(m.jcond / 1000000);
    out[Edit::P] = FormatResult(m.P);
    out[Edit::B0] = FormatResult(m.B0);
    out[Edit::K0] = FormatResult(m.K0);
    const long double x = m.x, y = m.y, z = m.z, I = m.I;
    const long double bx = CalcBx(m, x, y, z, I);
    out[Edit::Bx] = ExpectedComponentText(bx, CalcBmod(m, x, y, z, I));
    const long double by = CalcBy(m, x, y, z, I);
    out[Edit::By] = ExpectedComponentText(by, CalcBmod(m, x, y, z, I));
    const long double bz = CalcBz(m, x, y, z, I);
    out[Edit::Bz] = ExpectedComponentText(bz, CalcBmod(m, x, y, z, I));
    out[Edit::Bmod] = FormatResult(CalcBmod(m, x, y, z, I));
    out[Edit::Fi0] = ExpectedAngleText(CalcFi(m, x, y, z));
    out[Edit::m] = FormatResult(m.m);
    out[Edit::Ready] = kOracleReady;
  } catch (const Error& e) {
    out.error = e.what();
    ResetArithmeticState();
  }
  return out;
}

}  // namespace tolvex::test
