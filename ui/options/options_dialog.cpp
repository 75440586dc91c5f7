/*
 * Builds the options dialog, fills it from the stored settings each time the program shows it, and
 * on OK writes the chosen options back and reports the history limit and caption. Each control is
 * paired in bindings_ with a show step (options to control) and a take step (control to options):
 * loadSettings runs every show step and saveAndAccept runs every take step into a fresh Options.
 * The constants row is separate. Its texts live in constantTexts_ and are written to the settings
 * one at a time by the set button, or by the question OK asks when a typed constant was never set.
 * Event filters keep typed text within each box's allowed characters and keep the history count
 * box over its radio choice.
 */
#include "ui/options/options_dialog.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QStyleOptionButton>
#include <QToolButton>

#include <utility>

#include "catalogue/catalogue.hpp"
#include "engine/messages/messages.hpp"
#include "engine/request/constant_check.hpp"
#include "engine/settings/ini_text.hpp"
#include "engine/settings/keys.hpp"
#include "engine/text/file_names.hpp"
#include "ui/common/designer_names.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/screen_bounds.hpp"
#include "ui/common/texts.hpp"
#include "ui/common/window_font.hpp"
#include "ui/widgets/key_filters.hpp"
#include "ui/widgets/named_combo_accessible.hpp"
#include "ui/widgets/radio_group.hpp"
#include "ui/widgets/typed_keys.hpp"

namespace tanikon::ui {

namespace {

constexpr int kClientWidth = 385;
constexpr int kClientHeight = 426;
constexpr int kFontPoints = 9;
constexpr int kDigitEntries = kMaxWindowDigits + 1;  // "0" to "15": the position is the digit count

// The options shown as a check box, in keyboard order: each with its
// caption, its tip, its designer name and its place.
struct CheckBoxOption {
    // The bool member of Options the box shows and sets, used by both steps of its binding and by
    // checkBox().
    bool Options::*option;
    std::string_view caption;
    std::string_view hint;
    std::string_view designerName;
    // Dialog coordinates applied by placeControls, matched to the box by its position in this
    // array.
    QRect place;
};
const CheckBoxOption kCheckBoxOptions[] = {
    // The first is short enough to pass under the digits' notes.
    {&Options::valueOnly, "入力は数値のみ受け付ける", "", "CheckBox1", {8, 196, 210, 19}},
    {&Options::focusInputOnShow, "起動後、数値入力ボックスにフォーカスを当てる",
     "チェックすると起動直後に数値を入力できます", "CheckBox2", {8, 215, 369, 19}},
    {&Options::showRecentUnits, "最近使った単位を先頭に表示",
     "単位の一覧の先頭に、その量で最近使った単位を５つまで表示します", "RecentUnitsCheck",
     {8, kClientHeight - 30, 196, 19}},
};

// Item 0 is the last-open-tab choice and item k is catalogue page k-1, so the stored startUpTab is
// read with that offset.
std::vector<std::string_view> StartUpTabItems() {
    std::vector<std::string_view> items{texts::kLastOpenTab};
    for (const catalogue::Page& page : catalogue::Pages()) items.push_back(page.caption);
    return items;
}

// The open list of constants shows each entry with its unit after it; the
// chosen entry shows alone, its unit in the label beside the value.
constexpr int kEntryUnitRole = Qt::UserRole + 1;
class EntryWithUnitDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // Only the item drawing gets the unit appended with two spaces; the closed combo shows the
    // item text alone.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const QString unit = index.data(kEntryUnitRole).toString();
        if (!unit.isEmpty()) option->text += QStringLiteral("  ") + unit;
    }
};

QString Q(const std::string& text) { return QString::fromStdString(text); }
std::string S(const QString& text) { return text.toStdString(); }

// A number the way the settings' integers are read: nothing for an empty
// text or one that is no integer.
std::optional<int> IntegerIn(const QString& text) {
    // On failure value is discarded, so the zero start never reaches a caller.
    int value = 0;
    if (!ini::ParseInteger(S(text), value)) return std::nullopt;
    return value;
}

}  // namespace

