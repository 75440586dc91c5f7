// MainMenu1: exit, the message panel, help, the about boxes; and what the
// window takes over from the options.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

#include <initializer_list>

#include "engine/request/messages.hpp"
#include "ui/main_window.hpp"
#include "ui/help_files.hpp"
#include "ui/menu_items.hpp"
#include "ui/menu_texts.hpp"
#include "ui/qt_text.hpp"

namespace tanikon::ui {

namespace {

QMenu* Menu(QMenuBar* bar, std::string_view caption, const char* name) {
    QMenu* menu = bar->addMenu(ToQString(caption));
    menu->setObjectName(QLatin1String(name));
    return menu;
}

std::string Joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) text += part;
    return text;
}

MessageBoxSpec InformationBox(std::string_view text) {
    return MessageBoxSpec{std::string(messages::kInformationCaption), std::string(text), BoxIcon::Information};
}

}  // namespace

void TForm1::BuildMainMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    File1 = Menu(bar, texts::kFileMenu, "File1");
    Exit1 = AddItem(File1, texts::kExitItem, "Exit1", QKeySequence(Qt::CTRL | Qt::Key_X));

    N1 = Menu(bar, texts::kViewMenu, "N1");
    W1 = AddItem(N1, texts::kShowMessagesItem, "W1", QKeySequence(Qt::CTRL | Qt::Key_W));
    N8 = AddItem(N1, texts::kShowHistoryItem, "N8", QKeySequence(Qt::CTRL | Qt::Key_A));
    N4 = AddSeparator(N1, "N4");
    N3 = AddItem(N1, texts::kOptionsItem, "N3");

    N2 = Menu(bar, texts::kHelpMenu, "N2");
    Help1 = AddItem(N2, texts::kProgramHelpItem, "Help1");
    Formulondll1 = AddItem(N2, texts::kLibraryHelpItem, "Formulondll1");
    N6 = AddSeparator(N2, "N6");
    N5 = AddItem(N2, texts::kAboutItem, "N5");
    FormulonB1 = AddItem(N2, texts::kLibraryVersionItem, "FormulonB1");

    connect(Exit1, &QAction::triggered, this, Slot(&TForm1::Exit1Click));
    connect(W1, &QAction::triggered, this, Slot(&TForm1::W1Click));
    connect(N8, &QAction::triggered, this, Slot(&TForm1::N8Click));
    connect(N3, &QAction::triggered, this, Slot(&TForm1::N3Click));
    connect(N2, &QMenu::aboutToShow, this, Slot(&TForm1::N2Click));
    connect(Help1, &QAction::triggered, this, Slot(&TForm1::Help1Click));
    connect(Formulondll1, &QAction::triggered, this, Slot(&TForm1::Formulondll1Click));
    connect(N5, &QAction::triggered, this, Slot(&TForm1::N5Click));
    connect(FormulonB1, &QAction::triggered, this, Slot(&TForm1::FormulonB1Click));
}

bool TForm1::MainMenuHasShortcut(const QKeySequence& keys) const {
    for (const QMenu* menu : {File1, N1, N2})
        for (const QAction* action : menu->actions())
            if (!action->shortcut().isEmpty() && action->shortcut() == keys) return true;
    return false;
}

void TForm1::Exit1Click() { close(); }

void TForm1::W1Click() {
    if (!autoSizing_) SetAutoSizing(true);
    const bool shown = !MessagePanelVisible();
    Memo1->setVisible(shown);
    W1->setText(ToQString(shown ? texts::kHideMessages : texts::kShowMessages));
    FitToContent();
    if (resizeLocked_ == 0) SetAutoSizing(false);
}

// The history window and the options.
void TForm1::N8Click() {}
void TForm1::N3Click() {}

void TForm1::ReloadFormulaLibrary(const std::string& path) {
    libraryPath_ = path;
    library_.reset();
    if (valueOnly_) return;
    library_ = FormulaLibrary::Load(libraryPath_);
    if (library_) Memo1->appendPlainText(ToQString(texts::kLibraryReloaded));
}

void TForm1::N2Click() {
    // The library's items only when there is a library file to speak of.
    const bool libraryFile = FileExists(libraryPath_);
    for (QAction* item : {Formulondll1, FormulonB1}) {
        item->setVisible(libraryFile);
        item->setEnabled(libraryFile);
    }
}

void TForm1::Help1Click() {
    if (const std::optional<std::string> help = FindProgramHelp(environment_.executablePath)) {
        dialogs_.OpenHelp(this, *help, 0);
        return;
    }
    ShowBox(ErrorBox(texts::kProgramHelpMissing));
}

void TForm1::Formulondll1Click() {
    const LibraryHelp help = FindLibraryHelp(libraryPath_);
    switch (help.kind) {
        case LibraryHelp::OldHelpOnly: ShowBox(InformationBox(texts::kInstallHtmlHelp)); return;
        case LibraryHelp::Found: dialogs_.OpenHelp(this, help.path, 0); return;
        case LibraryHelp::Missing: ShowBox(ErrorBox(texts::kLibraryHelpMissing)); return;
    }
}

void TForm1::N5Click() {
    ShowBox(PlainMessage(Joined({texts::kAboutTitle, texts::kAboutTitleBreak, texts::kAboutInvitation,
                                 texts::kAboutLineBreak, texts::kAboutAddress})));
}

void TForm1::FormulonB1Click() {
    if (!library_ || !FileExists(libraryPath_)) return;
    if (const std::optional<std::string> version = library_->Version()) {
        ShowBox(PlainMessage(Joined({texts::kLibraryVersionPrefix, *version, texts::kLibraryVersionBreak,
                                     texts::kLibraryVersionBreak, texts::kLibraryCredit})));
        return;
    }
    ShowBox(ErrorBox(texts::kLibraryWithoutVersion, BoxButtons::OkHelp, 3));
}

}  // namespace tanikon::ui
