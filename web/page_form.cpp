#include "page_form.h"

#include "control_names.h"

namespace tolvex::web {

namespace {

constexpr const char* kStatusAnnouncerId = "eReadyAnnouncer";

}  // namespace

emscripten::val Element(const std::string& id) {
  return emscripten::val::global("document").call<emscripten::val>("getElementById", id);
}

emscripten::val StatusAnnouncer() { return Element(kStatusAnnouncerId); }

PageForm::PageForm() : statusAnnouncer_(StatusAnnouncer()), currentSource_(Element("rbI")) {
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

void SetCaptionOf(const std::string& id, const std::string& text) {
  emscripten::val element = Element(id);
  if (element.isNull()) return;
  if (element["type"].isString() && element["type"].as<std::string>() == "radio")
    element = Element(id + "Caption");
  element.set("textContent", text);
}

void PageForm::SetCaption(const std::string& control, const std::string& text) {
  SetCaptionOf(control, text);
}

void PageForm::Check(const std::string& control) { Element(control).set("checked", true); }

}  // namespace tolvex::web
