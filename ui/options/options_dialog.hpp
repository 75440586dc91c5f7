#pragma once
// OptionsDialog: the user's settings and the texts of the eleven constants.
// It reads the settings file when it is shown and writes it on OK; "Set"
// writes a constant's text at once. Made anew for each opening.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QDialog>

#include "engine/formula_library/formula_library.hpp"
#include "engine/settings/profile_file.hpp"
#include "engine/settings/window_settings.hpp"
#include "ui/common/dialogs.hpp"
#include "ui/common/general_error_handler.hpp"
#include "ui/common/session.hpp"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace tanikon::ui {

class RadioGroup;

// What the dialog needs from the window that opens it.
struct OptionsContext {
    ProfileFile settings{""};
    // The numbers-only state in use: it rules the constant box's keys and
    // the check of "Set", whatever the check box says.
    bool valueOnly = false;
    const FormulaLibrary* library = nullptr;  // as loaded now
    std::string libraryDirectory;             // browsing starts here without a path
};

class OptionsDialog : public QDialog {
    Q_OBJECT

public:
    OptionsDialog(OptionsContext context, Dialogs& dialogs, QWidget* parent = nullptr);

    OptionsChoice choice() const;

    RadioGroup* startupTabGroup() const { return startupTabGroup_; }
    RadioGroup* formatGroup() const { return formatGroup_; }
    RadioGroup* resizeGroup() const { return resizeGroup_; }
    QComboBox* digitsCombo() const { return digitsCombo_; }
    RadioGroup* autoConvertGroup() const { return autoConvertGroup_; }
    // The check box of an option shown as one.
    QCheckBox* checkBox(bool Options::*option) const;
    QCheckBox* valueOnlyCheck() const { return checkBox(&Options::valueOnly); }
    QCheckBox* focusInputCheck() const { return checkBox(&Options::focusInputOnShow); }
    QCheckBox* recentUnitsCheck() const { return checkBox(&Options::showRecentUnits); }
    RadioGroup* historyGroup() const { return historyGroup_; }
    QLineEdit* historyCountEdit() const { return historyCountEdit_; }
    QComboBox* constantPicker() const { return constantPicker_; }
    QLineEdit* constantEdit() const { return constantEdit_; }
    QLabel* constantUnitLabel() const { return constantUnitLabel_; }
    QPushButton* setConstantButton() const { return setConstantButton_; }
    QPushButton* defaultConstantButton() const { return defaultConstantButton_; }
    QLineEdit* libraryPathEdit() const { return libraryPathEdit_; }
    QToolButton* browseButton() const { return browseButton_; }
    QPushButton* okButton() const { return okButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

    // The constant texts as they stand, stored ones included.
    const ConstantTexts& constantTexts() const { return constantTexts_; }

    // Handlers.
    void loadSettings();
    void constantPicked();
    // False when the text fails its check.
    bool setConstant();
    void putDefaultConstant();
    void browseLibrary();
    void saveAndAccept();

signals:
    // OK hands over the history setting itself: the limit, and the history
    // window's caption that tells it.
    void historyLimitChosen(int limit);
    void historyCaptionChosen(const QString& caption);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One control shown from one option and taken back into it.
    struct Binding {
        std::function<void(const Options&)> show;
        std::function<void(Options&)> take;
    };

    void buildControls();
    void buildCheckBoxes();
    void bindControls();
    void bind(RadioGroup* group, int Options::*option);
    void placeControls();
    // Gives every control its designer name as objectName.
    void assignDesignerNames();
    void placeHistoryCountEdit();
    BoxAnswer showBox(const MessageBoxSpec& box);
    // A value typed for the picked constant but not stored by "Set": asks
    // whether to store it. False when the dialog is to stay open.
    bool settleTypedConstant();
    void showConstantStored(bool stored);
    // The digits box's position, a typed text counting as the entry it
    // spells; nothing when it spells none.
    std::optional<int> chosenDigits() const;
    // Hands the history setting over; a line count that is no number is
    // told, and keeps the limit in use when the third choice needs it.
    void saveHistorySetting(const Options& chosen);

    template <class Handler>
    auto guarded(Handler handler) {
        return [this, handler] { errorHandler_.Run([this, handler] { (this->*handler)(); }); };
    }

    OptionsContext context_;
    Dialogs& dialogs_;
    GeneralErrorHandler errorHandler_;

    ConstantTexts constantTexts_;  // the hidden list, in picker order
    std::vector<Binding> bindings_;
    Options chosen_;  // what OK took from the controls
    std::vector<std::pair<bool Options::*, QCheckBox*>> checkBoxes_;

    RadioGroup* startupTabGroup_;
    RadioGroup* formatGroup_;
    RadioGroup* resizeGroup_;
    QGroupBox* digitsBox_;
    QComboBox* digitsCombo_;
    QLabel* digitsUnitLabel_;
    QLabel* digitsNote_;
    RadioGroup* autoConvertGroup_;
    RadioGroup* historyGroup_;
    QLineEdit* historyCountEdit_;
    QGroupBox* constantsBox_;
    QComboBox* constantPicker_;
    QLineEdit* constantEdit_;
    QLabel* constantUnitLabel_;
    QPushButton* setConstantButton_;
    QPushButton* defaultConstantButton_;
    QGroupBox* libraryPathBox_;
    QLineEdit* libraryPathEdit_;
    QToolButton* browseButton_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
};

}  // namespace tanikon::ui
