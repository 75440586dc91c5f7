#pragma once
// The current input in every unit of the current quantity, one row per
// unit, refreshed with each conversion. Selecting a row shows its notes;
// a heading row spans the table; a failing row shows its error. Its rows
// copy as tab-separated text, values alone, values with symbols, or both
// notations.
#include <string>
#include <vector>

#include <QWidget>

#include "engine/request/request.hpp"
#include "engine/table/conversion_table.hpp"
#include "engine/table/copy_formats.hpp"

class QAction;
class QLabel;
class QPlainTextEdit;
class QTableWidget;

namespace tanikon::ui {

class ConversionTableWindow : public QWidget {
public:
    explicit ConversionTableWindow(QWidget* parent);

    // Converts the request's input into every unit of its quantity.
    void update(const ConversionRequest& request);

    // The rows' text in a format: the selected rows, or all of them.
    QString copyText(CopyFormat format, bool wholeTable) const;

    QTableWidget* table() const { return table_; }
    QPlainTextEdit* notesPanel() const { return notesPanel_; }
    QLabel* heading() const { return heading_; }
    const std::vector<TableRow>& rows() const { return rows_; }
    QAction* copyRowsAction() const { return copyRowsAction_; }
    QAction* copyAllAction() const { return copyAllAction_; }
    QAction* copyValueAction() const { return copyValueAction_; }
    QAction* copyValueAndSymbolAction() const { return copyValueAndSymbolAction_; }
    QAction* copyBothNotationsAction() const { return copyBothNotationsAction_; }
    QAction* closeAction() const { return closeAction_; }  // Esc, Ctrl+W

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fill();
    void showNotes();
    void copy(CopyFormat format, bool wholeTable);
    std::vector<const TableRow*> selectedRows() const;

    QLabel* heading_ = nullptr;
    QTableWidget* table_ = nullptr;
    QPlainTextEdit* notesPanel_ = nullptr;
    QAction* copyRowsAction_ = nullptr;
    QAction* copyAllAction_ = nullptr;
    QAction* copyValueAction_ = nullptr;
    QAction* copyValueAndSymbolAction_ = nullptr;
    QAction* copyBothNotationsAction_ = nullptr;
    QAction* closeAction_ = nullptr;

    std::vector<TableRow> rows_;
    int source_ = -1;  // the row of the source unit
    std::string input_;  // as typed, for the braces of the dual notation
    bool inputNamesUnits_ = false;
    int page_ = -1;
    int item_ = -1;
};

}  // namespace tanikon::ui
