#pragma once
// Qt's own texts (the file dialogs, a line edit's standard menu, the
// buttons of its boxes) in Japanese, like the rest of the window.
class QCoreApplication;
class QTranslator;

namespace tanikon::ui {

// Installs Qt's Japanese translation on the application and returns it
// (owned by the application). Null when the translation file is not there
// (the package that brings it is missing): Qt's texts then stay English.
QTranslator* InstallQtTranslations(QCoreApplication& app);

}  // namespace tanikon::ui
