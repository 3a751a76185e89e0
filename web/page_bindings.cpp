// What the page's script calls: the start-up and one entry per click
// binding of the window. Everything a command does to the texts happens here
// in C++, through the same commands as the desktop window's; the script
// only passes clicks on and shows the error box.
#include <emscripten/bind.h>

#include <functional>
#include <map>
#include <string>

#include "captions.h"
#include "commands.h"
#include "control_names.h"
#include "decimal_mark.h"
#include "form_commands.h"
#include "outcome.h"
#include "page_form.h"

namespace tolvex::web {

PageForm& MainForm() {
  static PageForm form;
  return form;
}

namespace {

// A page may only close a window a script opened; else "Выход" says so.
constexpr const char* kCloseTheTab = "Закройте вкладку браузера";

PageForm& Form() { return MainForm(); }

CoilModel& Model() {
  static CoilModel model;
  return model;
}

using Handler = std::function<std::string()>;

// A handler that cannot fail: it has no error box text.
Handler Quiet(std::function<void()> handler) {
  return [handler = std::move(handler)] {
    handler();
    return std::string();
  };
}

using Bindings = std::map<std::string, Handler>;

// The preset labels and buttons, and the contact lines that answer clicks,
// bound by the names the form gives them.
void BindPresetsAndContacts(Bindings& bindings) {
  for (std::size_t i = 0; i < names::kMaterialButtons.size(); ++i) {
    bindings[names::kMaterialButtons[i]] = Quiet([i] { WriteMaterial(Form(), i); });
    bindings[names::kResistivityLabels[i]] = Quiet([i] { SelectMaterial(Form(), i); });
    bindings[names::kDensityLabels[i]] = Quiet([i] { SelectMaterial(Form(), i); });
  }
  for (std::size_t i = 0; i < names::kPackingLabels.size(); ++i)
    bindings[names::kPackingLabels[i]] = Quiet([i] { WritePackingFactor(Form(), i); });
  for (const captions::ContactLine& line : captions::ContactLines()) {
    if (line.clickText == nullptr) continue;
    const std::string label = line.label;
    bindings[label] = Quiet([label] { ClickContact(Form(), label); });
  }
}

Bindings MakeBindings() {
  Bindings bindings = {
      {"bCalc",
       [] {
         const CalculateOutcome outcome = CalculateCatchingErrors(Form(), Model());
         return outcome.kind == CalculateOutcome::Kind::Error ? outcome.message : std::string();
       }},
      {"bClear", Quiet([] { Clear(Form()); })},
      {"bbExit", Quiet([] {
         Clear(Form());
         Form().SetText(Edit::Ready, kCloseTheTab);
       })},
      {"rbU", Quiet([] { ShowSupplyCaptions(Form(), SourceKind::VoltageSource); })},
      {"rbI", Quiet([] { ShowSupplyCaptions(Form(), SourceKind::CurrentSource); })},
  };
  BindPresetsAndContacts(bindings);
  return bindings;
}

// The click bindings of the window, by control; the radio buttons' run when
// they become checked. The text each gives back is that of an error box to
// show, empty for none.
const Bindings& AllBindings() {
  static const Bindings bindings = MakeBindings();
  return bindings;
}

// Fills in what the page's generator left to the program: the decimal mark
// from the browser's language, the contact data, the presets and the start
// texts in the local notation.
void Start(const std::string& decimal_separator) {
  LoadDecimalMarkFrom(decimal_separator);
  ShowContactData(Form());
  ShowPresets(Form());
  WriteStartTexts(Form());
}

std::string Click(const std::string& control) {
  const auto found = AllBindings().find(control);
  return found == AllBindings().end() ? std::string() : found->second();
}

emscripten::val BoundControls() {
  emscripten::val names = emscripten::val::array();
  for (const auto& [name, handler] : AllBindings()) names.call<void>("push", name);
  return names;
}

}  // namespace

EMSCRIPTEN_BINDINGS(tolvex_page) {
  emscripten::function("start", &Start);
  emscripten::function("click", &Click);
  emscripten::function("boundControls", &BoundControls);
}

}  // namespace tolvex::web
