#pragma once

class QCoreApplication;

namespace tolvex {

// Qt's own texts (the fields' context menus above all) in the user's
// language, from the translations the system's Qt ships. Without them for
// that language, they stay English.
void LoadQtTranslations(QCoreApplication& app);

}  // namespace tolvex
