#pragma once

#include <cstddef>
#include <string_view>

#include "coil_model.h"
#include "form_controls.h"

// The small commands of the form beside "Расчет" and "Очистить": the preset
// labels, the material and source switches and the contact lines, and what
// a front end writes when it opens. Each front end binds its controls to
// these.
namespace tolvex {

// The captions, presets and start texts a front end fills in on opening, in
// the notation of the current decimal mark (the form holds them with ".").
void ShowContactData(FormControls& form);
void ShowPresets(FormControls& form);
void WriteStartTexts(FormControls& form);

// A material button became checked: its resistivity and density.
void WriteMaterial(FormControls& form, std::size_t material);
// A material's label: checks its button and writes its texts even when it
// was checked already, so a click puts back texts the user changed.
void SelectMaterial(FormControls& form, std::size_t material);
// A packing factor's label.
void WritePackingFactor(FormControls& form, std::size_t preset);
// A source button became checked.
void ShowSupplyCaptions(FormControls& form, SourceKind source);
// A click on a contact line (lC01 ...); lines that answer none are ignored.
void ClickContact(FormControls& form, std::string_view label);

}  // namespace tolvex
