// Program start: the application, the main window with its history window,
// and the message loop until the main window closes.
#include <QApplication>

#include <cstring>
#include <iostream>

#include "engine/render/render.hpp"
#include "tanikon_version.hpp"
#include "ui/common/command_line.hpp"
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

// --help and --version answer before any window exists, so they need no display.
bool AnsweredOnTheTerminal(int argc, char** argv) {
    namespace cl = tanikon::ui::command_line;
    for (int i = 1; i < argc; ++i) {
        if (argv[i] == cl::kVersion) {
            std::cout << "tanikon " << TANIKON_VERSION << "\n";
            return true;
        }
        if (argv[i] == cl::kHelp || std::strcmp(argv[i], "-h") == 0) {
            std::cout << cl::kSummary << "\n" << cl::kUsage << "\n\nOptions:\n";
            for (const cl::Option& o : cl::kOptions) std::cout << "  " << o.name << "\n      " << o.help << "\n";
            std::cout << "\n" << cl::kQtOptionsNote << "\n";
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (AnsweredOnTheTerminal(argc, argv)) return 0;
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tanikon"));
    tanikon::ui::InstallQtTranslations(app);
    // Boxes and menus draw Japanese with the design font too.
    QApplication::setFont(tanikon::ui::DesignFont(10));
    ReadDecimalSeparator();

    tanikon::ui::WindowEnvironment environment = tanikon::ui::WindowEnvironment::ForThisProgram();
    environment.withoutLibrary = QCoreApplication::arguments().contains(
        QString::fromUtf8(tanikon::ui::command_line::kNoLibrary.data(),
                          static_cast<qsizetype>(tanikon::ui::command_line::kNoLibrary.size())));

    tanikon::ui::QtDialogs dialogs;
    tanikon::ui::MainWindow window(std::move(environment), dialogs);
    // A logout, a closed terminal or Ctrl+C end the run as the close does.
    // A library call that never returns holds the message loop: the
    // history is saved from the signal's own thread instead.
    tanikon::ui::EndOfSession endOfSession(
        [&window] {
            window.close();
            QCoreApplication::quit();
        },
        [&window] { window.saveHistoryInHaste(); });
    window.show();
    tanikon::ui::InstallStartupProbe(window);
    return app.exec();
}
