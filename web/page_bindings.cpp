// What the page's script calls: the start-up and one entry per click
// binding of the window. Everything a command does to the texts happens here
// in C++, through the same commands as the desktop window's; the script
// only passes clicks on and shows the error box.
#include <emscripten/bind.h>

#include <array>
#include <functional>
#include <map>
#include <string>

#include "commands.h"
#include "contact_info.h"
#include "decimal_mark.h"
#include "local_notation.h"
#include "outcome.h"
#include "page_form.h"
#include "presets.h"

namespace tolvex::web {

namespace {

constexpr const char* kVoltageCaption = "Напряжение U, В";
constexpr const char* kCurrentCaption = "Ток I, А";
// A page may only close a window a script opened; else "Выход" says so.
constexpr const char* kCloseTheTab = "Закройте вкладку браузера";

constexpr std::array<const char*, 3> kMaterialButtons = {"rbCu", "rbAl", "rbFe"};

PageForm& Form() {
  static PageForm form;
  return form;
}

CoilModel& Model() {
  static CoilModel model;
  return model;
}

void SetCaption(const char* id, const std::string& caption) {
  Element(id).set("textContent", caption);
}

// A number of our own, written with ".", in the notation the conversions
// now read.
void WriteOwnNumber(Edit field, const char* text) { Form().SetText(field, InLocalNotation(text)); }

void WriteMaterial(std::size_t material) {
  WriteOwnNumber(Edit::Roe, presets::kMaterials[material].resistivity);
  WriteOwnNumber(Edit::Ro, presets::kMaterials[material].density);
}

// Checking a radio button from a script fires no change event, so the
// material's texts are written here in any case, as the label must.
void SelectMaterial(std::size_t material) {
  Element(kMaterialButtons[material]).set("checked", true);
  WriteMaterial(material);
}

void ShowSupplyCaptions(const char* given, const char* derived) {
  SetCaption("lSource1", given);
  SetCaption("lSource2", derived);
}

void ShowContactData() {
  SetCaption("lC01", contact::kName);
  SetCaption("lC02", contact::kCountryCity);
  SetCaption("lC03", std::string("E-mail: ") + contact::kEmail);
  SetCaption("lC04", std::string("Сайт: ") + contact::kWebSite);
  SetCaption("lC05", std::string("Тел./факс: ") + contact::kPhoneFax);
  SetCaption("lC06", std::string("Моб. тел.: ") + contact::kMobile);
}

void ShowPresets() {
  constexpr std::array<const char*, 3> resistivity = {"lRoeCu", "lRoeAl", "lRoeFe"};
  constexpr std::array<const char*, 3> density = {"lRoCu", "lRoAl", "lRoFe"};
  for (std::size_t i = 0; i < presets::kMaterials.size(); ++i) {
    const presets::Material& material = presets::kMaterials[i];
    const std::string name = material.name;
    SetCaption((std::string(kMaterialButtons[i]) + "Caption").c_str(), name);
    SetCaption(resistivity[i], name + ' ' + InLocalNotation(material.resistivity));
    SetCaption(density[i], name + ' ' + InLocalNotation(material.density));
  }
  // The captions' numbers are written as the fields take them, as on the
  // desktop, so that typing what a caption shows is accepted.
  constexpr std::array<const char*, 3> packing = {"lLambda01", "lLambda02", "lLambda03"};
  for (std::size_t i = 0; i < presets::kPackingFactors.size(); ++i) {
    const presets::PackingFactor& factor = presets::kPackingFactors[i];
    SetCaption(packing[i], std::string(factor.winding) + ' ' + InLocalNotation(factor.lowest) +
                               " ... " + InLocalNotation(factor.highest));
  }
}

// The page holds the start texts with "."; they are rewritten in the
// notation of the decimal mark, the material's two from its preset.
void WriteStartTexts() {
  for (Edit field : {Edit::a1, Edit::a2, Edit::b1, Edit::b2, Edit::H, Edit::D, Edit::Lambda,
                      Edit::Source1, Edit::x, Edit::y, Edit::z})
    Form().SetText(field, InLocalNotation(Form().Text(field)));
  for (std::size_t i = 0; i < kMaterialButtons.size(); ++i) {
    if (Element(kMaterialButtons[i])["checked"].as<bool>()) WriteMaterial(i);
  }
}

using Handler = std::function<std::string()>;

// A handler that cannot fail: it has no error box text.
Handler Quiet(std::function<void()> handler) {
  return [handler = std::move(handler)] {
    handler();
    return std::string();
  };
}

// The click bindings of the window, by control; the radio buttons' run when
// they become checked. The text each gives back is that of an error box to
// show, empty for none.
const std::map<std::string, Handler>& Bindings() {
  static const std::map<std::string, Handler> bindings = {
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
      {"rbU", Quiet([] { ShowSupplyCaptions(kVoltageCaption, kCurrentCaption); })},
      {"rbI", Quiet([] { ShowSupplyCaptions(kCurrentCaption, kVoltageCaption); })},
      {"rbCu", Quiet([] { WriteMaterial(0); })},
      {"rbAl", Quiet([] { WriteMaterial(1); })},
      {"rbFe", Quiet([] { WriteMaterial(2); })},
      {"lRoeCu", Quiet([] { SelectMaterial(0); })},
      {"lRoeAl", Quiet([] { SelectMaterial(1); })},
      {"lRoeFe", Quiet([] { SelectMaterial(2); })},
      {"lRoCu", Quiet([] { SelectMaterial(0); })},
      {"lRoAl", Quiet([] { SelectMaterial(1); })},
      {"lRoFe", Quiet([] { SelectMaterial(2); })},
      {"lLambda01",
       Quiet([] { WriteOwnNumber(Edit::Lambda, presets::kPackingFactors[0].value); })},
      {"lLambda02",
       Quiet([] { WriteOwnNumber(Edit::Lambda, presets::kPackingFactors[1].value); })},
      {"lLambda03",
       Quiet([] { WriteOwnNumber(Edit::Lambda, presets::kPackingFactors[2].value); })},
      {"lC01", Quiet([] { Form().SetText(Edit::Ready, "С уважением"); })},
      {"lC03", Quiet([] { Form().SetText(Edit::Ready, contact::kEmail); })},
      {"lC04", Quiet([] { Form().SetText(Edit::Ready, contact::kWebSite); })},
  };
  return bindings;
}

// Fills in what the page's generator left to the program: the decimal mark
// from the browser's language, the contact data, the presets and the start
// texts in the local notation.
void Start(const std::string& decimal_separator) {
  LoadDecimalMarkFrom(decimal_separator);
  ShowContactData();
  ShowPresets();
  WriteStartTexts();
}

std::string Click(const std::string& control) {
  const auto found = Bindings().find(control);
  return found == Bindings().end() ? std::string() : found->second();
}

emscripten::val BoundControls() {
  emscripten::val names = emscripten::val::array();
  for (const auto& [name, handler] : Bindings()) names.call<void>("push", name);
  return names;
}

}  // namespace

EMSCRIPTEN_BINDINGS(tolvex_page) {
  emscripten::function("start", &Start);
  emscripten::function("click", &Click);
  emscripten::function("boundControls", &BoundControls);
}

}  // namespace tolvex::web
