#pragma once

// The template body of IntegrateOnPanels; included by gauss_kronrod.h only.

#include <algorithm>
#include <array>

namespace tolvex::winding {

namespace gauss_kronrod {

// The 15-point Kronrod nodes on [-1, 1], largest first, and their weights;
// every other node (odd index) is a node of the 7-point Gauss rule, whose
// weights follow.
inline constexpr std::array<long double, 8> kNodes = {
    0.991455371120812639206854697526329L, 0.949107912342758524526189684047851L,
    0.864864423359769072789712788640926L, 0.741531185599394439863864773280788L,
    0.586087235467691130294144845693013L, 0.405845151377397166906606412076961L,
    0.207784955007898467600689403773245L, 0.0L};
inline constexpr std::array<long double, 8> kKronrodWeights = {
    0.022935322010529224963732008058970L, 0.063092092629978553290700663189204L,
    0.104790010322250183839876322541518L, 0.140653259715525918745189590510238L,
    0.169004726639267902826583426598550L, 0.190350578064785409913256402421014L,
    0.204432940075298892414161999234649L, 0.209482141084727828012999174891714L};
inline constexpr std::array<long double, 4> kGaussWeights = {
    0.129484966168869693270611432679082L, 0.279705391489276667901467771423780L,
    0.381830050505118944950369775488975L, 0.417959183673469387755102040816327L};

struct Panel {
  Ext from, to;
  Vector3 value;  // the Kronrod sum
  Ext error;      // its distance from the Gauss sum
};

template <class Function>
Panel Apply(const Function& f, Ext from, Ext to) {
  const Ext half = (to - from) / 2;
  const Ext middle = from + half;
  const Vector3 centre = f(middle);
  Vector3 kronrod = Ext(kKronrodWeights[7]) * centre;
  Vector3 gauss = Ext(kGaussWeights[3]) * centre;
  for (int i = 0; i < 7; ++i) {
    const Ext offset = half * Ext(kNodes[i]);
    const Vector3 pair = f(middle - offset) + f(middle + offset);
    kronrod = kronrod + Ext(kKronrodWeights[i]) * pair;
    if (i % 2 == 1) gauss = gauss + Ext(kGaussWeights[i / 2]) * pair;
  }
  return {from, to, half * kronrod, LargestComponent(half * (kronrod - gauss))};
}

// The panel's integral, halving it until its error is within
// `errorPerWidth` times its width.
template <class Function>
Vector3 Refine(const Function& f, const Panel& panel, Ext errorPerWidth, Ext smallestWidth) {
  const Ext width = panel.to - panel.from;
  if (panel.error <= errorPerWidth * width || width <= smallestWidth) return panel.value;
  const Ext middle = panel.from + (width / 2);
  const Panel left = Apply(f, panel.from, middle);
  const Panel right = Apply(f, middle, panel.to);
  return Refine(f, left, errorPerWidth, smallestWidth) +
         Refine(f, right, errorPerWidth, smallestWidth);
}

}  // namespace gauss_kronrod

template <class Function>
Vector3 IntegrateOnPanels(const Function& f, Ext from, Ext to, const std::vector<Ext>& breaks,
                          const QuadratureRule& rule) {
  std::vector<Ext> ends{from};
  for (const Ext b : breaks)
    if (b > from && b < to) ends.push_back(b);
  ends.push_back(to);
  std::sort(ends.begin(), ends.end(), [](Ext a, Ext b) { return a < b; });
  ends.erase(std::unique(ends.begin(), ends.end(), [](Ext a, Ext b) { return a == b; }),
             ends.end());

  std::vector<gauss_kronrod::Panel> panels;
  Vector3 estimate{0, 0, 0};
  for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
    panels.push_back(gauss_kronrod::Apply(f, ends[i], ends[i + 1]));
    estimate = estimate + panels.back().value;
  }
  const Ext length = to - from;
  const Ext errorPerWidth = (LargestComponent(estimate) * rule.relativeTolerance) / length;
  const Ext smallestWidth = length * rule.smallestWidthShare;
  Vector3 sum{0, 0, 0};
  for (const auto& panel : panels)
    sum = sum + gauss_kronrod::Refine(f, panel, errorPerWidth, smallestWidth);
  return sum;
}

}  // namespace tolvex::winding
