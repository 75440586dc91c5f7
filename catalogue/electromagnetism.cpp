// 電磁気: the twenty electric and magnetic quantities.
#include "catalogue/tabs.hpp"
#include "catalogue/unit_table.hpp"

namespace tanikon::catalogue {

const UnitConverter* ElectromagnetismConverter(int item) {
    (void)item;
    return nullptr;
}

}  // namespace tanikon::catalogue
