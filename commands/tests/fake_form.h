#pragma once

#include <array>
#include <string>

#include "form_view.h"

namespace tolvex::test {

// The window's fields as a plain record of texts, starting as the window
// does, for driving the commands without Qt.
class FakeForm : public FormView {
 public:
  FakeForm() {
    const std::pair<Field, const char*> defaults[] = {
        {Field::a1, "0.99"},    {Field::a2, "1.01"},
        {Field::b1, "0.99"},    {Field::b2, "1.01"},
        {Field::H, "0.03"},     {Field::D, "0.001"},
        {Field::Lambda, "0.6"}, {Field::Roe, "1.67E-8"},
        {Field::Ro, "8700"},    {Field::Source1, "1"},
        {Field::x, "0"},        {Field::y, "0"},
        {Field::z, "0"},        {Field::Ready, "Готов ..."},
    };
    for (const auto& [field, text] : defaults) texts[Index(field)] = text;
  }

  std::string Text(Field field) const override { return texts[Index(field)]; }
  void SetText(Field field, const std::string& text) override { texts[Index(field)] = text; }
  SourceKind Source() const override { return source; }

  static std::size_t Index(Field field) { return static_cast<std::size_t>(field); }

  std::array<std::string, kFieldCount> texts{};
  SourceKind source = SourceKind::VoltageSource;
};

}  // namespace tolvex::test