// Runs in this order: controls must exist before they are placed and named, and sizes must be
// final before the screen check.
OptionsDialog::OptionsDialog(OptionsContext context, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), context_(std::move(context)), dialogs_(dialogs), errorHandler_(dialogs, this) {
    buildControls();
    placeControls();
    assignDesignerNames();
    ScrollWhenLargerThanScreen(this);
}

// Creates every control, names its combo boxes and accessible parts, wires the signals, then
// builds the bindings; it loads no settings, as showEvent does that.
void OptionsDialog::buildControls() {
    setWindowTitle(ToQString(texts::kOptionsCaption));
    setFont(DesignFont(kFontPoints));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kClientWidth, kClientHeight);

    // Created in keyboard order.
    startupTabGroup_ = new RadioGroup(texts::kStartUpTabGroup, StartUpTabItems(), 1, this);
    // In the order of the stored numbers.
    formatGroup_ = new RadioGroup(
        texts::kFormatGroup,
        {texts::kFormatGeneral, texts::kFormatFixed, texts::kFormatExponent, texts::kFormatEngineering}, 1, this);
    resizeGroup_ = new RadioGroup(texts::kResizeGroup, {texts::kResizeAllowed, texts::kResizeNotAllowed}, 2, this);

    digitsBox_ = new QGroupBox(ToQString(texts::kDigitsGroup), this);
    digitsCombo_ = new QComboBox(digitsBox_);
    // Named before its first change describes it.
    NameComboBox(digitsCombo_, ToQString(texts::kDigitsGroup));
    digitsCombo_->setEditable(true);
    digitsCombo_->setInsertPolicy(QComboBox::NoInsert);
    // Entry k holds the number k, so an entry's index is its digit count; chosenDigits and the
    // digits binding rely on this.
    for (int digits = 0; digits < kDigitEntries; ++digits) digitsCombo_->addItem(QString::number(digits));
    digitsCombo_->setCurrentIndex(DisplayForm{}.digits);
    digitsUnitLabel_ = new QLabel(ToQString(texts::kDigitsUnit), digitsBox_);
    auto* digitsRow = new QHBoxLayout(digitsBox_);
    digitsRow->setContentsMargins(8, 0, 8, 4);
    digitsRow->addWidget(digitsCombo_, 1);
    digitsRow->addWidget(digitsUnitLabel_);
    // The note's three lines are one label, read out as one sentence.
    digitsNote_ = new QLabel(ToQString(texts::kDigitsNote1) + QLatin1Char('\n') + ToQString(texts::kDigitsNote2) +
                                 QLatin1Char('\n') + ToQString(texts::kDigitsNote3),
                             this);
    const QString digitsNote =
        ToQString(texts::kDigitsNote1) + ToQString(texts::kDigitsNote2) + ToQString(texts::kDigitsNote3);
    digitsNote_->setAccessibleName(digitsNote);

    autoConvertGroup_ = new RadioGroup(texts::kAutoConvertGroup, {texts::kAutoConvert, texts::kNoAutoConvert}, 1, this);
    buildCheckBoxes();

    historyGroup_ = new RadioGroup(texts::kHistoryGroup,
                                   {texts::kHistoryOff, texts::kHistoryUnlimited, texts::kHistoryCount}, 3, this);
    // The number box sits on the blank at the start of the third choice.
    historyCountEdit_ = new QLineEdit(ToQString(texts::kInitialLineCount), historyGroup_->item(2));
    // The filter repositions the number box whenever the choice resizes; see eventFilter.
    historyGroup_->item(2)->installEventFilter(this);
    // Read out without the blanks the number box covers.
    historyGroup_->item(2)->setAccessibleName(ToQString(texts::kHistoryCount).trimmed());

    constantsBox_ = new QGroupBox(ToQString(texts::kConstantsGroup), this);
    constantPicker_ = new QComboBox(constantsBox_);
    NameComboBox(constantPicker_, ToQString(texts::kConstantsGroup));
    for (const ConstantInfo& info : kConstantTable) {
        // Two entries read "1 R ="; their units tell them apart, in sight
        // and read out, before one is picked.
        const int entry = constantPicker_->count();
        // The unit goes into a separate role for the delegate, and into the accessible text, so a
        // screen reader tells apart entries with the same caption.
        constantPicker_->addItem(ToQString(info.pickerEntry));
        constantPicker_->setItemData(entry, ToQString(info.unitLabel), kEntryUnitRole);
        constantPicker_->setItemData(entry, ToQString(info.pickerEntry) + QLatin1Char(' ') + ToQString(info.unitLabel),
                                     Qt::AccessibleTextRole);
    }
    constantPicker_->setItemDelegate(new EntryWithUnitDelegate(constantPicker_));
    // addItem on an empty combo selects the first entry, so this clears it; it runs before the
    // signal is connected, so constantPicked does not fire here.
    constantPicker_->setCurrentIndex(-1);
    constantEdit_ = new QLineEdit(constantsBox_);
    // A unit shows only beside the constant it belongs to.
    constantUnitLabel_ = new QLabel(constantsBox_);
    setConstantButton_ = new QPushButton(ToQString(texts::kSetButton), constantsBox_);
    defaultConstantButton_ = new QPushButton(ToQString(texts::kDefaultButton), constantsBox_);
    defaultConstantButton_->setToolTip(ToQString(texts::kDefaultButtonHint));
    auto* constantsRow = new QHBoxLayout(constantsBox_);
    constantsRow->setContentsMargins(8, 0, 8, 6);
    constantsRow->setSpacing(4);
    setConstantButton_->setFixedWidth(40);
    defaultConstantButton_->setFixedWidth(52);
    // Keeps the label at least as wide as the text "C/kg" even while empty, as it is after
    // loadSettings clears it.
    constantUnitLabel_->setMinimumWidth(constantUnitLabel_->fontMetrics().horizontalAdvance(QStringLiteral("C/kg")));
    constantsRow->addWidget(constantPicker_);
    constantsRow->addWidget(constantEdit_, 1);
    constantsRow->addWidget(constantUnitLabel_);
    constantsRow->addWidget(setConstantButton_);
    constantsRow->addWidget(defaultConstantButton_);

    libraryPathBox_ = new QGroupBox(ToQString(texts::kLibraryPathGroup), this);
    libraryPathEdit_ = new QLineEdit(libraryPathBox_);
    browseButton_ = new QToolButton(libraryPathBox_);
    browseButton_->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    browseButton_->setToolTip(ToQString(texts::kBrowseHint));
    browseButton_->setAccessibleName(ToQString(texts::kBrowseHint));
    auto* pathRow = new QHBoxLayout(libraryPathBox_);
    pathRow->setContentsMargins(8, 0, 8, 6);
    pathRow->setSpacing(4);
    pathRow->addWidget(libraryPathEdit_, 1);
    pathRow->addWidget(browseButton_);

    // What a screen reader says for a box without a caption of its own:
    // the caption a sighted user reads beside it.
    // Its line edit is what has the focus.
    digitsCombo_->lineEdit()->setAccessibleName(ToQString(texts::kDigitsGroup));
    digitsCombo_->setAccessibleDescription(digitsNote);
    digitsCombo_->lineEdit()->setAccessibleDescription(digitsNote);
    historyCountEdit_->setAccessibleName(ToQString(texts::kHistoryCountName));
    constantEdit_->setAccessibleName(ToQString(texts::kConstantValueName));
    libraryPathEdit_->setAccessibleName(ToQString(texts::kLibraryPathGroup));

    okButton_ = new QPushButton(ToQString(messages::kOkButton), this);
    cancelButton_ = new QPushButton(ToQString(messages::kCancelButton), this);
    // Enter presses OK unless a button has the focus; Escape cancels.
    okButton_->setDefault(true);

    constantEdit_->installEventFilter(this);
    historyCountEdit_->installEventFilter(this);

    // Connected after the picker is cleared, so only user or loadSettings changes reach
    // constantPicked.
    connect(constantPicker_, &QComboBox::currentIndexChanged, this, guarded(&OptionsDialog::constantPicked));
    connect(setConstantButton_, &QPushButton::clicked, this,
            [this] { errorHandler_.Run([this] { setConstant(); }); });
    // The "set" mark holds only for the text that was stored.
    connect(constantEdit_, &QLineEdit::textEdited, this, [this] { showConstantStored(false); });
    connect(defaultConstantButton_, &QPushButton::clicked, this, guarded(&OptionsDialog::putDefaultConstant));
    connect(browseButton_, &QToolButton::clicked, this, guarded(&OptionsDialog::browseLibrary));
    connect(okButton_, &QPushButton::clicked, this, guarded(&OptionsDialog::saveAndAccept));
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    bindControls();
}

