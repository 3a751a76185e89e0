#pragma once

#include <array>
#include <string>

#include "coil_model.h"
#include "form_controls.h"

// The captions the program writes at run time rather than the form.
namespace tolvex::captions {

// The captions of the given and the derived supply quantity for a source.
struct SupplyCaptions {
  const char* given;
  const char* derived;
};
SupplyCaptions ForSource(SourceKind source);

// The preset labels: "<material> <resistivity>", "<material> <density>",
// "<winding> <lowest> ... <highest>".
NumberCaption Resistivity(std::size_t material);
NumberCaption Density(std::size_t material);
NumberCaption PackingFactor(std::size_t preset);

// A line of the maker's contact data, and what a click on it writes to the
// status line (null: the line does not answer clicks).
struct ContactLine {
  const char* label;
  std::string caption;
  const char* clickText;
};
const std::array<ContactLine, 6>& ContactLines();

}  // namespace tolvex::captions
