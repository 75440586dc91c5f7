// Program start: the application, the main window with its history window,
// and the message loop until the main window closes.
#include <QApplication>

#include "engine/render/render.hpp"
#include "ui/common/dialogs.hpp"
#include "ui/common/end_of_session.hpp"
#include "ui/common/leak_suppressions.hpp"
#include "ui/common/qt_translations.hpp"
#include "ui/common/window_font.hpp"
#include "ui/main_window/main_window.hpp"
#include "ui/main_window/startup_probe.hpp"

namespace {

// The regional decimal separator, read once, as the command line reads it.
void ReadDecimalSeparator() { tanikon::SetDecimalSeparator(tanikon::LocaleDecimalSeparator()); }

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tanikon"));
    tanikon::ui::InstallQtTranslations(app);
    // Boxes and menus draw Japanese with the design font too.
    QApplication::setFont(tanikon::ui::DesignFont(10));
    ReadDecimalSeparator();

    tanikon::ui::WindowEnvironment environment = tanikon::ui::WindowEnvironment::ForThisProgram();
    environment.withoutLibrary = QCoreApplication::arguments().contains(QStringLiteral("--no-library"));

    tanikon::ui::QtDialogs dialogs;
    tanikon::ui::MainWindow window(std::move(environment), dialogs);
    // A logout, a closed terminal or Ctrl+C end the run as the close does.
    tanikon::ui::EndOfSession endOfSession([&window] {
        window.close();
        QCoreApplication::quit();
    });
    window.show();
    tanikon::ui::InstallStartupProbe(window);
    return app.exec();
}
