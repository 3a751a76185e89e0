#include "commands.h"

#include <array>

#include "coil.h"
#include "number_text.h"
#include "turn_field.h"

namespace tolvex {

namespace {

constexpr std::array kResults = {Field::N,  Field::R,    Field::Source2, Field::j,  Field::jcond,
                                 Field::P,  Field::B0,   Field::K0,      Field::Bx, Field::By,
                                 Field::Bz, Field::Bmod, Field::Fi0,     Field::m};

long double Read(const FormView& form, Field field) { return ParseNumber(form.Text(field)); }

// The thresholds below which a read-out shows as "0", 1E-6 and 1E-4 to the
// nearest extended value, in hexadecimal so that no compiler rounds them to
// a wider long double first.
constexpr long double kNegligibleShare = 0x8637BD05AF6C69B6p-83L;  // 1E-6
constexpr long double kNegligibleAngle = 0xD1B71758E219652Cp-77L;  // 1E-4

// A component that is a negligible share of the modulus, or any component
// where there is no field at all, shows as a plain zero rather than as
// rounding noise.
std::string ComponentText(long double component, long double modulus) {
  if (modulus == 0) return "0";
  if (Abs(Ext(component) / modulus) <= kNegligibleShare) return "0";
  return FormatResult(component);
}

std::string AngleText(long double degrees) {
  if (Abs(degrees) <= kNegligibleAngle) return "0";
  return FormatResult(degrees);
}

// The densities live in A/m^2 in the model; the window shows A/mm^2.
long double PerSquareMillimetre(long double per_square_metre) {
  return (Ext(per_square_metre) / 1000000).value();
}

}  // namespace

void Calculate(FormView& form, CoilModel& model) {
  const SourceKind source = form.Source();
  model.a1 = Read(form, Field::a1);
  model.a2 = Read(form, Field::a2);
  model.b2 = Read(form, Field::b2);
  model.H = Read(form, Field::H);
  model.D = Read(form, Field::D);
  model.Lambda = Read(form, Field::Lambda);
  model.Roe = Read(form, Field::Roe);
  model.Ro = Read(form, Field::Ro);
  if (source == SourceKind::VoltageSource) {
    model.U = Read(form, Field::Source1);
  } else {
    model.I = Read(form, Field::Source1);
  }
  model.x = Read(form, Field::x);
  model.y = Read(form, Field::y);
  model.z = Read(form, Field::z);

  if (const auto failure = CheckInputs(model)) {
    form.SetText(Field::Ready, *failure);
    ClearResults(form);
    return;
  }

  // "Ждите ..." goes up before the computation and once more after it. The
  // second write changes no text on the screen; it stays so that the
  // command's sequence of writes is the one it has always made, which the
  // tests pin with a form that records every write.
  form.SetText(Field::Ready, kStatusWait);
  ComputeCoil(model, source);
  form.SetText(Field::Ready, kStatusWait);

  const CoilModel& c = model;
  form.SetText(Field::b1, FormatResult(c.b1));
  form.SetText(Field::N, FormatResult(c.N));
  form.SetText(Field::R, FormatResult(c.R));
  form.SetText(Field::Source2, FormatResult(source == SourceKind::VoltageSource ? c.I : c.U));
  form.SetText(Field::j, FormatResult(PerSquareMillimetre(c.j)));
  form.SetText(Field::jcond, FormatResult(PerSquareMillimetre(c.jcond)));
  form.SetText(Field::P, FormatResult(c.P));
  form.SetText(Field::B0, FormatResult(c.B0));
  form.SetText(Field::K0, FormatResult(c.K0));
  // The field functions are pure: the components evaluated once serve the
  // three component rules, the modulus and the angle with the very bits that
  // evaluating them per read-out gives, and any fault in them or in the
  // modulus still stops the command before the first of them is written.
  const FieldComponents b = CalcComponents(c, c.x, c.y, c.z, c.I);
  const long double bmod = ModulusOf(b);
  form.SetText(Field::Bx, ComponentText(b.Bx, bmod));
  form.SetText(Field::By, ComponentText(b.By, bmod));
  form.SetText(Field::Bz, ComponentText(b.Bz, bmod));
  form.SetText(Field::Bmod, FormatResult(bmod));
  form.SetText(Field::Fi0, AngleText(AngleOf(b)));
  form.SetText(Field::m, FormatResult(c.m));
  form.SetText(Field::Ready, kStatusReady);
}

std::array<ReadOutValue, kReadOutCount> ReadOutValues(const CoilModel& c, SourceKind source) {
  const FieldComponents b = CalcComponents(c, c.x, c.y, c.z, c.I);
  return {{
      {Field::b1, c.b1},
      {Field::N, c.N},
      {Field::R, c.R},
      {Field::Source2, source == SourceKind::VoltageSource ? c.I : c.U},
      {Field::j, PerSquareMillimetre(c.j)},
      {Field::jcond, PerSquareMillimetre(c.jcond)},
      {Field::P, c.P},
      {Field::B0, c.B0},
      {Field::K0, c.K0},
      {Field::Bx, b.Bx},
      {Field::By, b.By},
      {Field::Bz, b.Bz},
      {Field::Bmod, ModulusOf(b)},
      {Field::Fi0, AngleOf(b)},
      {Field::m, c.m},
  }};
}

void ClearResults(FormView& form) {
  for (const Field field : kResults) form.SetText(field, std::string());
}

void Clear(FormView& form) {
  ClearResults(form);
  form.SetText(Field::Ready, kStatusReady);
}

}  // namespace tolvex