// Creates the boxes in kCheckBoxOptions order, so checkBoxes_[i] matches kCheckBoxOptions[i],
// which placeControls relies on.
void OptionsDialog::buildCheckBoxes() {
    for (const CheckBoxOption& entry : kCheckBoxOptions) {
        auto* check = new QCheckBox(ToQString(entry.caption), this);
        if (!entry.hint.empty()) check->setToolTip(ToQString(entry.hint));
        check->setObjectName(ToQString(entry.designerName));
        checkBoxes_.emplace_back(entry.option, check);
        // Each lambda captures its box and its member pointer, so one generic pair serves every
        // check box option.
        bindings_.push_back({[check, option = entry.option](const Options& o) { check->setChecked(o.*option); },
                             [check, option = entry.option](Options& o) { o.*option = check->isChecked(); }});
    }
}

// Linear search by member pointer; returns nullptr for an option that has no check box.
QCheckBox* OptionsDialog::checkBox(bool Options::*option) const {
    for (const auto& [shown, check] : checkBoxes_)
        if (shown == option) return check;
    return nullptr;
}

// Stores the option as the zero-based index of the checked radio item, and shows it the same way.
void OptionsDialog::bind(RadioGroup* group, int Options::*option) {
    bindings_.push_back({[group, option](const Options& o) { group->setCheckedItem(o.*option); },
                         [group, option](Options& o) { o.*option = group->checkedItem(); }});
}

