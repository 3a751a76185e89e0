#include "page_form.h"

#include "control_names.h"

namespace tolvex::web {

namespace {

// Screen readers do not announce a changed value of an edit field; a live
// region beside the status line repeats its text for them.
constexpr const char* kStatusAnnouncerId = "eReadyAnnouncer";

}  // namespace

emscripten::val Element(const std::string& id) {
  return emscripten::val::global("document").call<emscripten::val>("getElementById", id);
}

PageForm::PageForm()
    : statusAnnouncer_(Element(kStatusAnnouncerId)), currentSource_(Element("rbI")) {
  fields_.reserve(kEditCount);
  for (int i = 0; i < kEditCount; ++i)
    fields_.push_back(Element(names::EditName(static_cast<Edit>(i))));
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

// A radio button's caption is the label the generator put beside it.
void PageForm::SetCaption(const std::string& control, const std::string& text) {
  emscripten::val element = Element(control);
  if (element["type"].isString() && element["type"].as<std::string>() == "radio")
    element = Element(control + "Caption");
  element.set("textContent", text);
}

void PageForm::Check(const std::string& control) { Element(control).set("checked", true); }

}  // namespace tolvex::web
