#include "ui/main_window.hpp"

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

#include <algorithm>
#include <vector>

#include "catalogue/catalogue.hpp"
#include "engine/constants/constant_texts.hpp"
#include "engine/settings/paths.hpp"
#include "engine/settings/window_settings.hpp"
#include "engine/text/file_names.hpp"
#include "ui/compact_radio_style.hpp"
#include "ui/history_window.hpp"
#include "ui/layout.hpp"
#include "ui/qt_text.hpp"
#include "ui/screen_bounds.hpp"
#include "ui/texts.hpp"
#include "ui/window_font.hpp"

namespace tanikon::ui {

WindowEnvironment WindowEnvironment::ForThisProgram() {
    return {tanikon::SettingsDirectory(), QCoreApplication::applicationFilePath().toStdString()};
}

MainWindow::MainWindow(WindowEnvironment environment, Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent),
      environment_(std::move(environment)),
      dialogs_(dialogs),
      errorHandler_(dialogs, this) {
    buildControls();
    buildMainMenu();
    buildEditMenu();
    setKeyboardOrder();
    assignDesignerNames();
    guarded([this] { loadSettings(); });
    historyWindow_ = new HistoryWindow(*this);
}

// The formula library goes before the window's controls, and the history
// window before the history it shows.
MainWindow::~MainWindow() {
    library_.reset();
    delete historyWindow_;
}

void MainWindow::buildControls() {
    setWindowTitle(ToQString(texts::kMainWindowTitle));
    setFont(DesignFont(kDesignFontPoints));
    // The window's frame on the design: the client area sits inside it.
    setContentsMargins(4, 0, 4, 0);

    clientArea_ = new QWidget;
    setCentralWidget(clientArea_);

    tabs_ = new QTabWidget(clientArea_);
    tabs_->setGeometry(0, 0, 420, 140);
    buildPages();

    conversionBox_ = new QGroupBox(clientArea_);
    conversionBox_->setGeometry(0, 140, 420, 112);
    // Created in keyboard order.
    inputLabel_ = new QLabel(ToQString(texts::kInputLabel), conversionBox_);
    sourceUnitLabel_ = new QLabel(ToQString(texts::kSourceUnitLabel), conversionBox_);
    resultLabel_ = new QLabel(ToQString(texts::kResultLabel), conversionBox_);
    targetUnitLabel_ = new QLabel(ToQString(texts::kTargetUnitLabel), conversionBox_);
    inputEdit_ = new QLineEdit(conversionBox_);
    convertButton_ = new QPushButton(ToQString(texts::kConvertButton), conversionBox_);
    resultEdit_ = new QLineEdit(conversionBox_);
    targetUnitCombo_ = new QComboBox(conversionBox_);
    swapButton_ = new QPushButton(ToQString(texts::kSwapButton), conversionBox_);
    sourceUnitCombo_ = new QComboBox(conversionBox_);

    inputLabel_->move(8, 13);
    sourceUnitLabel_->move(200, 13);
    resultLabel_->move(8, 69);
    targetUnitLabel_->move(200, 69);
    inputEdit_->setGeometry(16, 29, 170, 21);
    sourceUnitCombo_->setGeometry(208, 29, 206, 21);
    convertButton_->setGeometry(104, 56, 81, 25);
    swapButton_->setGeometry(312, 54, 91, 27);
    resultEdit_->setGeometry(16, 85, 170, 21);
    targetUnitCombo_->setGeometry(208, 85, 206, 21);

    // "変換" is the default button whatever has the focus, and Enter presses
    // it from anywhere. Outside a dialog an auto-default button drops the
    // default mark when the focus leaves it, "変換"'s own mark included, so
    // neither button is one; a blank still presses the button in focus.
    convertButton_->setAutoDefault(false);
    convertButton_->setDefault(true);
    swapButton_->setAutoDefault(false);

    messagePanel_ = new QPlainTextEdit(clientArea_);
    messagePanel_->setReadOnly(true);
    messagePanel_->setGeometry(0, 254, 420, 60);
    messagePanel_->hide();

    for (QWidget* w : {static_cast<QWidget*>(inputEdit_), static_cast<QWidget*>(resultEdit_),
                       static_cast<QWidget*>(sourceUnitCombo_), static_cast<QWidget*>(targetUnitCombo_)})
        w->installEventFilter(this);

    connect(convertButton_, &QPushButton::clicked, this, slot(&MainWindow::convert));
    connect(swapButton_, &QPushButton::clicked, this, slot(&MainWindow::swapValuesAndUnits));
    connect(sourceUnitCombo_, &QComboBox::currentIndexChanged, this, slot(&MainWindow::sourceUnitChanged));
    connect(targetUnitCombo_, &QComboBox::currentIndexChanged, this, slot(&MainWindow::targetUnitChanged));
    connect(tabs_, &QTabWidget::currentChanged, this, [this] {
        if (!changingPage_) guarded([this] { tabChanged(); });
    });
}

void MainWindow::buildPages() {
    for (const catalogue::Page& page : catalogue::Pages()) {
        auto* tab = new QWidget;
        auto* tabLayout = new QVBoxLayout(tab);
        tabLayout->setContentsMargins(0, 0, 0, 0);

        auto* group = new QGroupBox(ToQString(page.groupCaption), tab);
        tabLayout->addWidget(group);
        quantityGroups_[page.index] = group;

        // Items run down the columns, as many rows as the longest column needs.
        auto* grid = new QGridLayout(group);
        grid->setContentsMargins(4, 2, 4, 2);
        grid->setHorizontalSpacing(4);
        grid->setVerticalSpacing(0);
        auto* buttons = new QButtonGroup(group);
        quantityButtons_[page.index] = buttons;
        const int count = static_cast<int>(page.items.size());
        const int rows = (count + page.columns - 1) / page.columns;
        for (int i = 0; i < count; ++i) {
            auto* radio = new QRadioButton(ToQString(page.items[i]), group);
            radio->setStyle(CompactRadioStyle());
            buttons->addButton(radio, i);
            grid->addWidget(radio, i % rows, i / rows);
        }

        // Choosing runs when an item becomes selected, by the user or by
        // the program.
        connect(buttons, &QButtonGroup::idToggled, this, [this, index = page.index](int, bool checked) {
            if (checked) guarded([this, index] { quantityChosen(index); });
        });
        tabs_->addTab(tab, ToQString(page.caption));

        // Each column's share of the width follows its widest caption in the
        // window's font, so every column has room in the same measure.
        std::vector<int> columnWidths(static_cast<size_t>(page.columns), 0);
        for (int i = 0; i < count; ++i) {
            int& widest = columnWidths[static_cast<size_t>(i / rows)];
            widest = std::max(widest, buttons->button(i)->sizeHint().width());
        }
        for (int c = 0; c < page.columns; ++c) grid->setColumnStretch(c, columnWidths[static_cast<size_t>(c)]);
    }
}

void MainWindow::setKeyboardOrder() {
    setTabOrder(inputEdit_, convertButton_);
    setTabOrder(convertButton_, resultEdit_);
    setTabOrder(resultEdit_, targetUnitCombo_);
    setTabOrder(targetUnitCombo_, swapButton_);
    setTabOrder(swapButton_, sourceUnitCombo_);
}

void MainWindow::loadSettings() {
    // 1. The initial state is the members' own.
    // 2. The files are named after the user.
    settingsBaseName_ = tanikon::SettingsBaseName();
    settings_ = ProfileFile(SettingsFilePath(environment_.settingsDirectory, settingsBaseName_));
    logFilePath_ = tanikon::LogFilePath(environment_.settingsDirectory, settingsBaseName_);
    // 3. Program help, when there is a help file beside the program.
    const std::string programHelp = ChangeFileExt(environment_.executablePath, ".hlp");
    if (QFileInfo::exists(QString::fromStdString(programHelp)))
        helpFile_ = HelpTarget{programHelp, std::string(kProgramHelpWindow)};
    // 4.
    applyStartUpSettings();
}

void MainWindow::applyStartUpSettings() {
    const StartUpSettings s = ReadStartUpSettings(settings_);
    libraryPath_ = s.libraryPath;
    valueOnly_ = s.valueOnly;
    if (!valueOnly_) library_ = FormulaLibrary::Load(libraryPath_);

    const QRect place = BoundedToScreen({s.formLeft, s.formTop}, {s.formWidth, s.formHeight},
                                       {kMinimumFormWidth, MinimumFormHeight(s.showMessagePanel)});
    move(place.topLeft());
    // A size stored with the panel open already holds the panel: shown
    // before the size is applied, it does not add its height once more.
    if (s.showMessagePanel) setMessagePanelShown(true);
    resize(place.size());
    relayout();

    history_.setLimit(s.historyLimit);
    resizeLocked_ = s.resizeLocked;
    focusInputOnShow_ = s.focusInputOnShow;
    resultFormat_ = s.display.format;
    resultDigits_ = s.display.digits;

    // The tab to open on and, for the last open tab, what was chosen there.
    // A page the window does not have leaves the first page open with
    // nothing chosen.
    if (s.tab.page >= 0 && s.tab.page < tabs_->count()) {
        setActivePage(s.tab.page);
        if (s.tab.restoreSelection) {
            selectQuantity(s.tab.page, s.tab.radioItem);
            selectUnits(s.tab.unit1, s.tab.unit2);
        }
    }

    EvaluateConstantTexts(s.constantTexts, valueOnly_, library_.get(), constants_);

    if (library_)
        messagePanel_->setPlainText(
            ToQString(texts::kLibraryLoaded));
}

void MainWindow::onFirstShow() {
    if (focusInputOnShow_) {
        activateWindow();
        inputEdit_->setFocus();
    }
    focusInputOnShow_ = false;
}

void MainWindow::saveSettings() {
    CloseState state;
    state.top = y();
    state.left = x();
    state.height = height();
    state.width = width();
    state.messagePanelShown = messagePanelVisible();
    state.activePage = tabs_->currentIndex();
    for (size_t page = 0; page < state.radioItems.size(); ++page)
        state.radioItems[page] = selectedItem(static_cast<int>(page));
    state.unit1 = sourceUnitCombo_->currentIndex();
    state.unit2 = targetUnitCombo_->currentIndex();
    WriteCloseSettings(settings_, state);
    history_.WriteLog(logFilePath_);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!event->spontaneous()) guarded([this] { onFirstShow(); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The history window ends with the program: the last write of the
    // history, which may merge the stored log, need not fill its list.
    history_.setObserver(nullptr);
    // A failed write is shown; the program ends all the same.
    guarded([this] { saveSettings(); });
    event->accept();
}

BoxAnswer MainWindow::showBox(const MessageBoxSpec& box, QWidget* owner) {
    HelpTarget help = box.help;
    if (help.file.empty()) {
        help.file = helpFile_.file;
        help.window = helpFile_.window;
    }
    return dialogs_.ShowBox(owner ? owner : this, box, help);
}

bool MainWindow::messagePanelVisible() const { return !messagePanel_->isHidden(); }

}  // namespace tanikon::ui
