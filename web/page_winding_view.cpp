#include "page_winding_view.h"

#include "page_form.h"

namespace tolvex::web {

PageWindingView::PageWindingView(const std::string& window)
    : prefix_(window + "-"),
      currentSource_(Control(kWindingCurrentButton)),
      statusAnnouncer_(StatusAnnouncer()) {
  edits_.reserve(kWindingEditCount);
  for (int i = 0; i < kWindingEditCount; ++i)
    edits_.push_back(Control(WindingEditName(static_cast<WindingEdit>(i))));
}

emscripten::val PageWindingView::Control(const std::string& control) const {
  return Element(prefix_ + control);
}

std::string PageWindingView::Text(WindingEdit edit) const {
  return edits_[static_cast<std::size_t>(edit)]["value"].as<std::string>();
}

void PageWindingView::SetText(WindingEdit edit, const std::string& text) {
  edits_[static_cast<std::size_t>(edit)].set("value", text);
  if (edit == WindingEdit::Ready) statusAnnouncer_.set("textContent", text);
}

SourceKind PageWindingView::Source() const {
  return currentSource_["checked"].as<bool>() ? SourceKind::CurrentSource
                                              : SourceKind::VoltageSource;
}

void PageWindingView::SetCaption(const std::string& control, const std::string& text) {
  SetCaptionOf(prefix_ + control, text);
}

void PageWindingView::Check(const std::string& control) { Control(control).set("checked", true); }

}  // namespace tolvex::web
