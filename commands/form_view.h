#pragma once

#include <string>

#include "coil_model.h"

namespace tolvex {

// The edit fields the commands read and write, in the window's own terms.
// The commands know the window only through FormView, so they run the same
// against the real window and against a plain record of texts.
enum class Edit {
  // Inputs, in the order "Расчет" reads them (b1 is shown, never read).
  a1,
  a2,
  b1,
  b2,
  H,
  D,
  Lambda,
  Roe,
  Ro,
  Source1,
  x,
  y,
  z,
  // Read-outs, in the order "Расчет" writes them.
  N,
  R,
  Source2,
  j,
  jcond,
  P,
  B0,
  K0,
  Bx,
  By,
  Bz,
  Bmod,
  Fi0,
  m,
  // The status line.
  Ready,
};
inline constexpr int kEditCount = static_cast<int>(Edit::Ready) + 1;

// Whether "Расчет" reads the edit box rather than writes it.
constexpr bool IsInput(Edit edit) { return edit <= Edit::z; }

class FormView {
 public:
  virtual ~FormView() = default;
  // Texts are UTF-8.
  virtual std::string Text(Edit field) const = 0;
  virtual void SetText(Edit field, const std::string& text) = 0;
  // Which supply quantity the source switch says is given.
  virtual SourceKind Source() const = 0;
};

}  // namespace tolvex
