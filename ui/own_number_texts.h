#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;

namespace tolvex {

// Puts the numbers the program itself offers (start texts, presets) into
// input fields and captions in the notation of the current decimal
// separator, so that "Расчет" accepts every text the program wrote, and the
// user can type a number as a caption shows it.
//
// When the regional settings change at run time, a field that still shows
// the text written here gets it again in the new notation; a field the user
// has typed into keeps the user's text, and read-outs keep theirs. Captions
// always follow.
class OwnNumberTexts : public QObject {
  Q_OBJECT
 public:
  // Follows the locale changes that reach `window`.
  explicit OwnNumberTexts(QObject* window);

  // `text` is written with "." as its separator.
  void write(QLineEdit* field, const char* text);

  // `pattern` holds %1, %2 ... where the numbers go, each written with ".".
  void writeCaption(QLabel* label, const QString& pattern, const QStringList& numbers);

 signals:
  // A caption has a new text, and perhaps a new width.
  void captionRewritten(QLabel* label);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Written {
    QString source;  // with "."
    QString shown;   // as the field was given it
  };
  struct Caption {
    QString pattern;
    QStringList numbers;  // with "."
  };
  void followDecimalMark();
  static void show(QLabel* label, const Caption& caption);

  QHash<QLineEdit*, Written> written_;
  QHash<QLabel*, Caption> captions_;
};

}  // namespace tolvex