void OptionsDialog::bindControls() {
    bind(startupTabGroup_, &Options::startUpTab);
    bind(autoConvertGroup_, &Options::autoExchange);
    bind(resizeGroup_, &Options::resizeLocked);
    bind(historyGroup_, &Options::logSelection);
    // A stored form outside the three shows as the one in use.
    bindings_.push_back(
        {[this](const Options& o) { formatGroup_->setCheckedItem(static_cast<int>(o.display().format)); },
         [this](Options& o) { o.resultFormat = formatGroup_->checkedItem(); }});
    // Stored digits outside the list show no entry, and OK asks for one.
    bindings_.push_back({[this](const Options& o) {
                             const int digits = o.resultDigits;
                             digitsCombo_->setCurrentIndex(digits >= 0 && digits < kDigitEntries ? digits : -1);
                         },
                         [this](Options& o) { o.resultDigits = chosenDigits().value_or(-1); }});
    // A missing count shows as 0; taking a text that is no integer gives nothing, which
    // saveHistorySetting then refuses.
    bindings_.push_back({[this](const Options& o) { historyCountEdit_->setText(QString::number(o.logNumber.value_or(0))); },
                         [this](Options& o) { o.logNumber = IntegerIn(historyCountEdit_->text()); }});
    bindings_.push_back({[this](const Options& o) { libraryPathEdit_->setText(Q(o.libraryPath)); },
                         [this](Options& o) { o.libraryPath = S(libraryPathEdit_->text()); }});
}

