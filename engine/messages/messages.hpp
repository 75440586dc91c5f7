#pragma once
// Every text the engine shows or puts into an error: the conversion
// request's boxes, the options' check of a constant, the error kinds' own
// messages and the refusals of files, code page 932 and the formula
// library. UTF-8; "\r\n" and "\n\r" are the boxes' own line breaks. Texts
// that surround a value say where it goes.
#include <string>
#include <string_view>

#include "engine/messages/shown_text.hpp"

namespace tanikon::messages {

// A part of the input or of a file as a message quotes it: 「text」, cut to
// a few dozen characters, its control characters escaped.
inline std::string Quoted(std::string_view text) {
    std::string quoted("「");
    quoted.append(EscapeControls(Excerpt(text))).append("」");
    return quoted;
}

inline constexpr std::string_view kApplicationTitle = "各種単位変換ソフト";
inline constexpr std::string_view kErrorCaption = "エラー";
inline constexpr std::string_view kInformationCaption = "情報";
inline constexpr std::string_view kWarningCaption = "警告";

// A history line: a blank, the quantity's caption, kAfterCaption, the
// input, a blank, the source unit's label (none after an input that names
// its own units), kBeforeResult, the result, a blank and the target unit's
// label.
inline constexpr std::string_view kAfterCaption = "：  ";
inline constexpr std::string_view kBeforeResult = "  =>  ";

// The boxes' buttons.
inline constexpr std::string_view kOkButton = "OK";
inline constexpr std::string_view kHelpButton = "ヘルプ(&H)";
inline constexpr std::string_view kCancelButton = "キャンセル";

inline constexpr std::string_view kChooseQuantity = "変換したい単位をどれか一つ選択してください";
inline constexpr std::string_view kEnterValue = "変換する数値を入力してください";
inline constexpr std::string_view kNaNInput = "数値または数式に誤りがあります";
inline constexpr std::string_view kZeroDivide = "0による除算が発生しました";
inline constexpr std::string_view kOverflow =
    "オーバーフローが発生しました\r\n\r\n非常に大きな値を入力しようとしたかようです";
inline constexpr std::string_view kConvertErrorWithLibrary =
    "数値の変換ミスが発生しました\r\n\r\nこの原因には次の２つがあります\r\n"
    "　・数式が正しくない\r\n　・非常に大きな値を入力しようとした\r\n\r\n"
    "数式を確認してみてください、";
inline constexpr std::string_view kConvertErrorPlain = "\r\n数値を入力してください";
inline constexpr std::string_view kInvalidOp = "\r\n不正な演算が発生しました";
inline constexpr std::string_view kUnexpectedWithLibrary =
    "予期せぬエラーが発生しました\r\n\r\n入力した数式に以下の情報を添えてバグの報告をお願いします。"
    "\r\nエラー　　：";
inline constexpr std::string_view kUnexpectedPlain =
    "予期せぬエラーが発生しました\r\n\r\n入力した数値に以下の情報を添えてバグの報告をお願いします。"
    "\r\nエラー　　：";
inline constexpr std::string_view kUnexpectedMessageLabel = "メッセージ：";
inline constexpr std::string_view kBelowAbsoluteZero =
    "絶対零度（0 K = -273.15℃ = -459.67゜F）より低い温度は変換できません";
inline constexpr std::string_view kNoCase =
    "選択した単位に対して、プログラム内で処理内容が記述されいません\n\r"
    "バグですので、プログラム作成者に連絡してくださいm(_ _)m";
inline constexpr std::string_view kDisplayFailed =
    "単位変換後、表示する際にエラーになりました\n\r"
    "バグですので、プログラム作成者に連絡してくださいm(_ _)m";

// Values with units typed in the input box. Each refusal is followed by
// the part of the input it is about, in 「」; an unknown unit's is before
// kInputUnknownUnitAfter, the caption and kInputUnknownUnitEnd or
// kInputAmbiguousUnitEnd.
inline constexpr std::string_view kInputUnknownUnitAfter = "はこの量（";
inline constexpr std::string_view kInputUnknownUnitEnd = "）の単位ではありません";
inline constexpr std::string_view kInputAmbiguousUnitEnd = "）の複数の単位に当てはまります";
inline constexpr std::string_view kInputBareNumber =
    "単位を続けて書くときは、どの数値にも単位を付けてください：";
inline constexpr std::string_view kInputSignTwice = "符号が続いています：";
inline constexpr std::string_view kInputEmptyTerm = "数値のない項があります：";
inline constexpr std::string_view kInputNotAddable = "足し算できない単位です：";
// Arithmetic with units: two sides of a sum of unlike kinds, each in 「」
// with its kind after it; a name that is no unit; a value of another kind,
// before kInputUnknownUnitAfter, the caption and kExpressionNotOfQuantityEnd.
inline constexpr std::string_view kExpressionUnlikeSum = "次元の違う量は足し引きできません：";
inline constexpr std::string_view kExpressionUnlikeSumAnd = "と";
inline constexpr std::string_view kExpressionUnknownName = "という単位はありません";
inline constexpr std::string_view kExpressionNotOfQuantityEnd = "）の値ではありません";
// An input with a byte that begins no UTF-8 character: kInputBadByteBefore,
// where it stands (1 for the first byte), kInputBadByteAfter.
inline constexpr std::string_view kInputBadByteBefore = "入力の";
inline constexpr std::string_view kInputBadByteAfter = "バイト目は文字として読めません（UTF-8 ではありません）";

// An input longer than the window reads at once: kInputTooLongBefore, the
// most bytes it reads, kInputTooLongAfter.
inline constexpr std::string_view kInputTooLongBefore = "入力が長すぎます（";
inline constexpr std::string_view kInputTooLongAfter =
    " バイトまで）\r\n\r\nこれより長い入力は、読み終えるまでウィンドウが応答しなくなるため変換しません";
inline constexpr std::string_view kChainNotLinear = "この単位は組み合わせて表示できません：";
// The message panel's line on how the input was read: the input, this,
// the value and the source unit's symbol.
inline constexpr std::string_view kInputReadAs = " = ";

// Lines of the user's units file that are skipped, and the note of a
// conversion with a user's unit. A quoted part of the line is in 「」.
inline constexpr std::string_view kUserUnitsNoForm = "「量: 単位名 = 値と単位」の形ではありません";
inline constexpr std::string_view kUserUnitsUnknownQuantity = "という量はありません";
inline constexpr std::string_view kUserUnitsAmbiguousQuantity = "は複数の量に当てはまります";
inline constexpr std::string_view kUserUnitsRepeatedBefore = "はこの量（";
inline constexpr std::string_view kUserUnitsRepeatedAfter = "）の単位にすでにあります";
inline constexpr std::string_view kUserUnitsNoUnit = "値に単位がありません：";
inline constexpr std::string_view kUserUnitsBadValue = "値を読めません：";
inline constexpr std::string_view kUserUnitsZero = "大きさが0の単位は作れません：";
inline constexpr std::string_view kUserUnitsNotUtf8 = "UTF-8 の文字ではありません";
inline constexpr std::string_view kUserUnitsControl = "制御文字があります：";
inline constexpr std::string_view kUserUnitsUnreadable = "読めません";
// A label that would make other names read otherwise: a number, or a name
// a quantity of another kind already has (「m」, then these around its caption).
inline constexpr std::string_view kUserUnitsLabelIsNumber = "は数値なので単位名にできません";
inline constexpr std::string_view kUserUnitsOtherKindBefore = "はほかの種類の量（";
inline constexpr std::string_view kUserUnitsOtherKindAfter = "）の単位名です";
// A quantity holds this many of the user's units at most: the caption in
// 「」, these around the number.
inline constexpr std::string_view kUserUnitsQuantityFullBefore = "のユーザー単位は ";
inline constexpr std::string_view kUserUnitsQuantityFullAfter = " 個までです";
// The lines skipped beyond those listed: this, their number, then the end.
inline constexpr std::string_view kUserUnitsMoreSkippedBefore = "ほかに ";
inline constexpr std::string_view kUserUnitsMoreSkippedAfter = " 行を読み飛ばしました";
// A units file that is not read at all: kUserUnitsUnreadable, this, then why.
inline constexpr std::string_view kUserUnitsWhy = "：";
inline constexpr std::string_view kFileIsDirectory = "フォルダーです";
inline constexpr std::string_view kFileIsFifo = "名前付きパイプ（FIFO）で、通常のファイルではありません";
inline constexpr std::string_view kFileIsCharacterDevice = "デバイスファイルで、通常のファイルではありません";
inline constexpr std::string_view kFileIsBlockDevice = "ブロックデバイスで、通常のファイルではありません";
inline constexpr std::string_view kFileIsSocket = "ソケットで、通常のファイルではありません";
inline constexpr std::string_view kFileNotPermitted = "読む権限がありません";
inline constexpr std::string_view kFileLinkLoop = "シンボリックリンクが循環しています";
// A file beyond the bounds: these around the most bytes or lines read.
inline constexpr std::string_view kFileTooLargeBefore = "大きすぎます（";
inline constexpr std::string_view kFileTooLargeAfter = " バイトまで読みます）";
inline constexpr std::string_view kFileTooManyLinesBefore = "行が多すぎます（";
inline constexpr std::string_view kFileTooManyLinesAfter = " 行まで読みます）";
inline constexpr std::string_view kUserUnitNote = "ユーザー単位：1";

// The options' "Set" check of a constant text. A text that is no number and
// any other error share the request's wording with the formula library.
inline constexpr std::string_view kConstantZeroDivide =
    "0による除算が発生しました\r\n\r\n数式内に0の除算がないか、或いは分母にある関数が\r\n"
    "0にならないか確認してください。";
inline constexpr std::string_view kConstantOverflow =
    "オーバーフローが発生しました\r\n\r\n非常に大きな値を入力しようとしたか、\r\n"
    "関数の制限近傍の値を入力したようです\r\n\r\n"
    "関数の制限に関しては、ヘルプの「対応する関数」をご覧ください";
inline constexpr std::string_view kConstantInvalidOp =
    "関数に不正な値が入力されました\r\n\r\n関数によっては入力できる数値に制限があります\r\n"
    "詳しくはヘルプの「対応する関数」をご覧ください";

// The arithmetic's error kinds.
inline constexpr const char* kZeroDivideMessage = "0 による浮動小数点数除算";
inline constexpr const char* kOverflowMessage = "浮動小数点数のオーバーフロー";
inline constexpr const char* kInvalidOpMessage = "不正な浮動小数点数演算命令";

// A text that is not a number: "'", the text, then this.
inline constexpr std::string_view kNotANumberAfterText = "' は浮動小数点数ではありません";

// The path of a file the system refuses to write, then this.
inline constexpr std::string_view kCannotWriteAfterPath = " に書き込めません";
// Reasons of a refused write the system has no text for.
inline constexpr std::string_view kNotRegularFile = "通常のファイルではありません";
inline constexpr std::string_view kLockTimedOut = "ほかのコピーがロックを5秒以上放しません";
inline constexpr std::string_view kLockBusy = "ほかのコピーがロックを使っています";
// A settings value with a line break: "「", the value, then this.
inline constexpr std::string_view kLineBreakInSettingAfterValue = "」は改行を含むため設定ファイルに書けません";

// Code page 932: the converter that is missing ("FROM → TO" follows), and
// a text it cannot write ("「", the text, then this).
inline constexpr std::string_view kNoCodeConverter = "文字コード変換を用意できません: ";
inline constexpr std::string_view kNotCp932AfterText = "」にはシフトJIS（CP932）で書けない文字があります";

// A formula library without its evaluation, and one that reports an error
// without a message.
inline constexpr std::string_view kNoEvalExport = "FormulonEval がありません";
inline constexpr std::string_view kLibraryErrorWithoutMessage = "数式ライブラリがエラーを報告しました";

// A library that could not be loaded: these around its path, then the
// reason in brackets.
inline constexpr std::string_view kCannotLoadLibraryBeforePath = "数式ライブラリ ";
inline constexpr std::string_view kCannotLoadLibraryAfterPath = " を読み込めません";
// Why a library file is refused before it is loaded.
inline constexpr std::string_view kLibraryMissing = "ファイルがありません";
inline constexpr std::string_view kLibraryNotElf = "共有ライブラリ（ELF）ではありません";
inline constexpr std::string_view kLibraryWrongClass = "このコンピューター用の共有ライブラリではありません";
// The same with what the file is made for and what this computer is
// ("64ビット AArch64", "64ビット x86-64").
inline std::string LibraryForAnotherMachine(std::string_view file, std::string_view here) {
    return std::string(kLibraryWrongClass) + "：" + std::string(file) + " 用です（このコンピューターは " +
           std::string(here) + "）";
}
inline constexpr std::string_view kLibraryIsExecutable = "共有ライブラリではなく実行ファイルです";
inline constexpr std::string_view kLibraryIsObjectFile = "共有ライブラリではなくオブジェクトファイル（.o）です";
// A library loaded without the evaluation: these around its path, then the
// missing exports' names.
inline constexpr std::string_view kLibraryLacksBeforePath = "数式ライブラリ ";
inline constexpr std::string_view kLibraryLacksAfterPath = " には次の関数がありません：";
inline constexpr std::string_view kLibraryTruncated = "ファイルが途中で切れています（コピーが中断されたか、ディスクがいっぱいでした）";
// Why the settings' library is not loaded when others could have chosen it.
inline constexpr std::string_view kUntrustedSettings =
    "設定ファイルかそのフォルダーがほかのユーザーのものか、ほかのユーザーも書き込めるため読み込みません";
// Why a place or a file is not trusted: someone other than the user (or
// root) could have put it there or changed it.
inline constexpr std::string_view kPlaceOfAnotherUser = "ほかのユーザーのフォルダーです";
inline constexpr std::string_view kPlaceOthersCanWrite = "ほかのユーザーも書き込めるフォルダーです";
inline constexpr std::string_view kFileOfAnotherUser = "ほかのユーザーのファイルです";
inline constexpr std::string_view kFileOthersCanWrite = "ほかのユーザーも書き込めるファイルです";
inline constexpr std::string_view kLinkOfAnotherUser = "ほかのユーザーが作ったシンボリックリンクです";
// A place the files are not kept in: its path, the reason, then where they go.
inline std::string PlaceNotUsed(std::string_view directory, std::string_view reason, std::string_view instead) {
    std::string text = std::string(directory) + " は使いません（" + std::string(reason) + "）。";
    if (instead.empty()) return text + "設定と変換履歴は保存しません。";
    return text + "設定と変換履歴は " + std::string(instead) + " に置きます。";
}
// What a file that is no regular file is.
inline constexpr std::string_view kIsDirectory = "フォルダーです";
inline constexpr std::string_view kIsFifo = "名前付きパイプ（FIFO）です";
inline constexpr std::string_view kIsDevice = "デバイスファイルです";
inline constexpr std::string_view kIsSocket = "ソケットです";

// A formula typed while the library chosen in the options is not loaded:
// the load's message, then this.
inline constexpr std::string_view kFormulaWithoutLibrary = "\r\n\r\n数式は使えません。数値を入力してください";

}  // namespace tanikon::messages
