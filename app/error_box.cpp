#include "error_box.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>

namespace tolvex {

namespace {
// What a title bar needs besides the caption: the window manager's icon and
// buttons and its margins.
constexpr int kTitleBarFurniture = 160;
// Of the shown text: the start keeps the message's opening, the end its
// closing words.
constexpr qsizetype kKeptEnd = kErrorBoxTextLimit / 3;
constexpr qsizetype kKeptStart = kErrorBoxTextLimit - kKeptEnd - 1;

QString FewerLines(const QString& text) {
  const QStringList lines = text.split(u'\n');
  if (lines.size() <= kErrorBoxLineLimit) return text;
  const qsizetype last = kErrorBoxLineLimit / 3;
  const qsizetype first = kErrorBoxLineLimit - last - 1;
  return (lines.first(first) + QStringList{QString(QChar(0x2026))} + lines.last(last)).join(u'\n');
}

QString ShortenedRuns(const QString& text, const QFontMetrics& metrics) {
  QString shown;
  qsizetype start = 0;
  while (start < text.size()) {
    qsizetype end = start;
    const bool blank = text[start].isSpace();
    while (end < text.size() && text[end].isSpace() == blank) ++end;
    const QString run = text.sliced(start, end - start);
    shown += blank ? run : metrics.elidedText(run, Qt::ElideMiddle, kErrorBoxLineWidth);
    start = end;
  }
  return shown;
}

}  // namespace

QString ErrorBoxShownText(const QString& message, const QFontMetrics& metrics) {
  const QString kept = message.size() <= kErrorBoxTextLimit
                           ? message
                           : message.first(kKeptStart) + QChar(0x2026) + message.last(kKeptEnd);
  return ShortenedRuns(FewerLines(kept), metrics);
}

void FitErrorBox(QMessageBox& box, const QString& message) {
  box.setTextFormat(Qt::PlainText);
  box.setText(ErrorBoxShownText(message, box.fontMetrics()));

  // Title bars are commonly bold; measured so, the caption fits wherever the
  // screen is wide enough for it.
  QFont titleFont = box.font();
  titleFont.setBold(true);
  int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kTitleBarFurniture;
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    width = std::min(width, screen->availableGeometry().width());
  // A message box sizes itself to its layout's minimum width, so the width
  // goes in as a row of its own that holds nothing.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
}

}  // namespace tolvex
