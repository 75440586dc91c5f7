#pragma once
// TForm1: the main window. It owns the run's state (options, constants,
// formula library), gathers its controls' state for the conversion
// request and shows the outcome; the conversion itself is the engine's.
#include <array>
#include <memory>
#include <string>

#include <QMainWindow>

#include "engine/constants/physical_constants.hpp"
#include "engine/formula_library/formula_library.hpp"
#include "engine/request/request.hpp"
#include "engine/settings/profile_file.hpp"
#include "ui/dialogs.hpp"
#include "ui/general_error_handler.hpp"

class QAction;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QKeySequence;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPoint;
class QPushButton;
class QTabWidget;

namespace tanikon::ui {

class TForm3;

// Where the window finds its files. The program uses its own place; a
// test points it at a temporary directory.
struct WindowEnvironment {
    std::string settingsDirectory;  // holds <user>.ini and <user>.log
    std::string executablePath;     // the help files are named after it

    static WindowEnvironment ForThisProgram();
};

class TForm1 : public QMainWindow {
public:
    // Builds the window and runs FormCreate; the history window is created
    // hidden right after.
    TForm1(WindowEnvironment environment, Dialogs& dialogs, QWidget* parent = nullptr);
    ~TForm1() override;  // FormDestroy

    // Controls, by their designer names.
    QWidget* ClientArea;
    QTabWidget* PageControl1;
    std::array<QGroupBox*, 5> PageRadioGroups{};  // the radio group of each page
    std::array<QButtonGroup*, 5> PageRadioButtons{};
    QGroupBox *RadioGroup1, *RadioGroup2, *RadioGroup3, *RadioGroup4, *RadioGroup5;
    QGroupBox* GroupBox1;
    QLabel *Label7, *Label8, *Label9, *Label10;
    QLineEdit *Edit3, *Edit4;
    QComboBox *ComboBox1, *ComboBox2;
    QPushButton *Button3, *Button4;
    QPlainTextEdit* Memo1;

    // MainMenu1.
    QMenu *File1, *N1, *N2;
    QAction *Exit1, *W1, *N8, *N4, *N3, *Help1, *Formulondll1, *N6, *N5, *FormulonB1;

    // PopupMenu1 of Edit3 and Edit4; I1 holds the formula library's constants.
    QMenu *PopupMenu1, *I1;
    QAction *Undo1, *N11, *Cut1, *Copy1, *Paste1, *Del1, *N9, *S1;

    TForm3* Form3;  // the history window

    // The run's state.
    bool ValueOnly() const { return valueOnly_; }
    int ResizeLocked() const { return resizeLocked_; }
    int HistoryLimit() const { return historyLimit_; }
    int ResultFormat() const { return resultFormat_; }
    int ResultDigits() const { return resultDigits_; }
    const std::string& LibraryPath() const { return libraryPath_; }
    const FormulaLibrary* Library() const { return library_.get(); }
    const PhysicalConstants& Constants() const { return constants_; }
    const std::string& SettingsBaseName() const { return settingsBaseName_; }
    const std::string& HelpFile() const { return helpFile_; }
    const ProfileFile& Settings() const { return settings_; }
    const std::string& LogFilePath() const { return logFilePath_; }
    int SelectedItem(int page) const;  // -1 for none
    bool MessagePanelVisible() const;
    bool AutoSizing() const { return autoSizing_; }

    // Handlers, by their designer names.
    void FormCreate();
    void FormShow();
    void FormResize();
    void FormClose();
    void FormDestroy();

    void ClearComboBox();
    void FinishComboBoxSetting();
    void RadioGroup1Click();
    void RadioGroup2Click();
    void RadioGroup3Click();
    void RadioGroup4Click();
    void RadioGroup5Click();
    void PageControl1Change();
    void ComboBox1Change();
    void ComboBox2Change();
    void Button3Click();
    void Button4Click();

    void Exit1Click();
    void W1Click();
    void N8Click();
    void N3Click();
    void N2Click();
    void Help1Click();
    void Formulondll1Click();
    void N5Click();
    void FormulonB1Click();

    void PopupMenu1Popup();
    void Undo1Click();
    void Cut1Click();
    void Copy1Click();
    void Paste1Click();
    void Del1Click();
    void ConstantItemClick(int index);  // shared by the entries of I1
    void S1Click();
    void Edit3Enter();
    void Edit4Enter();

    // The box the popup menu's commands act on: Edit3 when it was the last
    // to be entered or to open the menu, otherwise Edit4.
    QLineEdit* PopupTarget() const;

    // After the options' OK: the library path is taken over and the formula
    // library freed and, unless only numbers are accepted, loaded again.
    void ReloadFormulaLibrary(const std::string& path);

    // Shows a box through the dialogs; an empty help file in the box means
    // the program's current help file.
    BoxAnswer ShowBox(const MessageBoxSpec& box);
    GeneralErrorHandler& ErrorHandler() { return errorHandler_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What an error escaping the conversion request becomes.
    enum class EscapedErrors { Show, DiscardAndClearResult };

    void BuildControls();
    void BuildPages();
    void BuildMainMenu();
    void BuildPopupMenu();
    void BuildConstantItems();
    void OpenPopupMenu(QLineEdit* box, const QPoint& position);
    bool PopupEvent(QObject* watched, QEvent* event);
    bool MainMenuHasShortcut(const QKeySequence& keys) const;
    void SetTabOrder();

    // Runs a handler under the general error handler.
    template <class Handler>
    void Guarded(Handler&& handler) noexcept {
        errorHandler_.Run(std::forward<Handler>(handler));
    }
    // A slot that runs a handler under the general error handler.
    auto Slot(void (TForm1::*handler)()) {
        return [this, handler] { Guarded([this, handler] { (this->*handler)(); }); };
    }

    void RadioGroupClick(int page);
    void SelectRadioItem(int page, int item);
    void SelectUnits(int unit1, int unit2);
    void SetActivePage(int page);
    void Convert(EscapedErrors escaped);
    void ShowOutcome(const ConversionOutcome& outcome, EscapedErrors escaped);
    void MoveFocus(FocusTarget target);
    void UnitChanged(EscapedErrors escaped);
    void ApplyStartUpSettings();
    void SetAutoSizing(bool on);
    void FitToContent();
    int PageOf(const QGroupBox* radioGroup) const;
    bool FilterKey(QObject* watched, QEvent* event);
    bool AcceptsChar(QObject* watched, char32_t typed, const std::string& text) const;
    int ClientHeight() const;
    QSize ContentSize() const;

    WindowEnvironment environment_;
    Dialogs& dialogs_;
    GeneralErrorHandler errorHandler_;

    bool valueOnly_ = false;
    int resizeLocked_ = 0;
    int historyLimit_ = -1;
    int resultFormat_ = 0;
    int resultDigits_ = 3;
    PhysicalConstants constants_ = PhysicalConstants::BuiltIn();
    std::string libraryPath_;
    std::unique_ptr<FormulaLibrary> library_;
    std::string settingsBaseName_;
    bool focusInputOnShow_ = false;
    std::string helpFile_;
    ProfileFile settings_{""};
    std::string logFilePath_;

    QLineEdit* popupTarget_ = nullptr;

    bool autoSizing_ = false;
    bool changingPage_ = false;  // the program, not the user, switches tabs
    bool resizing_ = false;
};

}  // namespace tanikon::ui
