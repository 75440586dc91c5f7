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

TForm3::TForm3(QWidget* owner) : QWidget(owner, Qt::Window) {
    setWindowTitle(QStringLiteral("変換履歴"));
    setFont(DesignFont(kDefaultLogWindowFontSize));
    resize(kDefaultLogWindowWidth, kDefaultLogWindowHeight);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo1);
}

std::vector<std::string> TForm3::HistoryLines() const {
    std::vector<std::string> lines;
    const QString text = Memo1->toPlainText();
    if (text.isEmpty()) return lines;
    const QStringList parts = text.split(QLatin1Char('\n'));
    for (const QString& part : parts) lines.push_back(part.toStdString());
    // A final line break ends the last line; it starts no new one.
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

void TForm3::SetHistoryLines(const std::vector<std::string>& lines) {
    QStringList parts;
    parts.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines) parts << QString::fromStdString(line);
    Memo1->setPlainText(parts.join(QLatin1Char('\n')));
    // The newest line in view.
    Memo1->moveCursor(QTextCursor::End);
    Memo1->horizontalScrollBar()->setValue(0);
}

void TForm3::AppendHistoryLine(std::string line, int historyLimit) {
    if (historyLimit < 0) return;
    std::vector<std::string> lines = HistoryLines();
    AppendHistory(lines, std::move(line), historyLimit);
    SetHistoryLines(lines);
}

bool TForm3::MergeStoredLog(const std::string& logPath) {
    StoredLog stored = ReadLogFile(logPath);
    if (stored.state == StoredLog::Unreadable) return false;
    if (stored.state == StoredLog::Read) {
        std::vector<std::string> lines = std::move(stored.lines);
        for (std::string& line : HistoryLines()) lines.push_back(std::move(line));
        SetHistoryLines(lines);
    }
    return true;
}

void TForm3::WriteLogAtProgramEnd(const std::string& logPath, int historyLimit) {
    if (historyLimit < 0) return;
    if (!merged_) {
        if (!MergeStoredLog(logPath)) throw Exception(CannotWriteMessage(logPath));
        merged_ = true;
    }
    std::vector<std::string> lines = HistoryLines();
    if (historyLimit > 0 && lines.size() > static_cast<size_t>(historyLimit)) {
        lines.erase(lines.begin(), lines.end() - historyLimit);
        SetHistoryLines(lines);
    }
    WriteLogFile(logPath, lines);
}

}  // namespace tanikon::ui
