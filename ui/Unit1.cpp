/*
 * Builds the main conversion window in code: fixed-position controls, one tab per catalogue page
 * with a radio group, then the menus and the keyboard order. Settings are read afterwards through
 * FormCreate inside Guarded, so a failure there is reported rather than thrown out of the
 * constructor. Each page's radio group is tied to a named member and a click handler through a
 * table looked up by designer name. On close, the geometry, open page, chosen items and unit
 * indices go back to the settings, and Form3 writes the history log. The destructor releases the
 * formula library.
 */
#include "ui/Unit1.hpp"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <stdexcept>

#include "catalogue/catalogue.hpp"
#include "engine/evaluate/evaluate.hpp"
#include "engine/settings/paths.hpp"
#include "engine/settings/window_settings.hpp"
#include "engine/text/file_names.hpp"
#include "ui/Unit3.hpp"
#include "ui/layout.hpp"
#include "ui/qt_text.hpp"
#include "ui/window_font.hpp"

namespace tanikon::ui {

namespace {

// The radio group of each page by its designer name, with its click handler.
struct RadioGroupSlot {
    std::string_view name;
    // Member that BuildPages fills with the group it creates, in addition to PageRadioGroups.
    QGroupBox* TForm1::*group;
    // Run each time an item of this group becomes checked.
    void (TForm1::*click)();
};
// Looked up by name, so the order of entries here does not matter.
constexpr RadioGroupSlot kRadioGroupSlots[] = {
    {"RadioGroup1", &TForm1::RadioGroup1, &TForm1::RadioGroup1Click},
    {"RadioGroup2", &TForm1::RadioGroup2, &TForm1::RadioGroup2Click},
    {"RadioGroup3", &TForm1::RadioGroup3, &TForm1::RadioGroup3Click},
    {"RadioGroup4", &TForm1::RadioGroup4, &TForm1::RadioGroup4Click},
    {"RadioGroup5", &TForm1::RadioGroup5, &TForm1::RadioGroup5Click},
};

// The designer name of each page's radio group, in page order.
constexpr std::string_view kPageRadioGroupNames[] = {"RadioGroup2", "RadioGroup1", "RadioGroup3",
                                                     "RadioGroup4", "RadioGroup5"};

// Linear search by name. A name missing from the table throws; BuildPages calls this outside
// Guarded, so the exception leaves the constructor.
const RadioGroupSlot& SlotNamed(std::string_view name) {
    for (const RadioGroupSlot& slot : kRadioGroupSlots)
        if (slot.name == name) return slot;
    throw std::logic_error("no radio group " + std::string(name));
}

// Sets the designer name as objectName and hands back the same pointer, so a widget can be
// created, named and assigned in one expression.
template <class W>
W* Named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

}  // namespace

// The executable path is used by FormCreate to look for a help file beside the program.
WindowEnvironment WindowEnvironment::ForThisProgram() {
    return {tanikon::SettingsDirectory(), QCoreApplication::applicationFilePath().toStdString()};
}

// The builders must run before FormCreate: ApplyStartUpSettings touches the tabs, radio groups,
// combo boxes, Memo1 and the W1 menu item.
TForm1::TForm1(WindowEnvironment environment, Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent),
      environment_(std::move(environment)),
      dialogs_(dialogs),
      errorHandler_(dialogs, this) {
    BuildControls();
    BuildMainMenu();
    BuildPopupMenu();
    SetTabOrder();
    Guarded([this] { FormCreate(); });
    // Created after FormCreate, so start-up code cannot reach it; FormClose and conversions rely
    // on it existing.
    Form3 = new TForm3(this);
}

TForm1::~TForm1() { FormDestroy(); }

void TForm1::BuildControls() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tanikon"));
    setFont(DesignFont(kDesignFontPoints));
    // The window's frame on the design: the client area sits inside it.
    setContentsMargins(4, 0, 4, 0);

    ClientArea = Named(new QWidget, "ClientArea");
    setCentralWidget(ClientArea);

    PageControl1 = Named(new QTabWidget(ClientArea), "PageControl1");
    // Fixed pixel geometry: the pages fill the top 140 pixels and GroupBox1 starts right below at
    // y 140.
    PageControl1->setGeometry(0, 0, 420, 140);
    // Needs PageControl1 to exist, since each page is added to it as a tab.
    BuildPages();

