#pragma once

#include <vector>

#include "turn_sheet.h"

namespace tolvex::winding {

// The integral of a vector function over [from, to], by the 7-point
// Gauss-Kronrod rule on panels, each halved until the difference between its
// Kronrod and its 3-point Gauss sum, which overstates the Kronrod sum's own
// error by orders, is within the share of the tolerance that its width
// carries. The short rule because the function is costly (eight arctangents
// and two logarithms a call) and mostly smooth: seven calls settle a panel
// far from the copper. `breaks` are the points inside where the function jumps or has
// a kink: panels start and end there, so that no panel straddles one.
//
// The tolerance is relative to the size of the whole integral, as a first
// pass over the initial panels estimates it.
struct QuadratureRule {
  Ext relativeTolerance;
  Ext smallestWidthShare;  // of to - from; a panel this narrow is not halved
};

template <class Function>
Vector3 IntegrateOnPanels(const Function& f, Ext from, Ext to, const std::vector<Ext>& breaks,
                          const QuadratureRule& rule);

}  // namespace tolvex::winding

#include "gauss_kronrod_impl.h"
