#pragma once

// The template body of IntegrateOnPanels; included by gauss_kronrod.h only.

#include <algorithm>
#include <array>

namespace tolvex::winding {

namespace gauss_kronrod {

// The 7-point Kronrod nodes on [-1, 1], largest first, and their weights;
// the node of odd index and the centre are the nodes of the 3-point Gauss
// rule, whose weights (5/9 and 8/9) follow.
inline constexpr int kPairs = 3;
inline constexpr std::array<long double, kPairs + 1> kNodes = {
    0.9604912687080202834235070925776L, 0.7745966692414833770358530799564L,
    0.4342437493468025580020715028684L, 0.0L};
inline constexpr std::array<long double, kPairs + 1> kKronrodWeights = {
    0.1046562260264672651938238571246L, 0.2684880898683334407285692972302L,
    0.4013974147759622229050518186184L, 0.4509165386584741423451091740862L};
inline constexpr std::array<long double, 2> kGaussWeights = {5.0L / 9, 8.0L / 9};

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
  Vector3 kronrod = Ext(kKronrodWeights[kPairs]) * centre;
  Vector3 gauss = Ext(kGaussWeights[1]) * centre;
  for (int i = 0; i < kPairs; ++i) {
    const Ext offset = half * Ext(kNodes[i]);
    const Vector3 pair = f(middle - offset) + f(middle + offset);
    kronrod = kronrod + Ext(kKronrodWeights[i]) * pair;
    if (i == 1) gauss = gauss + Ext(kGaussWeights[0]) * pair;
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
