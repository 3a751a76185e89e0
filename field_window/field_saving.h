#pragma once

#include <QString>

class QWidget;

namespace tolvex {

class FieldPlot;
struct FieldSamples;

// The formats "Сохранить…" writes: both pictures as one PNG or SVG, or the
// sampled values as a table.
enum class SaveFormat { Png, Svg, Csv };

// Writes the pictures (profile above, map below) or the values to `path`.
// False when the file could not be written.
bool SaveField(const QString& path, SaveFormat format, const FieldPlot& profile,
               const FieldPlot& map, const FieldSamples& samples);

// Asks for a file and a format and writes it; a failure is said in a box
// of the save dialog's kind (a file problem, not a calculation error).
void SaveFieldAsChosen(QWidget& window, const FieldPlot& profile, const FieldPlot& map);

}  // namespace tolvex
