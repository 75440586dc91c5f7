#pragma once
// What a screen reader hears for a drop-down list that has a name of its
// own: the name and the entry ("変換前の単位: m"). On this platform Qt reads
// a list by its entry alone, and once an entry is chosen nothing tells two
// lists apart.
class QComboBox;
class QString;

namespace tanikon::ui {

// Gives the list its name and has it read with its entry; before anything
// describes the list (a change of its entry does).
void NameComboBox(QComboBox* list, const QString& name);

}  // namespace tanikon::ui
