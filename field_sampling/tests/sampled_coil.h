#pragma once

#include "coil.h"
#include "default_coil.h"

namespace tolvex::test {

// The window's default coil as "Расчет" leaves it: N, aAvg, bAvg and I set.
inline CoilModel ComputedDefaultCoil(SourceKind source = SourceKind::VoltageSource) {
  CoilModel model = DefaultInputs();
  if (source == SourceKind::CurrentSource) model.I = 2;
  ComputeCoil(model, source);
  return model;
}

// A short, thick winding, where its field and the thin turn's part: a1 =
// 0.04, a2 = 0.06, b2 = 0.04, H = 0.03 m, the rest as the window starts.
inline CoilModel ComputedCompactCoil() {
  CoilModel model = DefaultInputs();
  model.a1 = 0.04L;
  model.a2 = 0.06L;
  model.b2 = 0.04L;
  model.H = 0.03L;
  ComputeCoil(model, SourceKind::VoltageSource);
  return model;
}

}  // namespace tolvex::test