// Fixed pixel geometry inside the 385 by 426 client area.
void OptionsDialog::placeControls() {
    startupTabGroup_->setGeometry(8, 4, 158, 138);
    // Four display forms: the groups on the right sit closer, at their
    // least heights, and the auto-conversion choice a little lower.
    formatGroup_->setGeometry(170, 4, 207, 100);
    resizeGroup_->setGeometry(170, 106, 207, 43);

    digitsBox_->setGeometry(8, 146, 92, 48);
    digitsNote_->move(106, 150);
    autoConvertGroup_->setGeometry(226, 150, 151, 62);

    for (size_t i = 0; i < checkBoxes_.size(); ++i) checkBoxes_[i].second->setGeometry(kCheckBoxOptions[i].place);

    historyGroup_->setGeometry(8, 236, 369, 46);
    constantsBox_->setGeometry(8, 284, 369, 50);
    libraryPathBox_->setGeometry(8, 336, 369, 51);
    // A check box below the library path comes after it in keyboard order, as it reads.
    for (const auto& [option, check] : checkBoxes_)
        if (check->y() > libraryPathBox_->geometry().bottom()) setTabOrder(browseButton_, check);

    // y = 426 - 33 = 393, so the 25-pixel buttons end 8 pixels above the bottom, beside the check
    // box at the same height.
    okButton_->setGeometry(208, kClientHeight - 33, 80, 25);
    cancelButton_->setGeometry(296, kClientHeight - 33, 81, 25);
}

// The number box is a child of the radio choice, so these coordinates are in the choice's own
// frame.
void OptionsDialog::placeHistoryCountEdit() {
    // Over the blank: from where the choice's text starts, as wide as the
    // blank, at the choice's height.
    QRadioButton* choice = historyGroup_->item(2);
    QStyleOptionButton option;
    option.initFrom(choice);
    option.text = choice->text();
    // Asks the style where the radio's text begins, so the box covers the leading blank whatever
    // the indicator width.
    const QRect text = choice->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, choice);
    const int blank = choice->fontMetrics().horizontalAdvance(ToQString(texts::kHistoryCountBlank));
    const int height = historyCountEdit_->sizeHint().height();
    // Lets the choice grow to the box's height so the box is not clipped when centred vertically.
    choice->setMinimumHeight(height);
    historyCountEdit_->setGeometry(text.left(), (choice->height() - height) / 2, blank, height);
}

void OptionsDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only shows the program requests reload the settings; a window-system show, such as a
    // restore, keeps what the user has typed.
    if (event->spontaneous()) return;
    errorHandler_.Run([this] { loadSettings(); });
}

bool OptionsDialog::eventFilter(QObject* watched, QEvent* event) {
    // The history choice's events are never dropped here; a resize only moves the number box.
    if (watched == historyGroup_->item(2)) {
        if (event->type() == QEvent::Resize) placeHistoryCountEdit();
        return QDialog::eventFilter(watched, event);
    }
    // Only key presses and input-method text are checked; every other event on the two edits
    // passes through.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::InputMethod)
        return QDialog::eventFilter(watched, event);
    bool drop = false;
    errorHandler_.Run([&] {
        // Only the two line edits and the history choice have this filter, and the choice returned
        // above, so the cast holds.
        auto* edit = static_cast<QLineEdit*>(watched);
        if (edit == constantEdit_)
            drop = FilterTypedText(event, S(edit->text()), [this](char32_t typed, const std::string&) {
                return ConstantTextAcceptsChar(typed, context_.valueOnly);
            });
        else if (edit == historyCountEdit_)
            drop = FilterTypedText(event, S(edit->text()),
                                   [](char32_t typed, const std::string&) { return LineCountAcceptsChar(typed); });
    });
    // Returning true consumes the event, so a refused character never reaches the line edit.
    return drop || QDialog::eventFilter(watched, event);
}

// Resets the constants row to nothing picked, so constantPicked returns early and the edit and
// unit label start blank on every load.
void OptionsDialog::loadSettings() {
    const DialogSettings s = ReadDialogSettings(context_.settings);
    for (const Binding& binding : bindings_) binding.show(s.options);
    constantTexts_ = s.constantTexts;
    constantPicker_->setCurrentIndex(-1);
    constantUnitLabel_->clear();
    constantEdit_->clear();
}

