#pragma once
// The history window. It lives hidden for the whole run; every conversion
// appends its line to the list whether the window shows or not, and the
// list goes to the log file when the program ends.
#include <string>
#include <vector>

#include <QWidget>

class QPlainTextEdit;

namespace tanikon::ui {

class HistoryWindow : public QWidget {
public:
    explicit HistoryWindow(QWidget* owner = nullptr);

    QPlainTextEdit* historyList() const { return historyList_; }

    std::vector<std::string> historyLines() const;
    void setHistoryLines(const std::vector<std::string>& lines);
    // Appends a line and drops the oldest beyond a positive limit;
    // a negative limit (history off) adds nothing.
    void appendHistoryLine(std::string line, int historyLimit);

    // Once per run: the stored log goes in front of this run's lines. False
    // when a log is there but cannot be read; the list is then unchanged.
    bool mergeStoredLog(const std::string& logPath);
    bool merged() const { return merged_; }
    void setMerged() { merged_ = true; }

    // The write at program end: nothing when the history is off; otherwise
    // the stored log merged in front (a run that never showed the window
    // must not replace it with its own lines), trimmed to the limit, written.
    void writeLogAtProgramEnd(const std::string& logPath, int historyLimit);

private:
    // Gives the list its designer name as objectName.
    void assignDesignerNames();

    QPlainTextEdit* historyList_ = nullptr;
    bool merged_ = false;
};

}  // namespace tanikon::ui
