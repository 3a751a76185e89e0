// What the page's script needs to offer the other windows as the desktop
// does: their menu entries and shortcuts, in order, and the controls whose
// menus offer them.
#include <emscripten/bind.h>

#include <string>

#include "control_names.h"
#include "window_entries.h"

namespace tolvex::web {

namespace {

emscripten::val WindowEntries() {
  emscripten::val entries = emscripten::val::array();
  for (const WindowEntry& e : kWindowEntries) {
    emscripten::val entry = emscripten::val::object();
    entry.set("window", std::string(e.window));
    entry.set("entry", std::string(e.entry));
    entry.set("key", std::string(1, e.key));
    entries.call<void>("push", entry);
  }
  return entries;
}

// The main window's read-outs: what "Расчет" writes, but the status line.
emscripten::val ReadOutControls() {
  emscripten::val controls = emscripten::val::array();
  for (int i = 0; i < kEditCount; ++i) {
    const auto edit = static_cast<Edit>(i);
    if (!IsInput(edit) && edit != Edit::Ready)
      controls.call<void>("push", std::string(names::EditName(edit)));
  }
  return controls;
}

}  // namespace

EMSCRIPTEN_BINDINGS(tolvex_window_entries) {
  emscripten::function("windowEntries", &WindowEntries);
  emscripten::function("readOutControls", &ReadOutControls);
}

}  // namespace tolvex::web
