#pragma once

namespace tolvex {

// The application's own name: the caption of every error box and the name
// the desktop lists it under. The window's title bar reads differently.
inline constexpr const char* kApplicationTitle =
    "Программа расчета прямоугольной катушки Tolvex V1.0";

}  // namespace tolvex
