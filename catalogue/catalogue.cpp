#include "catalogue/catalogue.hpp"

#include "catalogue/tabs.hpp"

namespace tanikon::catalogue {

const std::array<Page, 5>& Pages() {
    static const std::array<Page, 5> pages = {{
        {0, "長さ・時間", "RadioGroup2", "単位を選択してください", 3,
         {"長さ", "面積", "体積/容積", "波長", "時間", "速度", "加速度", "角速度", "平面角/角度",
          "回転数", "周波数", "流量/風量"}},
        {1, "重さ・力学", "RadioGroup1", "単位を選択してください", 3,
         {"応力/圧力/弾性率", "力", "仕事/エネルギー", "表面張力・バネ定数", "質量", "粘度",
          "動粘度/拡散係数", "動力", "慣性モーメント", "トルク", "密度", "質量流量"}},
        {2, "熱", "RadioGroup3", "単位を選択してください", 3,
         {"温度", "熱容量/エントロピー", "比熱/質量エントロピー", "潜熱/顕熱", "熱伝導率",
          "熱伝達率", "エンタルピー", "輻射熱", "容積当たり熱発生率", "熱流速/熱流密度",
          "線膨張係数", "ガス定数"}},
        {3, "電磁気", "RadioGroup4", "単位を選択してください（メッセージ中の c = 光速）", 4,
         {"電荷/電束", "電流", "電位/起電力", "電界の強さ", "電束密度", "分極", "電力",
          "電気抵抗", "キャパシタンス", "インダクタンス", "コンダクタンス", "誘電率", "磁束",
          "磁束密度", "磁界の強さ", "透磁率", "磁気抵抗", "起磁力/磁位", "磁極", "磁化"}},
        {4, "その他", "RadioGroup5", "単位を選択してください", 4,
         {"角運動量", "ねじり剛性", "慣性能率", "衝撃値", "低位発熱量", "光束", "照度",
          "光束発散度", "光度", "輝度", "光量", "放射能", "吸収線量", "線量当量", "照射線量",
          "解像度", "釣りのオモリ", "釣りのライン径"}},
    }};
    return pages;
}

std::string_view QuantityCaption(int page, int item) {
    if (page < 0 || page >= 5) return {};
    const auto& items = Pages()[page].items;
    if (item < 0 || static_cast<size_t>(item) >= items.size()) return {};
    return items[item];
}

const UnitConverter* FindConverter(int page, int item) {
    if (QuantityCaption(page, item).empty()) return nullptr;
    switch (page) {
        case 0: return LengthTimeConverter(item);
        case 1: return MassMechanicsConverter(item);
        case 2: return HeatConverter(item);
        case 3: return ElectromagnetismConverter(item);
        case 4: return OtherConverter(item);
    }
    return nullptr;
}

const std::vector<std::string_view>& UnitLabels(int page, int item) {
    static const std::vector<std::string_view> kNone;
    const UnitConverter* converter = FindConverter(page, item);
    return converter ? converter->labels() : kNone;
}

}  // namespace tanikon::catalogue