// Indexes constantTexts_ by the picker position, so it needs one text per kConstantTable row, as
// loadSettings takes them from the settings.
void OptionsDialog::constantPicked() {
    const int picked = constantPicker_->currentIndex();
    if (picked < 0) return;
    constantUnitLabel_->setText(ToQString(kConstantTable[picked].unitLabel));
    constantEdit_->setText(Q(constantTexts_[picked]));
    // The text shown is the stored one, but the group title drops the set mark until setConstant
    // runs again.
    showConstantStored(false);
}

// Checks the text even with nothing picked; true means the text passed, and a stored value needs a
// picked entry as well.
bool OptionsDialog::setConstant() {
    const std::string text = S(constantEdit_->text());
    // On a failed check the box is shown, focus goes back to the edit, and nothing is stored.
    if (const std::optional<MessageBoxSpec> failure = CheckConstantText(text, context_.valueOnly, context_.library)) {
        showBox(*failure);
        constantEdit_->setFocus();
        return false;
    }
    const int picked = constantPicker_->currentIndex();
    if (picked < 0) return true;
    constantTexts_[picked] = text;
    // Written to the settings at once, not at OK; Cancel does not undo it.
    context_.settings.WriteString(ConstKey(kConstantTable[picked]), text);
    showConstantStored(true);
    return true;
}

void OptionsDialog::showConstantStored(bool stored) {
    // The title shows whether the edit matches the last text stored this session.
    const QString title = ToQString(stored ? texts::kConstantsGroupSet : texts::kConstantsGroup);
    constantsBox_->setTitle(title);
}

// Returns false only when OK must stop: the user cancelled, or the constant they chose to set
// failed its check.
bool OptionsDialog::settleTypedConstant() {
    const int picked = constantPicker_->currentIndex();
    if (picked < 0) return true;
    const std::string typed = S(constantEdit_->text());
    // An untouched or unchanged text needs no question.
    if (typed == constantTexts_[picked]) return true;
    MessageBoxSpec question{std::string(texts::kOptionsCaption),
                            std::string(texts::kUnsetConstantBefore) + std::string(kConstantTable[picked].pickerEntry) +
                                std::string(texts::kUnsetConstantMiddle) + typed +
                                std::string(texts::kUnsetConstantAfter),
                            BoxIcon::Question, BoxButtons::YesNoCancel};
    switch (showBox(question)) {
        case BoxAnswer::Yes:
        // Yes stores the typed text; its check can still fail, and then OK stops.
        case BoxAnswer::Ok: return setConstant();
        // No leaves the stored text and lets OK go on without it.
        case BoxAnswer::No: return true;
        case BoxAnswer::Cancel: break;
    }
    constantEdit_->setFocus();
    return false;
}

// Puts only the default text in the edit; it is stored by the set button, or by the question at OK
// because it differs from the stored text.
void OptionsDialog::putDefaultConstant() {
    const int picked = constantPicker_->currentIndex();
    if (picked < 0) return;
    constantEdit_->setText(ToQString(kConstantTable[picked].dialogDefaultText));
}

void OptionsDialog::browseLibrary() {
    const std::string current = S(libraryPathEdit_->text());
    // When the current path yields no folder, the open dialog starts in the library directory from
    // the context.
    std::string start = ExtractFileDir(current);
    if (start.empty()) start = context_.libraryDirectory;
    const std::vector<FileFilter> filters = {
        {std::string(texts::kLibraryFilter), std::string(texts::kLibraryPattern)},
        {std::string(texts::kDllFilter), std::string(texts::kDllPattern)},
    };
    // A dismissed dialog returns nothing and leaves the path as it was.
    if (const std::optional<std::string> chosen = dialogs_.AskOpenFileName(this, filters, start))
        libraryPathEdit_->setText(Q(*chosen));
}

