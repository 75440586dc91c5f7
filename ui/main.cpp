// Program start: the application, the main window with its history window,
// and the message loop until the main window closes.
#include <QApplication>
#include <QLocale>

#include "engine/render/render.hpp"
#include "ui/common/dialogs.hpp"
#include "ui/common/leak_suppressions.hpp"
#include "ui/common/qt_translations.hpp"
#include "ui/common/window_font.hpp"
#include "ui/main_window/main_window.hpp"
#include "ui/main_window/startup_probe.hpp"

namespace {

// The regional decimal separator, read once.
void ReadDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    if (point.size() == 1 && point.at(0).unicode() < 0x80)
        tanikon::SetDecimalSeparator(static_cast<char>(point.at(0).unicode()));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tanikon"));
    tanikon::ui::InstallQtTranslations(app);
    // Boxes and menus draw Japanese with the design font too.
    QApplication::setFont(tanikon::ui::DesignFont(10));
    ReadDecimalSeparator();

    tanikon::ui::QtDialogs dialogs;
    tanikon::ui::MainWindow window(tanikon::ui::WindowEnvironment::ForThisProgram(), dialogs);
    window.show();
    tanikon::ui::InstallStartupProbe(window);
    return app.exec();
}
