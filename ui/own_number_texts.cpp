/*
 * Puts numbers written with "." on screen in the current notation and renders them again when the
 * locale changes. The two write methods store the source text per widget and set the shown text at
 * once. A locale change then walks both tables and starts from the stored sources, so no local
 * text is ever parsed back. Entries are not removed, so the widgets must outlive the events.
 */
#include "own_number_texts.h"

#include <QEvent>
#include <QLabel>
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

void OwnNumberTexts::writeCaption(QLabel* label, const QString& pattern,
                                  const QStringList& numbers) {
  const Caption& caption = captions_[label] = Caption{pattern, numbers};
  show(label, caption);
}

void OwnNumberTexts::show(QLabel* label, const Caption& caption) {
  QString text = caption.pattern;
  // Each arg() fills the lowest marker left, so the order of numbers decides which goes where.
  for (const QString& number : caption.numbers) text = text.arg(Local(number));
  label->setText(text);
}

// The shell reloads the separator before Qt hands the change on to the
// windows, so the new notation is known here.
bool OwnNumberTexts::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (event->type() == QEvent::LocaleChange) followDecimalMark();
  // False lets the window handle the event too.
  return false;
}

void OwnNumberTexts::followDecimalMark() {
  for (auto it = written_.begin(); it != written_.end(); ++it) {
    QLineEdit* field = it.key();
    Written& written = it.value();
    const QString now = Local(written.source);
    // With source "0.5" and a new comma, a field still reading "0.5" becomes "0,5"; one reading
    // "0.7" is the user's and stays.
    if (field->text() != written.shown || now == written.shown) continue;
    written.shown = now;
    field->setText(now);
  }
  for (auto it = captions_.cbegin(); it != captions_.cend(); ++it) {
    show(it.key(), it.value());
    emit captionRewritten(it.key());
  }
}

}  // namespace tolvex