// Trims the typed text and looks for an entry with exactly that text, so " 7 " gives 7 while "07"
// or "16" gives nothing.
std::optional<int> OptionsDialog::chosenDigits() const {
    const QString typed = digitsCombo_->currentText().trimmed();
    const int entry = digitsCombo_->findText(typed, Qt::MatchExactly);
    if (entry < 0) return std::nullopt;
    return entry;
}

// Checks run before anything is written: an unset constant first, then the digit count.
void OptionsDialog::saveAndAccept() {
    if (!settleTypedConstant()) return;
    // A typed digit count that names no entry would be stored as nothing
    // sensible: the user corrects it first, and nothing is written.
    const std::optional<int> digits = chosenDigits();
    if (!digits) {
        showBox(PlainMessage(texts::kDigitsNotListed));
        digitsCombo_->setFocus();
        return;
    }
    // Puts the combo on the matching entry, so a typed " 7" then shows as "7".
    digitsCombo_->setCurrentIndex(*digits);

    // Starts from defaults so nothing from an earlier OK carries over; fields no binding takes
    // keep their default values.
    chosen_ = Options{};
    for (const Binding& binding : bindings_) binding.take(chosen_);
    // A refused write stops here, before anything is handed over.
    WriteOptions(context_.settings, chosen_);
    saveHistorySetting(chosen_);
    accept();
}

// Runs after the options are written, so a refused count here still leaves the other options
// stored.
void OptionsDialog::saveHistorySetting(const Options& chosen) {
    // The choice minus one; the third choice counts lines.
    const bool countsLines = chosen.logSelection - 1 > 0;
    if (countsLines && !chosen.logNumber) {
        // A limit of one line from a mistyped count would trim the history,
        // and the log written at close, to a single line: the limit in use
        // stays until the count is corrected.
        showBox(PlainMessage(texts::kLineCountNotNatural));
        return;
    }
    // Only reached with a valid count or a choice that does not count lines; the limit then sets
    // both signals.
    const int limit = chosen.historyLimit();
    emit historyLimitChosen(limit);
    emit historyCaptionChosen(ToQString(texts::HistoryCaption(limit)));
    if (!chosen.logNumber) showBox(PlainMessage(texts::kLineCountNotNatural));
}

// chosen_ holds values only after an OK; constantTexts_ also holds texts stored by the set button
// in a session that was cancelled.
OptionsChoice OptionsDialog::choice() const { return {chosen_, constantTexts_}; }

// Each box goes through the injected dialogs with the dialog as parent and the box's own help
// entry.
BoxAnswer OptionsDialog::showBox(const MessageBoxSpec& box) { return dialogs_.ShowBox(this, box, box.help); }

// Gives each control its designer name after buildControls has created them all, so tests and
// readers can find it.
void OptionsDialog::assignDesignerNames() {
    SetDesignerName(this, "Form2");
    SetDesignerName(startupTabGroup_, "RadioGroup1");
    SetDesignerName(autoConvertGroup_, "RadioGroup2");
    SetDesignerName(formatGroup_, "RadioGroup3");
    SetDesignerName(resizeGroup_, "RadioGroup4");
    SetDesignerName(historyGroup_, "RadioGroup5");
    SetDesignerName(digitsBox_, "GroupBox1");
    SetDesignerName(digitsCombo_, "ComboBox1");
    SetDesignerName(digitsNote_, "Label2");
    SetDesignerName(historyCountEdit_, "Edit2");
    SetDesignerName(constantsBox_, "GroupBox2");
    SetDesignerName(constantPicker_, "ComboBox2");
    SetDesignerName(constantEdit_, "Edit1");
    SetDesignerName(constantUnitLabel_, "Label4");
    SetDesignerName(setConstantButton_, "Button3");
    SetDesignerName(defaultConstantButton_, "Button4");
    SetDesignerName(libraryPathBox_, "GroupBox3");
    SetDesignerName(libraryPathEdit_, "Edit3");
    SetDesignerName(browseButton_, "BitBtn1");
    SetDesignerName(okButton_, "Button1");
    SetDesignerName(cancelButton_, "Button2");
}

}  // namespace tanikon::ui
