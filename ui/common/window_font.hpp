#pragma once
// The windows' designed font. The design names a Windows font; Linux draws
// it with IPAPGothic (Debian fonts-ipafont-gothic), which has the same
// proportional Japanese glyphs.
#include <QFont>

namespace tanikon::ui {

QFont DesignFont(int points);

}  // namespace tanikon::ui
