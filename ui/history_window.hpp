#pragma once
// The history window. It lives hidden for the whole run and shows the
// history model: each conversion's line is added to the list as the model
// takes it, whether the window shows or not.
#include <cstddef>

#include <QWidget>

#include "engine/history/history.hpp"

class QPlainTextEdit;

namespace tanikon::ui {

class HistoryWindow : public QWidget, private HistoryObserver {
public:
    HistoryWindow(History& history, QWidget* owner = nullptr);
    ~HistoryWindow() override;

    QPlainTextEdit* historyList() const { return historyList_; }

private:
    // Gives the list its designer name as objectName.
    void assignDesignerNames();

    // The list follows the model a line at a time; only a wholesale change
    // fills it anew.
    void LineAppended(std::size_t trimmed) override;
    void LinesTrimmed(std::size_t count) override;
    void LineErased(std::size_t index) override;
    void LinesReplaced() override;
    void removeTopLines(std::size_t count);
    void showNewestLine();

    History& history_;
    QPlainTextEdit* historyList_ = nullptr;
};

}  // namespace tanikon::ui
