#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QLineEdit;

namespace tolvex {

// Puts the numbers the program itself offers (start texts, presets) into
// input fields in the notation of the current decimal separator, so that
// "Расчет" accepts every text the program wrote.
//
// When the regional settings change at run time, a field that still shows
// the text written here gets it again in the new notation; a field the user
// has typed into keeps the user's text, and read-outs keep theirs.
class OwnNumberTexts : public QObject {
  Q_OBJECT
 public:
  // Follows the locale changes that reach `window`.
  explicit OwnNumberTexts(QObject* window);

  // `text` is written with "." as its separator.
  void write(QLineEdit* field, const char* text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Written {
    QString source;  // with "."
    QString shown;   // as the field was given it
  };
  void followDecimalMark();

  QHash<QLineEdit*, Written> written_;
};

}  // namespace tolvex
