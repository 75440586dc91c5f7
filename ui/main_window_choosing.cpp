// Choosing a tab, a quantity and two units; the swap; the key filters.
#include <algorithm>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>

#include "catalogue/catalogue.hpp"
#include "engine/settings/window_settings.hpp"
#include "ui/main_window.hpp"
#include "ui/key_filters.hpp"

namespace tanikon::ui {

namespace {

// Changes the program makes to the unit lists are not the user's picks:
// they fire no change handler.
class ProgramChange {
public:
    ProgramChange(QComboBox* a, QComboBox* b) : a_(a), b_(b) {}

private:
    QSignalBlocker a_;
    QSignalBlocker b_;
};

// A key that types a character, as opposed to Enter, Tab, the arrows and
// the shortcuts.
bool IsTypedCharacter(const QKeyEvent& key) {
    if (key.text().isEmpty()) return false;
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    switch (key.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return false;
        default:
            return true;
    }
}

}  // namespace

int TForm1::SelectedItem(int page) const {
    if (page < 0 || static_cast<size_t>(page) >= PageRadioButtons.size()) return -1;
    return PageRadioButtons[page]->checkedId();
}

void TForm1::ClearComboBox() {
    ProgramChange change(ComboBox1, ComboBox2);
    ComboBox1->setCurrentIndex(-1);
    ComboBox2->setCurrentIndex(-1);
    ComboBox1->clear();
    ComboBox2->clear();
}

void TForm1::FinishComboBoxSetting() {
    ProgramChange change(ComboBox1, ComboBox2);
    ComboBox1->setCurrentIndex(0);
    QStringList labels;
    for (int i = 0; i < ComboBox1->count(); ++i) labels << ComboBox1->itemText(i);
    ComboBox2->clear();
    ComboBox2->addItems(labels);
    ComboBox2->setCurrentIndex(0);
}

void TForm1::RadioGroupClick(int page) {
    ClearComboBox();
    {
        ProgramChange change(ComboBox1, ComboBox2);
        const int item = SelectedItem(page);
        QStringList labels;
        if (item >= 0)
            for (std::string_view label : catalogue::UnitLabels(page, item))
                labels << QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
        ComboBox1->addItems(labels);
    }
    FinishComboBoxSetting();
}

int TForm1::PageOf(const QGroupBox* radioGroup) const {
    auto found = std::find(PageRadioGroups.begin(), PageRadioGroups.end(), radioGroup);
    return static_cast<int>(found - PageRadioGroups.begin());
}

void TForm1::RadioGroup1Click() { RadioGroupClick(PageOf(RadioGroup1)); }
void TForm1::RadioGroup2Click() { RadioGroupClick(PageOf(RadioGroup2)); }
void TForm1::RadioGroup3Click() { RadioGroupClick(PageOf(RadioGroup3)); }
void TForm1::RadioGroup4Click() { RadioGroupClick(PageOf(RadioGroup4)); }
void TForm1::RadioGroup5Click() { RadioGroupClick(PageOf(RadioGroup5)); }

void TForm1::PageControl1Change() {
    ClearComboBox();
    RadioGroupClick(PageControl1->currentIndex());
}

void TForm1::SetActivePage(int page) {
    changingPage_ = true;
    PageControl1->setCurrentIndex(page);
    changingPage_ = false;
}

void TForm1::SelectRadioItem(int page, int item) {
    QButtonGroup* buttons = PageRadioButtons[page];
    const int count = static_cast<int>(buttons->buttons().size());
    item = std::clamp(item, -1, count - 1);
    if (item == buttons->checkedId()) return;
    if (item >= 0) {
        buttons->button(item)->setChecked(true);  // runs the click handler
        return;
    }
    // Nothing selected: an exclusive group cannot uncheck its last button.
    QAbstractButton* checked = buttons->checkedButton();
    buttons->setExclusive(false);
    checked->setChecked(false);
    buttons->setExclusive(true);
}

void TForm1::SelectUnits(int unit1, int unit2) {
    ProgramChange change(ComboBox1, ComboBox2);
    ComboBox1->setCurrentIndex(unit1 >= 0 && unit1 < ComboBox1->count() ? unit1 : -1);
    ComboBox2->setCurrentIndex(unit2 >= 0 && unit2 < ComboBox2->count() ? unit2 : -1);
}

void TForm1::ComboBox1Change() { UnitChanged(EscapedErrors::DiscardAndClearResult); }
void TForm1::ComboBox2Change() { UnitChanged(EscapedErrors::Show); }

void TForm1::UnitChanged(EscapedErrors escaped) {
    // Read at every change: the options take effect at once.
    if (!AutoConvertOnUnitChange(settings_)) return;
    if (Edit3->text().isEmpty()) return;
    Convert(escaped);
}

void TForm1::Button4Click() {
    {
        ProgramChange change(ComboBox1, ComboBox2);
        const int source = ComboBox1->currentIndex();
        ComboBox1->setCurrentIndex(ComboBox2->currentIndex());
        ComboBox2->setCurrentIndex(source);
    }
    const QString input = Edit3->text();
    Edit3->setText(Edit4->text());
    Edit4->setText(input);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (PopupEvent(watched, event)) return true;
    bool drop = false;
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod)
        Guarded([&] { drop = FilterKey(watched, event); });
    return drop || QMainWindow::eventFilter(watched, event);
}

bool TForm1::AcceptsChar(QObject* watched, char32_t typed, const std::string& text) const {
    if (watched == Edit3) return InputAcceptsChar(typed, text, valueOnly_);
    if (watched == Edit4) return ResultAcceptsChar(typed);
    return UnitListAcceptsChar(typed);
}

bool TForm1::FilterKey(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    std::string text = edit ? edit->text().toStdString() : std::string();
    if (event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (!IsTypedCharacter(key)) return false;
        for (char32_t typed : key.text().toUcs4())
            if (!AcceptsChar(watched, typed, text)) return true;
        return false;
    }
    // Text from an input method arrives in one piece: each of its characters
    // is typed in turn.
    auto& input = static_cast<QInputMethodEvent&>(*event);
    if (input.commitString().isEmpty()) return false;
    QString kept;
    for (char32_t typed : input.commitString().toUcs4()) {
        if (!AcceptsChar(watched, typed, text)) continue;
        const QString character = QString::fromUcs4(&typed, 1);
        kept += character;
        text += character.toStdString();
    }
    if (kept == input.commitString()) return false;
    input.setCommitString(kept, input.replacementStart(), input.replacementLength());
    return false;
}

}  // namespace tanikon::ui
