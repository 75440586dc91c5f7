#pragma once
// The captions of the windows' menus and the texts of the boxes they open.
// UTF-8 here; "\r\n" and "\n\r" are the boxes' own line breaks.
#include <string_view>

#include "tanikon_version.hpp"

namespace tanikon::ui::texts {

// The main menu.
inline constexpr std::string_view kFileMenu = "ファイル(&F)";
inline constexpr std::string_view kExitItem = "終了(&X)";
inline constexpr std::string_view kViewMenu = "表示(&S)";
inline constexpr std::string_view kShowMessagesItem = "メッセージを表示(&W)";
inline constexpr std::string_view kShowHistoryItem = "変換履歴を表示(&A)";
inline constexpr std::string_view kOptionsItem = "オプション(&O)";
inline constexpr std::string_view kHelpMenu = "ヘルプ(&H)";
inline constexpr std::string_view kProgramHelpItem = "使い方(&U)";
inline constexpr std::string_view kLibraryHelpItem = "Formulon.dllに関して(&S)";
inline constexpr std::string_view kAboutItem = "バージョン情報(&V)";
inline constexpr std::string_view kLibraryVersionItem = "Formulonのバージョン情報(&B)";

// The message panel item once toggled: the state, without the accelerator.
inline constexpr std::string_view kHideMessages = "メッセージを隠す";
inline constexpr std::string_view kShowMessages = "メッセージを表示";
// The history item once toggled. It shows the window while its caption
// holds kShowMark, and closes it otherwise.
inline constexpr std::string_view kShowHistory = "変換履歴を表示";
inline constexpr std::string_view kCloseHistory = "変換履歴を閉じる";
inline constexpr std::string_view kShowMark = "表示";
inline constexpr std::string_view kCloseMark = "閉じる";

// The edit menu of the input and result boxes.
inline constexpr std::string_view kUndoItem = "元に戻す(&U)";
inline constexpr std::string_view kCutItem = "切り取り(&T)";
inline constexpr std::string_view kCopyItem = "コピー(&C)";
inline constexpr std::string_view kPasteItem = "貼り付け(&P)";
inline constexpr std::string_view kDeleteItem = "削除(&D)";
inline constexpr std::string_view kConstantsItem = "定数入力(&I)";
inline constexpr std::string_view kEvaluateSelectionItem = "選択した数式を計算(&S)";
// The one disabled entry of the constants for a library that cannot list them.
inline constexpr std::string_view kConstantsUnsupported = "Formulonが対応していないバージョンです";

// Help.
inline constexpr std::string_view kProgramHelpMissing = "\r\nヘルプファイル(tanikon.chm)が見つかりません";
inline constexpr std::string_view kInstallHtmlHelp = "HTML HelpバージョンのFormulon（ver 0.0.0.8）をインストールしてください";
inline constexpr std::string_view kLibraryHelpMissing = "\r\nヘルプファイル(formulon.chm)が見つかりません";

// The formula library's version box: prefix, version, two line breaks, credit.
inline constexpr std::string_view kLibraryVersionPrefix = "Formulon.dll Version ";
inline constexpr std::string_view kLibraryVersionBreak = "\r\n";
inline constexpr std::string_view kLibraryCredit = "   　　　　作成　Tanikon 開発チーム";
inline constexpr std::string_view kLibraryWithoutVersion = "\r\nお使いのFormulon.dllは Version 0.0.0.5以下です\r\n\r\nVersion 0.0.0.5以下は、詳細なバージョン情報表示に対応してません";

// The about box: title, invitation, address, with its own line breaks.
inline constexpr std::string_view kAboutTitle = "   各種単位変換ソフト　Tanikon " TANIKON_VERSION;
inline constexpr std::string_view kAboutTitleBreak = "\n\r\n\r";
inline constexpr std::string_view kAboutInvitation =
    "追加してほしい単位がありましたら、作者までメールでお知らせください";
inline constexpr std::string_view kAboutLineBreak = "\n\r";
inline constexpr std::string_view kAboutAddress = "          tanikon@example.org";

// The history window's caption in its layout; ui/history_caption.hpp has
// the captions by the history limit.
inline constexpr std::string_view kHistoryTitle = "変換履歴";

// The history window's context menu.
inline constexpr std::string_view kCloseHistoryItem = "閉じる";
inline constexpr std::string_view kSendNumberItem = "数値のみをTanikonに送る";
inline constexpr std::string_view kLargerFontItem = "フォントを大きくする";
inline constexpr std::string_view kSmallerFontItem = "フォントを小さくする";
inline constexpr std::string_view kClearHistoryItem = "履歴を全てクリアする";
inline constexpr std::string_view kDeleteLineItem = "カーソルのある行を消去";
inline constexpr std::string_view kSaveHistoryItem = "履歴に名前を付けて保存";

// Its boxes.
inline constexpr std::string_view kHighlightNumberToSend = "Tanikonに送りたい数値をマウスでハイライトしてください";
inline constexpr std::string_view kSelectANumber = "数値を選択してください";
inline constexpr std::string_view kOverwriteQuestion = "ファイルが存在します\r\n\r\n　　上書きしますか？";

// The save dialog's file types, and the extension a name without any dot gets.
inline constexpr std::string_view kLogFileType = "Log File *.log";
inline constexpr std::string_view kLogFilePattern = "*.log";
inline constexpr std::string_view kTextFileType = "Text File *.txt";
inline constexpr std::string_view kTextFilePattern = "*.txt";
inline constexpr std::string_view kAllFileType = "All File *.*";
inline constexpr std::string_view kAllFilePattern = "*.*";
inline constexpr std::string_view kSavedHistoryExtension = ".log";

// After the options' OK has loaded the formula library again.
inline constexpr std::string_view kLibraryReloaded = "Formulon.dllの読み込みに成功しました";

// Unit search and the conversion table, below the view menu's own items.
inline constexpr std::string_view kUnitSearchItem = "単位を検索(&F)";
inline constexpr std::string_view kConversionTableItem = "換算表(&T)";
inline constexpr std::string_view kUnitSearchTitle = "単位を検索";
inline constexpr std::string_view kUnitSearchPlaceholder = "記号・名前・読み・ローマ字（ft, 坪, つぼ, tsubo）";
inline constexpr std::string_view kUnitSearchKeys = "Enter: 変換元に　Shift+Enter: 変換先に　Esc: 閉じる";
inline constexpr std::string_view kConversionTableTitle = "換算表";
inline constexpr std::string_view kTableUnitColumn = "単位";
inline constexpr std::string_view kTableValueColumn = "値";
inline constexpr std::string_view kCopyRowsItem = "単位と値をコピー(&C)";
inline constexpr std::string_view kCopyAllItem = "表全体をコピー(&A)";
inline constexpr std::string_view kCopyValueItem = "値だけをコピー(&V)";
inline constexpr std::string_view kCopyValueAndSymbolItem = "値と記号をコピー(&S)";
inline constexpr std::string_view kCopyBothNotationsItem = "併記してコピー(&B)";

}  // namespace tanikon::ui::texts
