#include "captions.h"

#include "contact_info.h"
#include "presets.h"

namespace tolvex {

std::string NumberCaption::Text() const {
  std::string text = pattern;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const std::string mark = "%" + std::to_string(i + 1);
    const std::size_t at = text.find(mark);
    if (at != std::string::npos) text.replace(at, mark.size(), InLocalNotation(numbers[i]));
  }
  return text;
}

namespace captions {

namespace {
constexpr const char* kVoltage = "Напряжение U, В";
constexpr const char* kCurrent = "Ток I, А";
}  // namespace

SupplyCaptions ForSource(SourceKind source) {
  if (source == SourceKind::VoltageSource) return {kVoltage, kCurrent};
  return {kCurrent, kVoltage};
}

NumberCaption Resistivity(std::size_t material) {
  const presets::Material& preset = presets::kMaterials.at(material);
  return {std::string(preset.name) + " %1", {preset.resistivity}};
}

NumberCaption Density(std::size_t material) {
  const presets::Material& preset = presets::kMaterials.at(material);
  return {std::string(preset.name) + " %1", {preset.density}};
}

NumberCaption PackingFactor(std::size_t preset) {
  const presets::PackingFactor& factor = presets::kPackingFactors.at(preset);
  return {std::string(factor.winding) + " %1 ... %2", {factor.lowest, factor.highest}};
}

const std::array<ContactLine, 6>& ContactLines() {
  static const std::array<ContactLine, 6> lines{{
      {"lC01", contact::kName, "С уважением"},
      {"lC02", contact::kCountryCity, nullptr},
      {"lC03", std::string("E-mail: ") + contact::kEmail, contact::kEmail},
      {"lC04", std::string("Сайт: ") + contact::kWebSite, contact::kWebSite},
      {"lC05", std::string("Тел./факс: ") + contact::kPhoneFax, nullptr},
      {"lC06", std::string("Моб. тел.: ") + contact::kMobile, nullptr},
  }};
  return lines;
}

}  // namespace captions

}  // namespace tolvex
