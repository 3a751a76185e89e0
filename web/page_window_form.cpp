#include "page_window_form.h"

#include "control_names.h"
#include "page_form.h"

namespace tolvex::web {

PageWindowForm::PageWindowForm(const std::string& window, const FormView& coil)
    : FieldWindowForm(coil), prefix_(window + "-"), statusAnnouncer_(StatusAnnouncer()) {
  edits_.reserve(kEditCount);
  for (int i = 0; i < kEditCount; ++i)
    edits_.push_back(Control(names::EditName(static_cast<Edit>(i))));
}

emscripten::val PageWindowForm::Control(const std::string& control) const {
  return Element(prefix_ + control);
}

bool PageWindowForm::Shows(Edit edit) const {
  return !edits_[static_cast<std::size_t>(edit)].isNull();
}

std::string PageWindowForm::OwnText(Edit edit) const {
  return edits_[static_cast<std::size_t>(edit)]["value"].as<std::string>();
}

void PageWindowForm::SetOwnText(Edit edit, const std::string& text) {
  edits_[static_cast<std::size_t>(edit)].set("value", text);
  if (edit == Edit::Ready) statusAnnouncer_.set("textContent", text);
}

SourceKind PageWindowForm::Source() const {
  const emscripten::val current = Control("rbI");
  return !current.isNull() && current["checked"].as<bool>() ? SourceKind::CurrentSource
                                                            : SourceKind::VoltageSource;
}

void PageWindowForm::SetCaption(const std::string& control, const std::string& text) {
  SetCaptionOf(prefix_ + control, text);
}

void PageWindowForm::SetWindingReadOut(const char* control, const std::string& text) {
  emscripten::val element = Control(control);
  if (!element.isNull()) element.set("value", text);
}

void PageWindowForm::Check(const std::string& control) {
  emscripten::val element = Control(control);
  if (!element.isNull()) element.set("checked", true);
}

}  // namespace tolvex::web
