#include "window_palette.h"

#include <QApplication>

namespace tolvex {

namespace {
// A classic light desktop: grey button faces, white fields, black text.
constexpr QRgb kFace = 0xEFEFEF;
// Plainly lighter than enabled text, yet over 5:1 on the face colour that
// disabled fields and menus are filled with: a greyed value or menu entry
// stays readable.
constexpr QRgb kGreyedText = 0x646464;
}  // namespace

QPalette WindowPalette() {
  const QColor face(kFace);
  QPalette palette(/*windowText=*/Qt::black, /*button=*/face, /*light=*/Qt::white,
                   /*dark=*/QColor(0x9F9F9F), /*mid=*/QColor(0xB8B8B8), /*text=*/Qt::black,
                   /*bright_text=*/Qt::white, /*base=*/Qt::white, /*window=*/face);
  palette.setColor(QPalette::Midlight, QColor(0xCACACA));
  palette.setColor(QPalette::Shadow, QColor(0x767676));
  // White on it is 4.8:1, so the entry a menu opens on stays readable.
  palette.setColor(QPalette::Highlight, QColor(0x2A76B5));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::AlternateBase, QColor(0xF7F7F7));
  palette.setColor(QPalette::ToolTipBase, QColor(0xFFFFDC));
  palette.setColor(QPalette::ToolTipText, Qt::black);
  palette.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
  palette.setColor(QPalette::Link, Qt::blue);
  palette.setColor(QPalette::LinkVisited, Qt::magenta);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, QColor(kGreyedText));
  palette.setColor(QPalette::Disabled, QPalette::Base, face);
  palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x919191));
  return palette;
}

void UseWindowPaletteEverywhere() {
  const QPalette palette = WindowPalette();
  QApplication::setPalette(palette);
  // A platform theme may give these classes palettes of their own (qt6ct
  // and GTK 3 give menus theirs), which win over the application's.
  for (const char* themed :
       {"QToolButton", "QAbstractButton", "QCheckBox", "QRadioButton", "QHeaderView",
        "QAbstractItemView", "QMessageBoxLabel", "QTabBar", "QLabel", "QGroupBox", "QMenu",
        "QMenuBar", "QTextEdit", "QTextControl", "QLineEdit"})
    QApplication::setPalette(palette, themed);
}

}  // namespace tolvex
