#include "form_commands.h"

#include "captions.h"
#include "control_names.h"
#include "presets.h"
#include "window_start.h"

namespace tolvex {

void ShowContactData(FormControls& form) {
  for (const captions::ContactLine& line : captions::ContactLines())
    form.SetCaption(line.label, line.caption);
}

void ShowPresets(FormControls& form) {
  for (std::size_t i = 0; i < presets::kMaterials.size(); ++i) {
    form.SetCaption(names::kMaterialButtons[i], presets::kMaterials[i].name);
    form.SetNumberCaption(names::kResistivityLabels[i], captions::Resistivity(i));
    form.SetNumberCaption(names::kDensityLabels[i], captions::Density(i));
  }
  // Written as the edit boxes take numbers, so that typing what a caption
  // shows is accepted.
  for (std::size_t i = 0; i < presets::kPackingFactors.size(); ++i)
    form.SetNumberCaption(names::kPackingLabels[i], captions::PackingFactor(i));
}

// The hole width is shown, never read: like the read-outs it is written
// once and keeps its notation when the decimal mark changes. The material's
// two come from its preset.
void WriteStartTexts(FormControls& form) {
  for (const auto& [edit, text] : window_start::kFormTexts) {
    if (edit == Edit::Roe || edit == Edit::Ro) continue;
    if (edit == Edit::b1) {
      form.SetText(edit, InLocalNotation(text));
    } else {
      form.WriteOwnNumber(edit, text);
    }
  }
  WriteMaterial(form, window_start::kMaterial);
}

void WriteMaterial(FormControls& form, std::size_t material) {
  form.WriteOwnNumber(Edit::Roe, presets::kMaterials.at(material).resistivity);
  form.WriteOwnNumber(Edit::Ro, presets::kMaterials.at(material).density);
}

void SelectMaterial(FormControls& form, std::size_t material) {
  form.Check(names::kMaterialButtons.at(material));
  WriteMaterial(form, material);
}

void WritePackingFactor(FormControls& form, std::size_t preset) {
  form.WriteOwnNumber(Edit::Lambda, presets::kPackingFactors.at(preset).value);
}

void ShowSupplyCaptions(FormControls& form, SourceKind source) {
  const captions::SupplyCaptions shown = captions::ForSource(source);
  form.SetCaption(names::kGivenSupplyLabel, shown.given);
  form.SetCaption(names::kDerivedSupplyLabel, shown.derived);
}

void ClickContact(FormControls& form, std::string_view label) {
  for (const captions::ContactLine& line : captions::ContactLines()) {
    if (line.label == label && line.clickText != nullptr) form.SetText(Edit::Ready, line.clickText);
  }
}

}  // namespace tolvex
