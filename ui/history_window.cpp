#include "ui/history_window.hpp"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

#include "engine/number/errors.hpp"
#include "engine/request/request.hpp"
#include "engine/settings/keys.hpp"
#include "engine/settings/profile_file.hpp"
#include "ui/history_log.hpp"
#include "ui/window_font.hpp"

namespace tanikon::ui {

HistoryWindow::HistoryWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setWindowTitle(QStringLiteral("変換履歴"));
    setFont(DesignFont(kDefaultLogWindowFontSize));
    resize(kDefaultLogWindowWidth, kDefaultLogWindowHeight);

    historyList_ = new QPlainTextEdit(this);
    historyList_->setReadOnly(true);
    historyList_->setLineWrapMode(QPlainTextEdit::NoWrap);
    historyList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    historyList_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(historyList_);
    assignDesignerNames();
}

std::vector<std::string> HistoryWindow::historyLines() const {
    std::vector<std::string> lines;
    const QString text = historyList_->toPlainText();
    if (text.isEmpty()) return lines;
    const QStringList parts = text.split(QLatin1Char('\n'));
    for (const QString& part : parts) lines.push_back(part.toStdString());
    // A final line break ends the last line; it starts no new one.
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

void HistoryWindow::setHistoryLines(const std::vector<std::string>& lines) {
    QStringList parts;
    parts.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines) parts << QString::fromStdString(line);
    historyList_->setPlainText(parts.join(QLatin1Char('\n')));
    // The newest line in view.
    historyList_->moveCursor(QTextCursor::End);
    historyList_->horizontalScrollBar()->setValue(0);
}

void HistoryWindow::appendHistoryLine(std::string line, int historyLimit) {
    if (historyLimit < 0) return;
    std::vector<std::string> lines = historyLines();
    AppendHistory(lines, std::move(line), historyLimit);
    setHistoryLines(lines);
}

bool HistoryWindow::mergeStoredLog(const std::string& logPath) {
    StoredLog stored = ReadLogFile(logPath);
    if (stored.state == StoredLog::Unreadable) return false;
    if (stored.state == StoredLog::Read) {
        std::vector<std::string> lines = std::move(stored.lines);
        for (std::string& line : historyLines()) lines.push_back(std::move(line));
        setHistoryLines(lines);
    }
    return true;
}

void HistoryWindow::writeLogAtProgramEnd(const std::string& logPath, int historyLimit) {
    if (historyLimit < 0) return;
    if (!merged_) {
        if (!mergeStoredLog(logPath)) throw Exception(CannotWriteMessage(logPath));
        merged_ = true;
    }
    std::vector<std::string> lines = historyLines();
    if (historyLimit > 0 && lines.size() > static_cast<size_t>(historyLimit)) {
        lines.erase(lines.begin(), lines.end() - historyLimit);
        setHistoryLines(lines);
    }
    WriteLogFile(logPath, lines);
}

}  // namespace tanikon::ui
