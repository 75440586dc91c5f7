#pragma once
// TForm3: the history window. It lives hidden for the whole run; every
// conversion appends its line to the list whether the window shows or not,
// and the list goes to the log file when the program ends.
#include <string>
#include <vector>

#include <QWidget>

class QPlainTextEdit;

namespace tanikon::ui {

class TForm3 : public QWidget {
public:
    explicit TForm3(QWidget* owner = nullptr);

    QPlainTextEdit* Memo1;  // the history list

    std::vector<std::string> HistoryLines() const;
    void SetHistoryLines(const std::vector<std::string>& lines);
    // Appends a line and drops the oldest beyond a positive limit;
    // a negative limit (history off) adds nothing.
    void AppendHistoryLine(std::string line, int historyLimit);

    // Once per run: the stored log goes in front of this run's lines. False
    // when a log is there but cannot be read; the list is then unchanged.
    bool MergeStoredLog(const std::string& logPath);
    bool Merged() const { return merged_; }
    void SetMerged() { merged_ = true; }

    // The write at program end: nothing when the history is off; otherwise
    // the stored log merged in front (a run that never showed the window
    // must not replace it with its own lines), trimmed to the limit, written.
    void WriteLogAtProgramEnd(const std::string& logPath, int historyLimit);

private:
    bool merged_ = false;
};

}  // namespace tanikon::ui
