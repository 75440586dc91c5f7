// その他: mechanics, photometry, radiation, resolution, fishing sizes.
#include "catalogue/tabs.hpp"
#include "catalogue/unit_table.hpp"

namespace tanikon::catalogue {

const UnitConverter* OtherConverter(int item) {
    switch (item) {
        case 2: return MassMechanicsConverter(8);  // 慣性能率: moment of inertia
        case 4: return HeatConverter(3);           // 低位発熱量: latent heat
    }
    return nullptr;
}

}  // namespace tanikon::catalogue