    GroupBox1 = Named(new QGroupBox(ClientArea), "GroupBox1");
    GroupBox1->setGeometry(0, 140, 420, 112);
    // Created in keyboard order.
    Label7 = Named(new QLabel(QStringLiteral("変換する数値"), GroupBox1), "Label7");
    Label8 = Named(new QLabel(QStringLiteral("変換前の単位"), GroupBox1), "Label8");
    Label9 = Named(new QLabel(QStringLiteral("変換後の値"), GroupBox1), "Label9");
    Label10 = Named(new QLabel(QStringLiteral("変換後の単位"), GroupBox1), "Label10");
    Edit3 = Named(new QLineEdit(GroupBox1), "Edit3");
    Button3 = Named(new QPushButton(QStringLiteral("変換"), GroupBox1), "Button3");
    Edit4 = Named(new QLineEdit(GroupBox1), "Edit4");
    ComboBox2 = Named(new QComboBox(GroupBox1), "ComboBox2");
    Button4 = Named(new QPushButton(QStringLiteral("値＆単位交換"), GroupBox1), "Button4");
    ComboBox1 = Named(new QComboBox(GroupBox1), "ComboBox1");

    Label7->move(8, 13);
    Label8->move(200, 13);
    Label9->move(8, 69);
    Label10->move(200, 69);
    Edit3->setGeometry(16, 29, 170, 21);
    ComboBox1->setGeometry(208, 29, 206, 21);
    Button3->setGeometry(104, 56, 81, 25);
    Button4->setGeometry(312, 54, 91, 27);
    Edit4->setGeometry(16, 85, 170, 21);
    ComboBox2->setGeometry(208, 85, 206, 21);

    // Enter presses "変換" from anywhere; a button with the focus presses itself.
    Button3->setAutoDefault(true);
    Button3->setDefault(true);
    Button4->setAutoDefault(true);

    // Hidden at first; W1Click toggles it, and MessagePanelVisible reports its state.
    Memo1 = Named(new QPlainTextEdit(ClientArea), "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setGeometry(0, 254, 420, 60);
    Memo1->hide();

    // The window's eventFilter sees these four controls' events before they do.
    for (QWidget* w : {static_cast<QWidget*>(Edit3), static_cast<QWidget*>(Edit4),
                       static_cast<QWidget*>(ComboBox1), static_cast<QWidget*>(ComboBox2)})
        w->installEventFilter(this);

    connect(Button3, &QPushButton::clicked, this, Slot(&TForm1::Button3Click));
    connect(Button4, &QPushButton::clicked, this, Slot(&TForm1::Button4Click));
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, Slot(&TForm1::ComboBox1Change));
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, Slot(&TForm1::ComboBox2Change));
    // While changingPage_ is set, a tab switch does not run PageControl1Change.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (!changingPage_) Guarded([this] { PageControl1Change(); });
    });
}

void TForm1::BuildPages() {
    for (const catalogue::Page& page : catalogue::Pages()) {
        auto* tab = new QWidget;
        auto* tabLayout = new QVBoxLayout(tab);
        tabLayout->setContentsMargins(0, 0, 0, 0);

        // Page index picks the group name: page 0 uses RadioGroup2 and page 1 RadioGroup1, the
        // rest match. page.index must lie in 0..4.
        const RadioGroupSlot& slot = SlotNamed(kPageRadioGroupNames[page.index]);
        auto* group = new QGroupBox(ToQString(page.groupCaption), tab);
        group->setObjectName(ToQString(kPageRadioGroupNames[page.index]));
        tabLayout->addWidget(group);
        // The group is reachable both by its named member and by page index.
        this->*slot.group = group;
        PageRadioGroups[page.index] = group;

        // Items run down the columns, as many rows as the longest column needs.
        auto* grid = new QGridLayout(group);
        grid->setContentsMargins(8, 2, 8, 2);
        grid->setVerticalSpacing(0);
        auto* buttons = new QButtonGroup(group);
        PageRadioButtons[page.index] = buttons;
        const int count = static_cast<int>(page.items.size());
        // Ceiling of count/columns. Example: 7 items in 3 columns give 3 rows; item i goes to row
        // i%3, column i/3, so items 0–2 fill column 0, 3–5 column 1, and 6 sits alone in column 2.
        const int rows = (count + page.columns - 1) / page.columns;
        for (int i = 0; i < count; ++i) {
            auto* radio = new QRadioButton(ToQString(page.items[i]), group);
            // The button id equals the item's index in page.items.
            buttons->addButton(radio, i);
            grid->addWidget(radio, i % rows, i / rows);
        }
        for (int c = 0; c < page.columns; ++c) grid->setColumnStretch(c, 1);

        // The click handler runs when an item becomes selected, by the user
        // or by the program.
        connect(buttons, &QButtonGroup::idToggled, this, [this, click = slot.click](int, bool checked) {
            if (checked) Guarded([this, click] { (this->*click)(); });
        });
        PageControl1->addTab(tab, ToQString(page.caption));
    }
}

// Keyboard order: input, 変換, result, target unit, 値＆単位交換, then source unit.
void TForm1::SetTabOrder() {
    setTabOrder(Edit3, Button3);
    setTabOrder(Button3, Edit4);
    setTabOrder(Edit4, ComboBox2);
    setTabOrder(ComboBox2, Button4);
    setTabOrder(Button4, ComboBox1);
}

