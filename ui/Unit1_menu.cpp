// MainMenu1.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

#include "ui/Unit1.hpp"

namespace tanikon::ui {

namespace {

// Names the action so it can be found by its designer name; the default empty shortcut leaves the
// item without one.
QAction* Item(QMenu* menu, const QString& caption, const char* name, QKeySequence shortcut = {}) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    return action;
}

// Separators are named too, so every menu entry carries its designer name.
QAction* Separator(QMenu* menu, const char* name) {
    QAction* action = menu->addSeparator();
    action->setObjectName(QLatin1String(name));
    return action;
}

}  // namespace

void TForm1::BuildMainMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    File1 = bar->addMenu(QStringLiteral("ファイル(&F)"));
    File1->setObjectName(QStringLiteral("File1"));
    // Exit takes Ctrl+X, so that key combination closes the window rather than cutting text.
    Exit1 = Item(File1, QStringLiteral("終了(&X)"), "Exit1", QKeySequence(Qt::CTRL | Qt::Key_X));

    N1 = bar->addMenu(QStringLiteral("表示(&S)"));
    N1->setObjectName(QStringLiteral("N1"));
    W1 = Item(N1, QStringLiteral("メッセージを表示(&W)"), "W1", QKeySequence(Qt::CTRL | Qt::Key_W));
    N8 = Item(N1, QStringLiteral("変換履歴を表示(&A)"), "N8", QKeySequence(Qt::CTRL | Qt::Key_A));
    N4 = Separator(N1, "N4");
    N3 = Item(N1, QStringLiteral("オプション(&O)"), "N3");

    N2 = bar->addMenu(QStringLiteral("ヘルプ(&H)"));
    N2->setObjectName(QStringLiteral("N2"));
    Help1 = Item(N2, QStringLiteral("使い方(&U)"), "Help1");
    Formulondll1 = Item(N2, QStringLiteral("Formulon.dllに関して(&S)"), "Formulondll1");
    N6 = Separator(N2, "N6");
    N5 = Item(N2, QStringLiteral("バージョン情報(&V)"), "N5");
    FormulonB1 = Item(N2, QStringLiteral("Formulonのバージョン情報(&B)"), "FormulonB1");

    connect(Exit1, &QAction::triggered, this, Slot(&TForm1::Exit1Click));
    connect(W1, &QAction::triggered, this, Slot(&TForm1::W1Click));
    connect(N8, &QAction::triggered, this, Slot(&TForm1::N8Click));
    connect(N3, &QAction::triggered, this, Slot(&TForm1::N3Click));
    // Wired to aboutToShow, so N2Click runs each time the help menu opens rather than on choosing
    // an item.
    connect(N2, &QMenu::aboutToShow, this, Slot(&TForm1::N2Click));
    connect(Help1, &QAction::triggered, this, Slot(&TForm1::Help1Click));
    connect(Formulondll1, &QAction::triggered, this, Slot(&TForm1::Formulondll1Click));
    connect(N5, &QAction::triggered, this, Slot(&TForm1::N5Click));
    connect(FormulonB1, &QAction::triggered, this, Slot(&TForm1::FormulonB1Click));
}

void TForm1::Exit1Click() { close(); }

// Auto-sizing is on during the toggle so FitToContent grows or shrinks the window by the panel; it
// is switched off again only when resizeLocked_ is 0, otherwise it stays on.
void TForm1::W1Click() {
    if (!autoSizing_) SetAutoSizing(true);
    const bool shown = !MessagePanelVisible();
    Memo1->setVisible(shown);
    // The caption always offers the opposite of the current state.
    W1->setText(shown ? QStringLiteral("メッセージを隠す") : QStringLiteral("メッセージを表示"));
    FitToContent();
    if (resizeLocked_ == 0) SetAutoSizing(false);
}

// The history window, the options, help and the about boxes.
void TForm1::N8Click() {}
void TForm1::N3Click() {}
void TForm1::N2Click() {}
void TForm1::Help1Click() {}
void TForm1::Formulondll1Click() {}
void TForm1::N5Click() {}
void TForm1::FormulonB1Click() {}

}  // namespace tanikon::ui
