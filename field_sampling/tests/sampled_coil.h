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

}  // namespace tolvex::test
