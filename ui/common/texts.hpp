#pragma once
// Every text the windows show: captions, labels, menu items and the texts
// of the boxes they open. The engine's messages are in
// engine/messages/messages.hpp. UTF-8; "\r\n" and "\n\r" are the boxes'
// own line breaks.
#include <string>
#include <string_view>

#include "tanikon_version.hpp"

namespace tanikon::ui::texts {

// The main window.
inline constexpr std::string_view kMainWindowTitle = "Tanikon";
inline constexpr std::string_view kInputLabel = "変換する数値";
inline constexpr std::string_view kSourceUnitLabel = "変換前の単位";
inline constexpr std::string_view kResultLabel = "変換後の値";
inline constexpr std::string_view kTargetUnitLabel = "変換後の単位";
inline constexpr std::string_view kConvertButton = "変換";
inline constexpr std::string_view kSwapButton = "値＆単位交換";
// What a screen reader calls the message panel.
inline constexpr std::string_view kMessagePanelName = "メッセージ";
// The message panel when the start-up has loaded the formula library.
inline constexpr std::string_view kLibraryLoaded =
    "Formulon.dllを読み込みました。\n数式、関数、物理定数の入力が可能です。";

// The user's units file.
// Above the skipped lines of the user's units file, one per line.
inline constexpr std::string_view kUserUnitsSkipped = "ユーザー単位のファイルの次の行は読み飛ばしました：";
// After a reload that skipped nothing: how many units were read, and from
// which file.
inline constexpr std::string_view kUserUnitsReadBefore = "ユーザー単位を";
inline constexpr std::string_view kUserUnitsReadAfter = "個読み込みました：\r\n";
inline constexpr std::string_view kNoUserUnitsFile = "ユーザー単位のファイルはありません：\r\n";
// Why the units file did not open, after its name and kCannotOpenAfterPath.
inline constexpr std::string_view kCannotMakeFile = "\r\n\r\nファイルを作れません：";
inline constexpr std::string_view kNoFileOpener =
    "\r\n\r\nファイルを開くプログラム（xdg-open）が見つかりません。\r\n"
    "このファイルをテキストエディタで直接開いてください。";
inline constexpr std::string_view kNoEditorForFile =
    "\r\n\r\nテキストファイルを開くアプリケーションがデスクトップに設定されていません。\r\n"
    "テキストエディタをインストールするか、このファイルをエディタで直接開いてください。";
// A new user's units file starts with this line.
inline constexpr std::string_view kUserUnitsFileHeader =
    "# 量: 単位名 = 値と単位　（例）面積: 畳（団地・実測） = 1.445 m2\n";
// The main menu's captions are its table's; these two items' captions
// toggle. The message panel item once toggled: the state, with the item's access
// key kept, so Alt+S W works whichever way it reads.
inline constexpr std::string_view kShowMessages = "メッセージを表示(&W)";
inline constexpr std::string_view kHideMessages = "メッセージを隠す(&W)";
// The history item once toggled. It shows the window while its caption
// holds kShowMark, and closes it otherwise.
inline constexpr std::string_view kShowHistory = "変換履歴を表示(&A)";
inline constexpr std::string_view kCloseHistory = "変換履歴を閉じる(&A)";
inline constexpr std::string_view kShowMark = "表示";
inline constexpr std::string_view kCloseMark = "閉じる";

// The edit menu of the input and result boxes.
inline constexpr std::string_view kUndoItem = "元に戻す(&U)";
inline constexpr std::string_view kCutItem = "切り取り(&T)";
inline constexpr std::string_view kCopyItem = "コピー(&C)";
inline constexpr std::string_view kPasteItem = "貼り付け(&P)";
inline constexpr std::string_view kDeleteItem = "削除(&D)";
inline constexpr std::string_view kSelectAllItem = "全て選択(&A)";
inline constexpr std::string_view kConstantsItem = "定数入力(&I)";
inline constexpr std::string_view kEvaluateSelectionItem = "選択した数式を計算(&S)";
// The one disabled entry of the constants for a library that cannot list them.
inline constexpr std::string_view kConstantsUnsupported = "Formulonが対応していないバージョンです";
// The last, disabled entry where a long list of constants is cut.
inline constexpr std::string_view kMoreConstantsNotShown = "…（以下省略）";

// Help. A help file that cannot be found or opened (its path first).
inline constexpr std::string_view kNoHelpFile = "ヘルプファイルがありません";
inline constexpr std::string_view kCannotOpenAfterPath = " を開けません";
// Then, for help that is not there, one place a line.
inline constexpr std::string_view kPlacesLookedIn = "\r\n\r\n探した場所：";
// Why: no program here shows HTML.
inline constexpr std::string_view kNoHtmlViewer =
    "\r\n\r\nHTMLを表示するプログラムが見つかりません（xdg-open とブラウザが必要です）。\r\n"
    "ブラウザをインストールするか、このファイルをブラウザで直接開いてください。";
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

// The history window's caption in its layout, and the captions that tell
// the history limit (see HistoryCaption).
inline constexpr std::string_view kHistoryTitle = "変換履歴";
inline constexpr std::string_view kHistoryOffCaption = "変換履歴　～記録しない設定になってます";
inline constexpr std::string_view kHistoryUnlimitedCaption = "変換履歴　～無限に記録(ディスク容量に注意！)";
inline constexpr std::string_view kHistoryCountCaptionPrefix = "変換履歴　～";
inline constexpr std::string_view kHistoryCountCaptionSuffix = "個まで記録";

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

// The start-up's word about the formula library and the files' place.
inline std::string LibraryLoadCutShort(std::string_view path) {
    return "前回の起動は数式ライブラリ " + std::string(path) +
           " の読み込み中に止まりました。\r\n\r\n数式ライブラリを読み込まずに起動しますか？\r\n"
           "（OK: 読み込まずに起動　キャンセル: 読み込む）";
}
inline constexpr std::string_view kStartedWithoutLibrary = "読み込まずに起動しました";
// A stored constant that does not evaluate: the file, the key and its text,
// what is used instead, then why.
inline std::string StoredConstantNotUsed(std::string_view path, std::string_view key, std::string_view text,
                                         std::string_view builtIn, std::string_view why) {
    return "設定ファイル " + std::string(path) + " の [Const] " + std::string(key) + "=" + std::string(text) +
           " は使えません。組み込みの値 " + std::string(builtIn) + " を使います。\r\n（" + std::string(why) + "）";
}
inline constexpr std::string_view kNoFilePlace =
    "ホームディレクトリもユーザーの情報もないため、組み込みの設定で動きます。設定と変換履歴は保存しません。";
inline std::string FilePlaceReadOnly(std::string_view directory, std::string_view reason) {
    return std::string(directory) + " に書き込めません（" + std::string(reason) +
           "）。\r\n\r\n設定と変換履歴は保存されません。";
}
inline std::string FilesMovedTo(std::string_view directory) {
    return "プログラムのフォルダーに書き込めないため、設定と変換履歴は " + std::string(directory) +
           " に保存します。";
}
inline constexpr std::string_view kWroteWithoutLock =
    "ファイルのロックが使えないファイルシステムのため、ロックなしで書き込みました。";
// The close: what could not be saved, each followed by the reason.
inline constexpr std::string_view kSettingsNotSaved = "設定を保存できませんでした: ";
inline constexpr std::string_view kHistoryNotSaved = "変換履歴を保存できませんでした: ";
// While the close waits for another copy to free the log (the seconds).
inline std::string WaitingForHistoryLock(long long seconds) {
    return "ほかのコピーが変換履歴を使っています。最大" + std::to_string(seconds) + "秒待ちます…";
}
// After a failed write of the history at the close: where its lines went.
inline std::string HistoryKeptIn(std::string_view path) {
    return "\r\n保存できなかった行は " + std::string(path) + " に残しました。次の起動で変換履歴に戻します。";
}
inline constexpr std::string_view kHistoryLinesLost = "\r\nこの実行の変換履歴は失われました: ";

// Unit search and the conversion table, below the view menu's own items.
inline constexpr std::string_view kUnitSearchTitle = "単位を検索";
inline constexpr std::string_view kUnitSearchPlaceholder = "記号・名前・読み・ローマ字（ft, 坪, つぼ, tsubo）";
inline constexpr std::string_view kUnitSearchKeys = "Enter: 変換元に　Shift+Enter: 変換先に　Esc: 閉じる";
inline constexpr std::string_view kUnitSearchHits = "見つかった単位";
// What a screen reader calls the search box's clear button.
inline constexpr std::string_view kClearSearchName = "検索語を消去";
inline constexpr std::string_view kNoUnitFound = "見つかりません";
inline constexpr std::string_view kToSourceButton = "変換前の単位に";
inline constexpr std::string_view kToTargetButton = "変換後の単位に";
inline constexpr std::string_view kConversionTableTitle = "換算表";
// What a screen reader calls the bar between the table and its notes.
inline constexpr std::string_view kTableSplitterName = "換算表とメッセージの境目";
inline constexpr std::string_view kTableUnitColumn = "単位";
inline constexpr std::string_view kTableValueColumn = "値";
inline constexpr std::string_view kCopyRowsItem = "単位と値をコピー(&C)";
inline constexpr std::string_view kCopyAllItem = "表全体をコピー(&A)";
inline constexpr std::string_view kCopyValueItem = "値だけをコピー(&V)";
inline constexpr std::string_view kCopyValueAndSymbolItem = "値と記号をコピー(&S)";
inline constexpr std::string_view kCopyBothNotationsItem = "併記してコピー(&B)";

// The options dialog. OK and Cancel are the boxes' buttons.
inline constexpr std::string_view kOptionsCaption = "オプション";

inline constexpr std::string_view kStartUpTabGroup = "起動時のタブ";
inline constexpr std::string_view kLastOpenTab = "最後に開いていたタブ";  // then the tabs' captions
inline constexpr std::string_view kFormatGroup = "変換後の表示形式";
inline constexpr std::string_view kFormatGeneral = "適宜に浮動小数点表示にする";
inline constexpr std::string_view kFormatFixed = "必ず浮動小数点表示にする";
inline constexpr std::string_view kFormatExponent = "必ず指数表示";
inline constexpr std::string_view kFormatEngineering = "工学表示（指数は3の倍数）";
inline constexpr std::string_view kResizeGroup = "フォームのサイズ変更";
inline constexpr std::string_view kResizeAllowed = "許可する";
inline constexpr std::string_view kResizeNotAllowed = "許可しない";
inline constexpr std::string_view kDigitsGroup = "有効桁数";
inline constexpr std::string_view kDigitsUnit = "桁";
inline constexpr std::string_view kDigitsNote1 = "浮動小数点を選択して";
inline constexpr std::string_view kDigitsNote2 = "いる場合、小数点以下";
inline constexpr std::string_view kDigitsNote3 = "の桁数になります";
inline constexpr std::string_view kAutoConvertGroup = "単位選択時の自動変換";
inline constexpr std::string_view kAutoConvert = "変換する";
inline constexpr std::string_view kNoAutoConvert = "変換しない";
inline constexpr std::string_view kHistoryGroup = "変換履歴の記録";
inline constexpr std::string_view kHistoryOff = "記録しない";
inline constexpr std::string_view kHistoryUnlimited = "無限に記録";
// The number box covers the five full-width spaces.
inline constexpr std::string_view kHistoryCountBlank = "　　　　　";
inline constexpr std::string_view kHistoryCount = "　　　　　個まで記録";
inline constexpr std::string_view kInitialLineCount = "100";
inline constexpr std::string_view kConstantsGroup = "定数の変更";
inline constexpr std::string_view kSetButton = "Set";
inline constexpr std::string_view kDefaultButton = "初期値";
// The button only puts the built-in text in the box; "Set" applies it.
inline constexpr std::string_view kDefaultButtonHint =
    "組み込みの値を入力欄に入れます。「Set」を押すと（または OK のときの問いに「はい」と答えると）その値になります";
inline constexpr std::string_view kLibraryPathGroup = "Formulon.dllのパス";
inline constexpr std::string_view kBrowseHint = "参照";
// What a screen reader calls the boxes that have no caption of their own.
inline constexpr std::string_view kHistoryCountName = "記録する個数";
inline constexpr std::string_view kConstantValueName = "定数の値";
// The constants editor's title once "Set" has stored the value.
inline constexpr std::string_view kConstantsGroupSet = "定数の変更 ― 設定しました";
// OK with a typed constant that "Set" has not stored: picker entry, text.
inline constexpr std::string_view kUnsetConstantBefore = "「";
inline constexpr std::string_view kUnsetConstantMiddle = "」に入力した ";
inline constexpr std::string_view kUnsetConstantAfter = " は、まだ設定されていません。\r\n\r\n設定しますか？";
inline constexpr std::string_view kYesButton = "はい";
inline constexpr std::string_view kNoButton = "いいえ";

// The library browser's types: ours first, the Windows name kept second.
inline constexpr std::string_view kLibraryFilter = "Formulon ライブラリ";
inline constexpr std::string_view kLibraryPattern = "*.so";
inline constexpr std::string_view kDllFilter = "DLL File";
inline constexpr std::string_view kDllPattern = "*.dll";

inline constexpr std::string_view kLineCountNotNatural =
    "保存する履歴の個数が自然数ではありません\r\n\r\n　　　上記の設定を修正してください";
inline constexpr std::string_view kDigitsNotListed =
    "有効桁数は0から15までの数字を選ぶか入力してください\r\n\r\n"
    "　　　上記の設定を修正してください";

// The history window's caption for a history limit: -1 off, 0 unlimited,
// any other value the number of lines kept.
inline std::string HistoryCaption(int historyLimit) {
    if (historyLimit == -1) return std::string(kHistoryOffCaption);
    if (historyLimit == 0) return std::string(kHistoryUnlimitedCaption);
    return std::string(kHistoryCountCaptionPrefix) + std::to_string(historyLimit) +
           std::string(kHistoryCountCaptionSuffix);
}

}  // namespace tanikon::ui::texts
