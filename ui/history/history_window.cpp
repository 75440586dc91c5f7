#include "ui/history/history_window.hpp"

#include <QAction>
#include <QCloseEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/messages/messages.hpp"
#include "engine/render/render.hpp"
#include "engine/settings/keys.hpp"
#include "ui/common/dialogs.hpp"
#include "ui/common/help_files.hpp"
#include "ui/common/menu_items.hpp"
#include "ui/common/designer_names.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/screen_bounds.hpp"
#include "ui/common/texts.hpp"
#include "ui/common/window_font.hpp"
#include "ui/widgets/history_list_view.hpp"

namespace tanikon::ui {

namespace {

// Without the blanks and control characters at either end.
std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
    return text;
}

// A file name without an extension gets the log's. Only the name counts:
// the usual folder, ~/.config/tanikon, has a dot of its own; the dot that
// hides a name is no extension.
std::string WithSavedExtension(std::string path) {
    const std::size_t nameStart = path.find_last_of('/') + 1;  // 0 without a folder
    if (path.find('.', nameStart + 1) == std::string::npos) path += texts::kSavedHistoryExtension;
    return path;
}

}  // namespace

auto HistoryWindow::slot(void (HistoryWindow::*command)()) {
    return [this, command] { errorHandler_.Run([this, command] { (this->*command)(); }); };
}

HistoryWindow::HistoryWindow(Session& session, QWidget* owner)
    : QWidget(owner, Qt::Window),
      session_(session),
      history_(session.history),
      errorHandler_(session.dialogs, owner) {
    setWindowTitle(ToQString(texts::kHistoryTitle));
    setFont(DesignFont(kDefaultLogWindowFontSize));
    resize(kDefaultLogWindowWidth, kDefaultLogWindowHeight);

    historyList_ = new HistoryListView(history_, this);
    historyList_->setAccessibleName(ToQString(texts::kHistoryTitle));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(historyList_);
    buildContextMenu();
    assignDesignerNames();

    history_.setObserver(historyList_);
}

HistoryWindow::~HistoryWindow() { history_.setObserver(nullptr); }

void HistoryWindow::buildContextMenu() {
    contextMenu_ = new QMenu(this);
    closeAction_ = AddItem(contextMenu_, texts::kCloseHistoryItem, QKeySequence(Qt::CTRL | Qt::Key_Q));
    contextMenu_->addSeparator();
    sendNumberAction_ = AddItem(contextMenu_, texts::kSendNumberItem, QKeySequence(Qt::CTRL | Qt::Key_V));
    contextMenu_->addSeparator();
    largerFontAction_ = AddItem(contextMenu_, texts::kLargerFontItem, QKeySequence(Qt::CTRL | Qt::Key_B));
    smallerFontAction_ = AddItem(contextMenu_, texts::kSmallerFontItem, QKeySequence(Qt::CTRL | Qt::Key_L));
    contextMenu_->addSeparator();
    clearAllAction_ = AddItem(contextMenu_, texts::kClearHistoryItem, QKeySequence(Qt::CTRL | Qt::Key_D));
    deleteLineAction_ = AddItem(contextMenu_, texts::kDeleteLineItem, QKeySequence(Qt::CTRL | Qt::Key_X));
    contextMenu_->addSeparator();
    saveAsAction_ = AddItem(contextMenu_, texts::kSaveHistoryItem, QKeySequence(Qt::CTRL | Qt::Key_S));

    // Not in the menu: a habit of the keyboard, not a command of the list.
    undoClearAction_ = new QAction(this);
    undoClearAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    undoClearAction_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    historyList_->addAction(undoClearAction_);
    connect(undoClearAction_, &QAction::triggered, this, slot(&HistoryWindow::undoClear));

    // Esc closes it as it closes the search and the table.
    closeAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::Key_Escape)});
    connect(closeAction_, &QAction::triggered, this, &QWidget::close);
    connect(sendNumberAction_, &QAction::triggered, this, slot(&HistoryWindow::sendNumber));
    connect(largerFontAction_, &QAction::triggered, this, slot(&HistoryWindow::enlargeFont));
    connect(smallerFontAction_, &QAction::triggered, this, slot(&HistoryWindow::shrinkFont));
    connect(clearAllAction_, &QAction::triggered, this, slot(&HistoryWindow::clearAll));
    connect(deleteLineAction_, &QAction::triggered, this, slot(&HistoryWindow::deleteCaretLine));
    connect(saveAsAction_, &QAction::triggered, this, slot(&HistoryWindow::saveAs));

    // The shortcuts work while the list has the focus, and win over the
    // list's own keys.
    for (QAction* action : contextMenu_->actions()) {
        if (action->isSeparator()) continue;
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        historyList_->addAction(action);
    }
    historyList_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(historyList_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { contextMenu_->popup(historyList_->viewport()->mapToGlobal(position)); });
}

