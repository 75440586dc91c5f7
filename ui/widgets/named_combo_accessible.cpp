/*
 * Replaces Qt's description of marked drop-down lists with one that reads the list's name together
 * with its entry. NameComboBox installs the factory once, marks the list by a property and sets
 * the names. Qt then asks the factory, which answers only for a QComboBox that carries the mark.
 * For anything else it returns null, so another description applies. Each change of the current
 * index sends NameChanged, so the new name and entry are read.
 */
#include "ui/widgets/named_combo_accessible.hpp"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace tanikon::ui {

namespace {

// Marks the lists read with their names.
constexpr char kNamedProperty[] = "tanikonNamedList";

// Qt's own description of a list, but for its name; its children are the
// open list and, when it takes typing, its line edit.
class NamedComboAccessible : public QAccessibleWidget {
public:
    explicit NamedComboAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {
        addControllingSignal(QStringLiteral("activated(int)"));
    }

    QString text(QAccessible::Text t) const override {
        const QString entry = current();
        switch (t) {
            case QAccessible::Name:
                // A list named "From" with entry "m" reads "From: m". A blank or all-space entry
                // reads "From" alone.
                return entry.isEmpty() ? list()->accessibleName()
                                       : list()->accessibleName() + QStringLiteral(": ") + entry;
            case QAccessible::Value:
                return entry;
            default:
                return QAccessibleWidget::text(t);
        }
    }
    // The popup view is always child 0, and the line edit is child 1 only when the list has one;
    // child and indexOfChild keep this same order.
    int childCount() const override { return list()->lineEdit() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0) return QAccessible::queryAccessibleInterface(list()->view());
        if (index == 1 && list()->lineEdit()) return QAccessible::queryAccessibleInterface(list()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        if (child->object() == list()->view()) return 0;
        if (list()->lineEdit() && child->object() == list()->lineEdit()) return 1;
        return -1;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        // Expanded follows whether the popup view is on screen at this moment.
        s.expanded = list()->view()->isVisible();
        s.editable = list()->isEditable();
        return s;
    }
    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        // Both actions toggle the popup, so pressing an open list closes it.
        if (action == showMenuAction() || action == pressAction()) {
            if (list()->view()->isVisible())
                list()->hidePopup();
            else
                list()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
    QString current() const {
        // A list with a line edit is read from what is typed there, not from its chosen item.
        // Trimming makes blanks alone count as no entry.
        return (list()->lineEdit() ? list()->lineEdit()->text() : list()->currentText()).trimmed();
    }
};

QAccessibleInterface* DescribeNamedList(const QString& className, QObject* object) {
    // Null leaves every unmarked object to other factories or to Qt's default.
    if (className != QLatin1String("QComboBox") || !object->property(kNamedProperty).toBool()) return nullptr;
    return new NamedComboAccessible(static_cast<QComboBox*>(object));
}

}  // namespace

void NameComboBox(QComboBox* list, const QString& name) {
    // The initializer runs on the first call only, so the factory is installed once however many
    // lists are named.
    static const bool installed = [] {
        QAccessible::installFactory(&DescribeNamedList);
        return true;
    }();
    (void)installed;
    list->setProperty(kNamedProperty, true);
    list->setAccessibleName(name);
    // The open list is read by the same name; the name read changes with
    // the entry.
    list->view()->setAccessibleName(name);
    // The list is the connection's context, so the connection ends with the list.
    QObject::connect(list, &QComboBox::currentIndexChanged, list, [list] {
        QAccessibleEvent changed(list, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    });
}

}  // namespace tanikon::ui
