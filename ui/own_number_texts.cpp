#include "own_number_texts.h"

#include <QEvent>
#include <QLineEdit>

#include "local_notation.h"

namespace tolvex {

namespace {
QString Local(const QString& source) {
  return QString::fromStdString(InLocalNotation(source.toStdString()));
}
}  // namespace

OwnNumberTexts::OwnNumberTexts(QObject* window) : QObject(window) {
  window->installEventFilter(this);
}

void OwnNumberTexts::write(QLineEdit* field, const char* text) {
  Written& written = written_[field];
  written.source = QString::fromUtf8(text);
  written.shown = Local(written.source);
  field->setText(written.shown);
}

// The shell reloads the separator before Qt hands the change on to the
// windows, so the new notation is known here.
bool OwnNumberTexts::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (event->type() == QEvent::LocaleChange) followDecimalMark();
  return false;
}

void OwnNumberTexts::followDecimalMark() {
  for (auto it = written_.begin(); it != written_.end(); ++it) {
    QLineEdit* field = it.key();
    Written& written = it.value();
    const QString now = Local(written.source);
    if (field->text() != written.shown || now == written.shown) continue;
    written.shown = now;
    field->setText(now);
  }
}

}  // namespace tolvex
