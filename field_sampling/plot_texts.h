#pragma once

// What the pictures of the field say and how they colour it, free of any
// toolkit: every front end that draws the samples takes its texts, ticks
// and colours from here.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "field_samples.h"

namespace tolvex::plot {

inline constexpr const char* kProfileTitle =
    "Индукция на оси катушки (x = y = 0): тонкий виток и обмотка";
inline constexpr const char* kProfileName = "Индукция на оси катушки";
inline constexpr const char* kMapName = "Карта модуля индукции";
inline constexpr const char* kNoPictures = "Нет расчета";
inline constexpr const char* kMapUntitled = "Модуль индукции |B|";
inline constexpr const char* kScaleTitle = "|B|, Тл";
inline constexpr const char* kNoValue = "нет значения";
inline constexpr const char* kSampling = "Построение картин…";
inline constexpr const char* kProfileAcross = "z, мм";
inline constexpr const char* kProfileUp = "B, Тл";

// The profile's four curves: Bz and |B| of each model, in the order they
// are drawn (the modulus dashed under the component), with their colours.
struct Curve {
  FieldModel model;
  bool modulus;
  std::uint8_t r, g, b;
  const char* name;
};
inline constexpr std::array<Curve, 4> kCurves = {{
    {FieldModel::ThinTurn, true, 230, 120, 20, "|B|, тонкий виток"},
    {FieldModel::ThinTurn, false, 31, 119, 180, "Bz, тонкий виток"},
    {FieldModel::Winding, true, 150, 40, 160, "|B|, обмотка"},
    {FieldModel::Winding, false, 30, 140, 60, "Bz, обмотка"},
}};

// The formats the pictures and the samples are saved in, as a file
// dialog's filters offer them, and the name a saved file is offered under.
struct SaveFormatText {
  const char* filter;
  const char* suffix;
};
inline constexpr std::array<SaveFormatText, 3> kSaveFormats = {{
    {"Рисунок PNG (*.png)", "png"},
    {"Рисунок SVG (*.svg)", "svg"},
    {"Таблица значений CSV (*.csv)", "csv"},
}};
inline constexpr const char* kSaveName = "поле_катушки";
inline constexpr const char* kSaveTitle = "Поле катушки";

// The title of the map of a plane and a model.
std::string MapTitle(MapPlane plane, FieldModel model);
// The titles of the map's axes, across and up.
std::array<std::string, 2> MapAxisTitles(MapPlane plane);

struct Rgb {
  std::uint8_t r, g, b;
  bool operator==(const Rgb&) const = default;
};
// The colour of a position on the colour scale, 0 to 1 (clamped): the
// viridis scale, which reads in order in grey too.
Rgb ColourAt(double position);
// The colour of a cell with no value (on the turn).
Rgb NoValueColour();
// The colour of one cell of the map of a model.
Rgb CellColour(const FieldSamples& samples, int column, int row, FieldModel model);

// Tick values about `wanted` apart over [from, to], at 1, 2 or 5 times a
// power of ten, 0 exactly one of them when in range.
std::vector<double> NiceTicks(double from, double to, int wanted);
// A value as the read-outs write it, and metres as millimetres.
std::string ValueText(long double value);
std::string MillimetreText(long double metres);

// The cursor's read-out over a point of the profile and a cell of the map.
std::string ProfilePointText(const FieldSamples& samples, int index);
std::string MapCellText(const FieldSamples& samples, int column, int row, FieldModel model);

}  // namespace tolvex::plot
