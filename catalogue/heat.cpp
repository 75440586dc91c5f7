// 熱: temperature, heat capacity, specific heat, latent heat, enthalpy, radiant heat, conduction, heat transfer, heat generation, heat flux, expansion.
#include "catalogue/tabs.hpp"
#include "catalogue/unit_table.hpp"

namespace tanikon::catalogue {

const UnitConverter* HeatConverter(int item) {
    switch (item) {
        case 7: return MassMechanicsConverter(2);  // 輻射熱 is converted as energy
    }
    return nullptr;
}

}  // namespace tanikon::catalogue
