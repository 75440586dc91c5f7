// Opens the real window in one of the states the user guide pictures, with
// its files in a fresh directory, and leaves it showing until killed. The
// screenshots script photographs it.
#include <QApplication>
#include <QComboBox>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "engine/settings/paths.hpp"
#include "ui/common/dialogs.hpp"
#include "ui/common/qt_translations.hpp"
#include "ui/common/window_font.hpp"
#include "ui/main_window/main_window.hpp"
#include "ui/search/unit_search_box.hpp"
#include "ui/table/conversion_table_window.hpp"

using tanikon::ui::MainWindow;

namespace {

// Writes the settings file for the fresh directory in CRLF lines, with the library path given on
// the command line; an empty path is written blank.
void WriteSettings(const std::string& directory, const std::string& libraryPath) {
    // Opened in binary mode, so the \r\n written below reach the file unchanged on every platform.
    std::ofstream ini(tanikon::SettingsFilePath(directory, tanikon::SettingsBaseName()), std::ios::binary);
    ini << "[Form Position]\r\nTop=40\r\nLeft=40\r\n"
        << "[LOG]\r\nSelection=1\r\n"
        << "[LOG Window]\r\nTop=40\r\nLeft=540\r\nWidth=420\r\nHeight=260\r\n"
        << "[Formulon]\r\nPath=" << libraryPath << "\r\n"
        << "[DLL]\r\nValue Only=0\r\n";
}

// All indexes are positional: the tab, the quantity button's id in that tab's group, then the
// source and target unit rows.
void Choose(MainWindow& window, int page, int item, int from, int to) {
    // An empty input keeps the automatic conversion on a unit change quiet.
    window.ui().inputEdit->clear();
    window.ui().unitChooser->tabs()->setCurrentIndex(page);
    // Clicked rather than checked, so it does what a user's click does; the unit combos are set
    // after it.
    window.ui().unitChooser->quantityButtons(page)->button(item)->click();
    window.ui().sourceUnitCombo->setCurrentIndex(from);
    window.ui().targetUnitCombo->setCurrentIndex(to);
}

void Convert(MainWindow& window, const char* input) {
    window.ui().inputEdit->setText(QString::fromUtf8(input));
    window.ui().convertButton->click();
}

// A few conversions of the kinds the guide talks about.
void ConvertSome(MainWindow& window) {
    // Each pair clears the input, picks the units, then types and converts, so three conversions
    // are made one after another.
    Choose(window, 0, 1, 19, 0);
    Convert(window, "30");
    Choose(window, 1, 4, 0, 6);
    Convert(window, "60");
    Choose(window, 0, 0, 0, 9);
    Convert(window, "12.5");
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setFont(tanikon::ui::DesignFont(10));
    tanikon::ui::InstallQtTranslations(app);  // as the program does
    const std::string view = argc > 1 ? argv[1] : "main-window";
    // Both arguments are optional: first the view, by default the main window, then the library
    // path, by default empty.
    const std::string libraryPath = argc > 2 ? argv[2] : "";

    // The directory is removed with its contents when main returns.
    QTemporaryDir directory;
    WriteSettings(directory.path().toStdString(), libraryPath);
    tanikon::ui::QtDialogs dialogs;
    MainWindow window({directory.path().toStdString(), QCoreApplication::applicationFilePath().toStdString()},
                      dialogs);
    window.show();

    // Each view runs once from the event loop. The lambdas hold window by reference, and window
    // lives until app.exec returns.
    const std::map<std::string, std::function<void()>> views = {
        {"main-window", [&] { ConvertSome(window); }},
        {"messages", [&] { ConvertSome(window); window.ui().mainMenu.item("W1")->trigger(); }},
        {"history", [&] { ConvertSome(window); window.ui().mainMenu.item("N8")->trigger(); }},
        {"options", [&] { window.ui().mainMenu.item("N3")->trigger(); }},
        {"search", [&] {
            window.ui().mainMenu.item("unitSearchAction")->trigger();
            // The query is set only after the action has opened the box.
            window.unitSearchBox()->queryEdit()->setText(QStringLiteral("つぼ"));
        }},
        {"table", [&] { Choose(window, 0, 1, 19, 0); window.ui().inputEdit->setText(QStringLiteral("1")); window.ui().mainMenu.item("conversionTableAction")->trigger(); }},
        {"formula", [&] {
            Choose(window, 0, 0, 0, 9);
            Convert(window, "2*pi*0.5");
            window.ui().inputEdit->setFocus();
            window.ui().inputEdit->selectAll();
            // popup returns at once, unlike exec, so the menu stays open while the event loop runs
            // and the window shows behind it.
            window.ui().editMenu->popup(window.ui().inputEdit->mapToGlobal(QPoint(40, 12)));
        }},
        {"error", [&] { Choose(window, 0, 0, 0, 9); Convert(window, "12,5"); }},
        {"about", [&] { window.ui().mainMenu.item("N5")->trigger(); }},
    };
    const auto chosen = views.find(view);
    if (chosen == views.end()) {
        std::fprintf(stderr, "unknown view: %s\n", view.c_str());
        return 2;
    }
    // After the first showing, as a user would; boxes block inside this call.
    QTimer::singleShot(300, &window, chosen->second);
    return app.exec();
}
