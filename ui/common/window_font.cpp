/*
 * Gives the windows' design font at a point size; the first call registers IPAPGothic as its
 * family's substitute.
 */
#include "ui/common/window_font.hpp"

namespace tanikon::ui {

QFont DesignFont(int points) {
    static const QString family = QStringLiteral("ＭＳ Ｐゴシック");
    static const bool substituted = [] {
        QFont::insertSubstitution(family, QStringLiteral("IPAPGothic"));
        return true;
    }();
    (void)substituted;
    QFont font(family);
    font.setPointSize(points);
    return font;
}

}  // namespace tanikon::ui
