#pragma once
// The history window. It lives hidden for the whole run and shows the
// history model in its list, which follows each change of the model,
// whether the window shows or not. Its commands sit in the list's context
// menu; the main window shows and closes it, and hears through signals
// what the window has for it.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <QString>
#include <QWidget>

#include "engine/request/request.hpp"
#include "ui/common/general_error_handler.hpp"
#include "ui/common/session.hpp"

class QAction;
class QCloseEvent;
class QMenu;

namespace tanikon::ui {

class HistoryListView;

// The list's font never gets smaller than this: below it no line can be read.
inline constexpr int kSmallestHistoryFontPoints = 6;
// Nor larger than this: a stored size of millions of points would overflow
// the next step and no longer show a single line.
inline constexpr int kLargestHistoryFontPoints = 200;

class HistoryWindow : public QWidget {
    Q_OBJECT

public:
    // owner: the main window; the window stands beside it and its error
    // boxes belong to it.
    HistoryWindow(Session& session, QWidget* owner);
    ~HistoryWindow() override;

    HistoryListView* historyList() const { return historyList_; }
    QMenu* contextMenu() const { return contextMenu_; }
    QAction* closeAction() const { return closeAction_; }
    QAction* sendNumberAction() const { return sendNumberAction_; }
    QAction* largerFontAction() const { return largerFontAction_; }
    QAction* smallerFontAction() const { return smallerFontAction_; }
    QAction* clearAllAction() const { return clearAllAction_; }
    QAction* deleteLineAction() const { return deleteLineAction_; }
    QAction* saveAsAction() const { return saveAsAction_; }
    // Ctrl+Z: takes back "clear all" while the window stays open.
    QAction* undoClearAction() const { return undoClearAction_; }

    // Shows the window at its stored place with its stored font size. The
    // first showing of a run puts the stored log in front of the run's
    // lines; a limited history is then trimmed and written to the log.
    void open();

    // The caption that tells the history limit.
    static QString CaptionFor(int limit);
    void updateCaption();

    int fontPoints() const;

signals:
    // "Send number": the selected text, blanks and all, for the input box.
    void numberSent(const QString& number);
    // Closed by the user or the window's own command, not at program end.
    void closedByUser();

protected:
    // Writes the history and the window's place; not run at program end.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildContextMenu();
    // Gives the list and the menu their designer names as objectName.
    void assignDesignerNames();

    // The context menu's commands.
    void sendNumber();
    void enlargeFont();
    void shrinkFont();
    void clearAll();
    void deleteCaretLine();
    void saveAs();
    void undoClear();

    void applyStoredGeometry();
    void writeGeometry() const;
    void setFontPoints(int points);
    BoxAnswer showBox(const MessageBoxSpec& box);

    // A slot that runs a command under the general error handler.
    auto slot(void (HistoryWindow::*command)());

    Session& session_;
    History& history_;
    GeneralErrorHandler errorHandler_;
    HistoryListView* historyList_ = nullptr;
    QMenu* contextMenu_ = nullptr;
    QAction* closeAction_ = nullptr;
    QAction* sendNumberAction_ = nullptr;
    QAction* largerFontAction_ = nullptr;
    QAction* smallerFontAction_ = nullptr;
    QAction* clearAllAction_ = nullptr;
    QAction* deleteLineAction_ = nullptr;
    QAction* saveAsAction_ = nullptr;
    QAction* undoClearAction_ = nullptr;
    // The lines "clear all" took, until the window closes.
    std::optional<std::vector<std::string>> clearedLines_;
};

}  // namespace tanikon::ui
