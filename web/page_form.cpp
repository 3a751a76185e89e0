#include "page_form.h"

#include <array>

namespace tolvex::web {

namespace {

// In the order of Edit.
constexpr std::array<const char*, kEditCount> kFieldIds = {
    "ea1", "ea2", "eb1", "eb2", "eH",    "eD",       "eLambda", "eRoe",   "eRo", "eSource1",
    "ex",  "ey",  "ez",  "eN",  "eR",    "eSource2", "ej",      "ejcond", "eP",  "eB0",
    "eK0", "eBx", "eBy", "eBz", "eBmod", "eFi0",     "em",      "eReady"};

// Screen readers do not announce a changed value of an edit field; a live
// region beside the status line repeats its text for them.
constexpr const char* kStatusAnnouncerId = "eReadyAnnouncer";

}  // namespace

emscripten::val Element(const char* id) {
  return emscripten::val::global("document")
      .call<emscripten::val>("getElementById", std::string(id));
}

const char* FieldId(Edit field) { return kFieldIds[static_cast<std::size_t>(field)]; }

PageForm::PageForm()
    : statusAnnouncer_(Element(kStatusAnnouncerId)), currentSource_(Element("rbI")) {
  fields_.reserve(kFieldIds.size());
  for (const char* id : kFieldIds) fields_.push_back(Element(id));
}

std::string PageForm::Text(Edit field) const {
  return fields_[static_cast<std::size_t>(field)]["value"].as<std::string>();
}

void PageForm::SetText(Edit field, const std::string& text) {
  fields_[static_cast<std::size_t>(field)].set("value", text);
  if (field == Edit::Ready) statusAnnouncer_.set("textContent", text);
}

SourceKind PageForm::Source() const {
  return currentSource_["checked"].as<bool>() ? SourceKind::CurrentSource
                                              : SourceKind::VoltageSource;
}

}  // namespace tolvex::web