QString HistoryWindow::CaptionFor(int limit) { return ToQString(texts::HistoryCaption(limit)); }

void HistoryWindow::updateCaption() { setWindowTitle(CaptionFor(history_.limit())); }

int HistoryWindow::fontPoints() const { return historyList_->font().pointSize(); }

// Showing and closing.

void HistoryWindow::open() {
    applyStoredGeometry();
    // A log that is there but cannot be read stays out of the list; the next
    // showing tries again, and no write replaces it meanwhile.
    if (!session_.historyLog.merged()) session_.historyLog.Merge(history_);
    updateCaption();
    show();
    raise();
    activateWindow();
    QTimer::singleShot(kFrameKnownAfterMs, this, [this] { KeepFrameOnScreen(this); });
    if (history_.limit() > 0) session_.historyLog.Write(history_);
}

void HistoryWindow::applyStoredGeometry() {
    const ProfileFile& settings = session_.settings;
    const QRect mainFrame = parentWidget()->frameGeometry();
    const int height = settings.ReadInteger(kLogWindowHeightKey, kDefaultLogWindowHeight);
    const int width = settings.ReadInteger(kLogWindowWidthKey, kDefaultLogWindowWidth);
    const int points = settings.ReadInteger(kLogWindowFontSizeKey, kDefaultLogWindowFontSize);
    // The layout's smallest size holds before the window is first shown.
    const QSize smallest = minimumSize().expandedTo(minimumSizeHint());
    // Never placed yet: beside the main window, on whichever side has room.
    // Where the user put it, unless a smaller screen would push it over the
    // main window.
    std::optional<QRect> place;
    if (!settings.ReadString(kLogWindowLeftKey, "").empty()) {
        const int top = settings.ReadInteger(kLogWindowTopKey, mainFrame.top());
        const int left = settings.ReadInteger(kLogWindowLeftKey, mainFrame.left() + mainFrame.width());
        place = BoundedToScreen({left, top}, {width, height}, smallest);
        if (place->topLeft() != QPoint(left, top) && place->intersects(mainFrame)) place.reset();
    }
    if (place) {
        move(place->topLeft());
        resize(place->size());
    } else {
        PlaceBesideOwner(this, parentWidget(), {width, height}, smallest);
    }
    setFontPoints(points);
}

void HistoryWindow::closeEvent(QCloseEvent* event) {
    // Only a shown window is closed by the user; a hidden one has nothing
    // to hand over.
    clearedLines_.reset();
    if (isVisible()) {
        errorHandler_.Run([this] { session_.historyLog.Write(history_); });
        emit closedByUser();
        errorHandler_.Run([this] { writeGeometry(); });
    }
    event->accept();
}

// In this order; a refused write stops at its key.
void HistoryWindow::writeGeometry() const {
    const ProfileFile& settings = session_.settings;
    settings.WriteInteger(kLogWindowTopKey, y());
    settings.WriteInteger(kLogWindowLeftKey, x());
    settings.WriteInteger(kLogWindowHeightKey, height());
    settings.WriteInteger(kLogWindowWidthKey, width());
    settings.WriteInteger(kLogWindowFontSizeKey, fontPoints());
}

