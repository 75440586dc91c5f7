/*
 * Each caption, group title, hint, file-browser filter and check message is an inline constexpr
 * string view, so it has one definition however many files include this header.
 */
#pragma once
// The options dialog's captions and messages. UTF-8; "\r\n" are the
// boxes' own line breaks.
#include <string_view>

namespace tanikon::ui::texts {

inline constexpr std::string_view kOptionsCaption = "オプション";

inline constexpr std::string_view kStartUpTabGroup = "起動時のタブ";
inline constexpr std::string_view kLastOpenTab = "最後に開いていたタブ";  // then the tabs' captions
inline constexpr std::string_view kFormatGroup = "変換後の表示形式";
inline constexpr std::string_view kFormatGeneral = "適宜に浮動小数点表示にする";
inline constexpr std::string_view kFormatFixed = "必ず浮動小数点表示にする";
inline constexpr std::string_view kFormatExponent = "必ず指数表示";
inline constexpr std::string_view kResizeGroup = "フォームのサイズ変更";
inline constexpr std::string_view kResizeAllowed = "許可する";
inline constexpr std::string_view kResizeNotAllowed = "許可しない";
inline constexpr std::string_view kDigitsGroup = "有効桁数";
inline constexpr std::string_view kDigitsUnit = "桁";
// Three pieces of one note, meant to be read in order 1, 2, 3; a change to one wording may need
// the others changed with it.
inline constexpr std::string_view kDigitsNote1 = "浮動小数点を選択して";
inline constexpr std::string_view kDigitsNote2 = "いる場合、小数点以下";
inline constexpr std::string_view kDigitsNote3 = "の桁数になります";
inline constexpr std::string_view kAutoConvertGroup = "単位選択時の自動変換";
inline constexpr std::string_view kAutoConvert = "変換する";
inline constexpr std::string_view kNoAutoConvert = "変換しない";
inline constexpr std::string_view kValueOnlyCheck = "入力は数値のみ受け付ける";
inline constexpr std::string_view kFocusInputCheck = "起動後、数値入力ボックスにフォーカスを当てる";
inline constexpr std::string_view kFocusInputHint = "チェックすると起動直後に数値を入力できます";
inline constexpr std::string_view kHistoryGroup = "変換履歴の記録";
inline constexpr std::string_view kHistoryOff = "記録しない";
inline constexpr std::string_view kHistoryUnlimited = "無限に記録";
// The number box covers the five full-width spaces.
inline constexpr std::string_view kHistoryCountBlank = "　　　　　";
// Begins with the same five full-width spaces as kHistoryCountBlank, so the two must keep the same
// count of them, or the number box and the rest of the caption no longer line up.
inline constexpr std::string_view kHistoryCount = "　　　　　個まで記録";
// Kept in plain decimal digits and a natural number, the form a line count must have to pass the
// check that kLineCountNotNatural tells of.
inline constexpr std::string_view kInitialLineCount = "100";
inline constexpr std::string_view kConstantsGroup = "定数の変更";
inline constexpr std::string_view kInitialUnitLabel = "m/s2";
inline constexpr std::string_view kSetButton = "Set";
inline constexpr std::string_view kDefaultButton = "初期値";
inline constexpr std::string_view kLibraryPathGroup = "Formulon.dllのパス";
inline constexpr std::string_view kBrowseHint = "参照";
inline constexpr std::string_view kOkButton = "OK";
inline constexpr std::string_view kCancelButton = "キャンセル";

// The library browser's types: ours first, the Windows name kept second.
inline constexpr std::string_view kLibraryFilter = "Formulon library";
// Each pattern goes with the filter name just above it, so each pair must stay together and in
// this order.
inline constexpr std::string_view kLibraryPattern = "*.so";
inline constexpr std::string_view kDllFilter = "DLL File";
inline constexpr std::string_view kDllPattern = "*.dll";

// The doubled line break leaves a blank line before the indented request to correct the setting
// above.
inline constexpr std::string_view kLineCountNotNatural =
    "保存する履歴の個数が自然数ではありません\r\n\r\n　　　上記の設定を修正してください";
// Two literals that the compiler joins into one; the second ends with the same request as
// kLineCountNotNatural, word for word.
inline constexpr std::string_view kDigitsNotListed =
    "有効桁数は0から15までの数字を選ぶか入力してください\r\n\r\n"
    "　　　上記の設定を修正してください";

}  // namespace tanikon::ui::texts
