#pragma once
// The window under test: the real main window on the offscreen platform,
// with its files in a temporary directory and its boxes answered by a
// recorder.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.hpp"
#include "engine/settings/paths.hpp"
#include "engine/settings/profile_file.hpp"
#include "engine/settings_temp_dir.hpp"
#include "ui/common/dialogs.hpp"
#include "ui/history/history_window.hpp"
#include "ui/main_window/main_window.hpp"
#include "ui/widgets/history_list_view.hpp"

namespace tanikon::test {

// One application for the whole suite. It is never destroyed: Qt's own
// globals are gone by the time static objects are.
inline QApplication& App() {
    static int argc = 1;
    static char name[] = "ui_tests";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

struct RecordedBox {
    MessageBoxSpec box;
    HelpTarget help;  // what its help button opens
};

// Records every box and answers from a script (OK when the script is empty).
class RecordingDialogs : public ui::Dialogs {
public:
    std::vector<RecordedBox> boxes;
    std::deque<ui::BoxAnswer> answers;
    std::vector<std::pair<std::string, int>> helpOpened;
    std::deque<std::optional<std::string>> fileNames;
    std::vector<std::vector<ui::FileFilter>> saveFilters;  // each save dialog's

    ui::BoxAnswer ShowBox(QWidget*, const MessageBoxSpec& box, const HelpTarget& help) override {
        boxes.push_back({box, help});
        if (answers.empty()) return ui::BoxAnswer::Ok;
        ui::BoxAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // Files handed to the desktop, which opens them unless told otherwise.
    std::vector<std::string> filesOpened;
    bool fileOpens = true;
    bool OpenFile(QWidget*, const std::string& path) override {
        filesOpened.push_back(path);
        return fileOpens;
    }
    void OpenHelp(QWidget*, const HelpTarget& help) override {
        helpOpened.emplace_back(help.file, help.topic);
    }
    std::optional<std::string> AskSaveFileName(QWidget*, const std::vector<ui::FileFilter>& filters) override {
        saveFilters.push_back(filters);
        return NextFileName();
    }
    std::optional<std::string> AskOpenFileName(QWidget*, const std::vector<ui::FileFilter>&,
                                               const std::string&) override {
        return NextFileName();
    }

private:
    std::optional<std::string> NextFileName() {
        if (fileNames.empty()) return std::nullopt;
        auto name = fileNames.front();
        fileNames.pop_front();
        return name;
    }
};

// Our formula library, and the small test libraries beside the tests.
inline std::string FormulonLibrary() { return std::string(TANIKON_BUILD_DIR) + "/libFormulon.so"; }
inline std::string FixtureLibrary(std::string_view name) {
    return std::string(TANIKON_BUILD_DIR) + "/fixtures/lib" + std::string(name) + ".so";
}

// The index of a unit label in a quantity's list.
inline int UnitIndex(int page, int item, std::string_view label) {
    const auto& labels = catalogue::UnitLabels(page, item);
    auto found = std::find(labels.begin(), labels.end(), label);
    if (found == labels.end()) ADD_FAILURE() << "no unit " << label;
    return static_cast<int>(found - labels.begin());
}

class WindowTest : public ::testing::Test {
protected:
    WindowTest() { App(); }

    TempDir dir;
    RecordingDialogs dialogs;
    std::unique_ptr<ui::MainWindow> form;

    std::string SettingsPath() const { return SettingsFilePath(dir.path(), SettingsBaseName()); }
    std::string LogPath() const { return LogFilePath(dir.path(), SettingsBaseName()); }
    ProfileFile Settings() const { return ProfileFile(SettingsPath()); }
    void WriteSettings(std::string_view ini) { WriteBytes(SettingsPath(), ini); }
    // Settings that name a formula library, with more settings after them.
    void WriteLibrarySettings(const std::string& library, std::string_view more = {}) {
        WriteSettings("[Formulon]\r\nPath=" + library + "\r\n" + std::string(more));
    }

    // Creates the window (it loads its settings) without showing it.
    ui::MainWindow& Create() {
        form = std::make_unique<ui::MainWindow>(ui::WindowEnvironment{dir.path(), dir.File("tanikon")}, dialogs);
        return *form;
    }
    // Creates and shows the window.
    ui::MainWindow& Open() {
        Create();
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return *form;
    }

    // The history's lines, with the window's list checked to be in step.
    std::vector<std::string> History() const {
        const std::vector<std::string> lines = form->session().history.Texts();
        // The list's rows reach every line, and its caret is on one of them.
        const ui::HistoryListView* list = form->historyWindow()->historyList();
        const int rows = static_cast<int>(lines.size());
        EXPECT_EQ(list->verticalScrollBar()->maximum(), std::max(0, rows - list->rowsPerPage()));
        EXPECT_EQ(list->caretLine().has_value(), rows > 0);
        EXPECT_LT(list->caretLine().value_or(0), std::max<size_t>(lines.size(), 1));
        return lines;
    }

    // The user picks a quantity.
    void Choose(int page, int item) {
        form->ui().unitChooser->tabs()->setCurrentIndex(page);
        form->ui().unitChooser->quantityButtons(page)->button(item)->click();
    }
    // The user picks units by their catalogue index, in the whole list below
    // any recent ones (each pick is a change of the list).
    void PickSource(int unit) { form->ui().sourceUnitCombo->setCurrentIndex(form->ui().unitChooser->rowOfUnit(unit)); }
    void PickTarget(int unit) { form->ui().targetUnitCombo->setCurrentIndex(form->ui().unitChooser->rowOfUnit(unit)); }
    // The user types a value and presses "変換".
    void ConvertInput(const char* input) {
        form->ui().inputEdit->setText(input);
        form->ui().convertButton->click();
    }
    void Type(QWidget* widget, const char* text) { QTest::keyClicks(widget, text); }

    std::string Text(const QLineEdit* edit) const { return edit->text().toStdString(); }
};

}  // namespace tanikon::test
