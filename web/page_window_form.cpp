#include "page_window_form.h"

#include "control_names.h"
#include "page_form.h"

namespace tolvex::web {

namespace {

// As on the main window, a live region repeats the status line's text,
// whose changes screen readers would not announce.
constexpr const char* kStatusAnnouncerId = "eReadyAnnouncer";

}  // namespace

PageWindowForm::PageWindowForm(const std::string& window, const FormView& coil)
    : FieldWindowForm(coil), prefix_(window + "-"), statusAnnouncer_(Element(kStatusAnnouncerId)) {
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

// A radio button's caption is the label the generator put beside it.
void PageWindowForm::SetCaption(const std::string& control, const std::string& text) {
  emscripten::val element = Control(control);
  if (element.isNull()) return;
  if (element["type"].isString() && element["type"].as<std::string>() == "radio")
    element = Control(control + "Caption");
  element.set("textContent", text);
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