void TForm1::FormCreate() {
    // 1. The initial state is the members' own.
    // 2. The files are named after the user.
    settingsBaseName_ = tanikon::SettingsBaseName();
    // Settings and log paths share the settings directory and the per-user base name.
    settings_ = ProfileFile(SettingsFilePath(environment_.settingsDirectory, settingsBaseName_));
    logFilePath_ = tanikon::LogFilePath(environment_.settingsDirectory, settingsBaseName_);
    // 3. Program help, when there is a help file beside the program.
    const std::string programHelp = ChangeFileExt(environment_.executablePath, ".hlp");
    // Only when the file exists; otherwise helpFile_ keeps its initial value, and ShowBox falls
    // back to it for boxes naming no help file.
    if (QFileInfo::exists(QString::fromStdString(programHelp))) helpFile_ = programHelp + ">vexo";
    // 4.
    ApplyStartUpSettings();
}

void TForm1::ApplyStartUpSettings() {
    const StartUpSettings s = ReadStartUpSettings(settings_);
    libraryPath_ = s.libraryPath;
    valueOnly_ = s.valueOnly;
    // In value-only mode the library is not loaded, and later steps pass library_.get() as it
    // stands.
    if (!valueOnly_) library_ = FormulaLibrary::Load(libraryPath_);

    move(s.formLeft, s.formTop);
    resize(s.formWidth, s.formHeight);
    // Runs after the size is set so the layout follows the restored size.
    FormResize();

    historyLimit_ = s.historyLimit;
    resizeLocked_ = s.resizeLocked;
    focusInputOnShow_ = s.focusInputOnShow;
    // Memo1 starts hidden, so this one toggle shows the panel.
    if (s.showMessagePanel) W1Click();
    resultFormat_ = s.resultFormat;
    resultDigits_ = s.resultDigits;

    // The tab to open on and, for the last open tab, what was chosen there.
    // A page the window does not have leaves the first page open with
    // nothing chosen.
    if (s.tab.page >= 0 && s.tab.page < PageControl1->count()) {
        SetActivePage(s.tab.page);
        // The radio item is chosen first, then the two units.
        if (s.tab.restoreSelection) {
            SelectRadioItem(s.tab.page, s.tab.radioItem);
            SelectUnits(s.tab.unit1, s.tab.unit2);
        }
    }

    // Each constant is evaluated from its saved text with the same mode and library as conversions
    // and stored through its member pointer; Convert copies constants_ into every request.
    for (size_t i = 0; i < kConstantTable.size(); ++i)
        constants_.*kConstantTable[i].member =
            Extended::FromDouble(EvaluateText(s.constantTexts[i], valueOnly_, library_.get()));

    // Later conversions replace this text whenever their notes change.
    if (library_)
        Memo1->setPlainText(QStringLiteral("Formulon.dllを読み込みました。\n数式、関数、物理定数の入力が可能です。"));
}

void TForm1::FormShow() {
    // Only the first program-initiated show takes focus; the flag is cleared so later shows leave
    // the focus alone.
    if (focusInputOnShow_) {
        activateWindow();
        Edit3->setFocus();
    }
    focusInputOnShow_ = false;
}

void TForm1::FormClose() {
    CloseState state;
    state.top = y();
    state.left = x();
    state.height = height();
    state.width = width();
    state.messagePanelShown = MessagePanelVisible();
    state.activePage = PageControl1->currentIndex();
    // One chosen item per page, not only for the open page.
    for (size_t page = 0; page < state.radioItems.size(); ++page)
        state.radioItems[page] = SelectedItem(static_cast<int>(page));
    state.unit1 = ComboBox1->currentIndex();
    state.unit2 = ComboBox2->currentIndex();
    WriteCloseSettings(settings_, state);
    // Runs after the settings are written.
    Form3->WriteLogAtProgramEnd(logFilePath_, historyLimit_);
}

// Called from the destructor, releasing the library before the window's other members.
void TForm1::FormDestroy() { library_.reset(); }

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Spontaneous show events come from the window system, such as un-minimising; only shows the
    // program asks for run FormShow.
    if (!event->spontaneous()) Guarded([this] { FormShow(); });
}

void TForm1::closeEvent(QCloseEvent* event) {
    // A failed write is shown; the program ends all the same.
    Guarded([this] { FormClose(); });
    // Accepted even when FormClose failed, so the window always closes.
    event->accept();
}

BoxAnswer TForm1::ShowBox(const MessageBoxSpec& box) {
    // A box's own help file wins; otherwise the program's help file found at start-up is used.
    return dialogs_.ShowBox(this, box, box.helpFile.empty() ? helpFile_ : box.helpFile);
}

// isHidden reports the panel's own flag even before the window is shown, when isVisible would be
// false; ApplyStartUpSettings toggles the panel at that point.
bool TForm1::MessagePanelVisible() const { return !Memo1->isHidden(); }

}  // namespace tanikon::ui
