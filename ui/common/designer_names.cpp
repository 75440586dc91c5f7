/*
 * Sets a control's objectName from a UTF-8 designer name, passing the view's length so no
 * terminating null is needed.
 */
#include "ui/common/designer_names.hpp"

#include <QObject>
#include <QString>

namespace tanikon::ui {

void SetDesignerName(QObject* object, std::string_view name) {
    object->setObjectName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

}  // namespace tanikon::ui
