#pragma once

#include <array>

// The wire materials and packing factors the window offers. Each value
// stands here once: the radio buttons and the preset labels take their
// captions from it, and the fields their texts, so changing a preset is one
// edit. Numbers are written with "." and put into a field in the notation of
// the user's decimal separator, in fields and captions alike.
namespace tolvex::presets {

struct Material {
  const char* name;         // the radio button, and the start of each label
  const char* resistivity;  // ohm metre
  const char* density;      // kilogram per cubic metre
};

// In the order of the radio buttons rbCu, rbAl, rbFe.
inline constexpr std::array<Material, 3> kMaterials{{
    {"Медь (Cu)", "1.67E-8", "8700"},
    {"Алюминий (Al)", "2.69E-8", "2300"},
    {"Железо (Fe)", "9.71E-8", "8300"},
}};

// The label reads "<winding> <lowest> ... <highest>".
struct PackingFactor {
  const char* winding;  // the kind of winding
  const char* lowest;   // the range it spans
  const char* highest;
  const char* value;  // the text it writes for Lambda
};

// In the order of the labels lLambda01 to lLambda03.
inline constexpr std::array<PackingFactor, 3> kPackingFactors{{
    {"Намотка внавал", "0.5", "0.6", "0.55"},
    {"Намотка виток к витку", "0.6", "0.7", "0.65"},
    {"Намотка шиной", "0.7", "0.8", "0.75"},
}};

}  // namespace tolvex::presets
