#pragma once

// The inputs' start texts, free of Qt, for front ends that do not show the
// window but must start where it starts.

#include <string>

#include "coil_model.h"
#include "form_view.h"
#include "local_notation.h"
#include "presets.h"
#include "window_start.h"

namespace tolvex {

// The text `field` holds when the window opens, in the notation of the
// current decimal separator, as the window writes it: the form's text, or
// for Roe and Ro the checked material's preset.
inline std::string StartText(Edit field) {
  const presets::Material& material = presets::kMaterials[window_start::kMaterial];
  if (field == Edit::Roe) return InLocalNotation(material.resistivity);
  if (field == Edit::Ro) return InLocalNotation(material.density);
  for (const auto& [input, text] : window_start::kFormTexts) {
    if (input == field) return InLocalNotation(text);
  }
  return std::string();
}

inline constexpr SourceKind kStartSource =
    window_start::kVoltageSource ? SourceKind::VoltageSource : SourceKind::CurrentSource;

}  // namespace tolvex