// The commands.

void HistoryWindow::sendNumber() {
    historyList_->widenSelectionToNumbers();
    const QString selected = historyList_->selectedText();
    if (selected.isEmpty()) {
        showBox(PlainMessage(texts::kHighlightNumberToSend));
        return;
    }
    Extended value;
    if (!TryParseNumber(TrimBlanks(selected.toStdString()), value)) {
        showBox(PlainMessage(texts::kSelectANumber));
        return;
    }
    emit numberSent(selected);
}

void HistoryWindow::enlargeFont() { setFontPoints(fontPoints() + 1); }
void HistoryWindow::shrinkFont() { setFontPoints(fontPoints() - 1); }

void HistoryWindow::setFontPoints(int points) {
    historyList_->setFont(DesignFont(std::clamp(points, kSmallestHistoryFontPoints, kLargestHistoryFontPoints)));
}

void HistoryWindow::clearAll() {
    // Clearing an empty list keeps the lines of the clear before it.
    if (!history_.empty()) clearedLines_ = history_.Texts();
    session_.historyLog.Clear(history_);
}

void HistoryWindow::undoClear() {
    if (!clearedLines_) return;
    // The cleared lines come back in front of any added since; the log,
    // emptied by the clear whatever the setting, gets them back at once.
    std::vector<std::string> lines = std::move(*clearedLines_);
    clearedLines_.reset();
    const std::vector<std::string> since = history_.Texts();
    lines.insert(lines.end(), since.begin(), since.end());
    const int limit = history_.limit();
    history_.setLimit(kHistoryUnlimited);
    history_.Clear();
    for (std::string& line : lines) history_.Append(std::move(line));
    // A limited history is trimmed by the write; one that is off still
    // gets its log back, as the clear emptied it.
    if (limit != kHistoryOff) history_.setLimit(limit);
    session_.historyLog.Write(history_);
    history_.setLimit(limit);
}

void HistoryWindow::deleteCaretLine() {
    if (const std::optional<std::size_t> line = historyList_->caretLine()) history_.Erase(*line);
}

void HistoryWindow::saveAs() {
    const std::vector<FileFilter> types = {
        {std::string(texts::kLogFileType), std::string(texts::kLogFilePattern)},
        {std::string(texts::kTextFileType), std::string(texts::kTextFilePattern)},
        {std::string(texts::kAllFileType), std::string(texts::kAllFilePattern)},
    };
    const std::optional<std::string> chosen = session_.dialogs.AskSaveFileName(this, types);
    if (!chosen) return;
    const std::string path = WithSavedExtension(*chosen);
    if (FileExists(path)) {
        MessageBoxSpec question{std::string(messages::kWarningCaption), std::string(texts::kOverwriteQuestion),
                                BoxIcon::Warning, BoxButtons::OkCancel};
        if (showBox(question) == BoxAnswer::Cancel) return;
    }
    HistoryLog::SaveCopy(history_, path);
}

BoxAnswer HistoryWindow::showBox(const MessageBoxSpec& box) {
    return session_.showBox(this, box);
}

void HistoryWindow::assignDesignerNames() {
    SetDesignerName(this, "Form3");
    SetDesignerName(historyList_, "Memo1");
    SetDesignerName(contextMenu_, "PopupMenu1");
    SetDesignerName(closeAction_, "N1");
    SetDesignerName(sendNumberAction_, "Tanikon1");
    SetDesignerName(largerFontAction_, "N7");
    SetDesignerName(smallerFontAction_, "N8");
    SetDesignerName(clearAllAction_, "N4");
    SetDesignerName(deleteLineAction_, "N9");
    SetDesignerName(saveAsAction_, "N6");
}

}  // namespace tanikon::ui
