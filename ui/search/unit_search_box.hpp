#pragma once
// A small box to find a unit by what one calls it. Typing lists the hits as
// "tab › quantity › unit"; a click selects one. Enter or a double click
// takes the selected hit as the source unit, Shift+Enter or a Shift double
// click as the target, and so do the two buttons; Escape closes. The arrow
// keys move through the hits without leaving the text.
#include <vector>

#include <QDialog>

#include "catalogue/unit_search.hpp"

class QLabel;
class QLineEdit;
class QPushButton;
class QListWidget;

namespace tanikon::ui {

enum class UnitRole { Source, Target };

class UnitSearchBox : public QDialog {
    Q_OBJECT

public:
    explicit UnitSearchBox(QWidget* parent);

    // Shows the box with its text selected, ready to type over.
    void open();

    QLineEdit* queryEdit() const { return queryEdit_; }
    QListWidget* hitList() const { return hitList_; }
    QLabel* noMatchLabel() const { return noMatchLabel_; }  // shown when nothing matches
    QPushButton* sourceButton() const { return sourceButton_; }
    QPushButton* targetButton() const { return targetButton_; }
    const std::vector<catalogue::UnitHit>& hits() const { return hits_; }

signals:
    // A hit taken, the box hidden.
    void unitChosen(const catalogue::UnitHit& hit, UnitRole role);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void search();
    void choose(int row, UnitRole role);

    QLineEdit* queryEdit_ = nullptr;
    QListWidget* hitList_ = nullptr;
    QLabel* noMatchLabel_ = nullptr;
    QPushButton* sourceButton_ = nullptr;
    QPushButton* targetButton_ = nullptr;
    std::vector<catalogue::UnitHit> hits_;
};

}  // namespace tanikon::ui
