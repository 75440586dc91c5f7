/*
 * Shows message boxes and file dialogs with Qt. A MessageBoxSpec's icon maps to a Qt icon and its
 * buttons to OK plus a help or a cancel button; the answer is Cancel only when cancel was clicked.
 * The help button opens the help file through the desktop and leaves the box open. The file
 * dialogs take filters as description and pattern pairs and give nothing when cancelled.
 */
#include "ui/dialogs.hpp"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QUrl>

namespace tanikon::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QMessageBox::Icon IconOf(BoxIcon icon) {
    switch (icon) {
        case BoxIcon::Error: return QMessageBox::Critical;
        case BoxIcon::Information: return QMessageBox::Information;
        case BoxIcon::Warning: return QMessageBox::Warning;
        case BoxIcon::Question: return QMessageBox::Question;
        case BoxIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// Each filter becomes "description (pattern)", joined by ";;": {"Text File *.txt", "*.txt"} gives
// "Text File *.txt (*.txt)".
QString FilterText(const std::vector<FileFilter>& filters) {
    QStringList entries;
    for (const FileFilter& f : filters) entries << Q(f.description) + " (" + Q(f.pattern) + ")";
    return entries.join(";;");
}

}  // namespace

// Keeps what comes before the first '>': "t.chm>main" gives "t.chm"; without any '>' the whole
// name is kept.
std::string HelpFilePath(const std::string& helpFile) {
    return helpFile.substr(0, helpFile.find('>'));
}

BoxAnswer QtDialogs::ShowBox(QWidget* owner, const MessageBoxSpec& spec, const std::string& helpFile) {
    QMessageBox box(IconOf(spec.icon), Q(spec.caption), Q(spec.text), QMessageBox::NoButton, owner);
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    QPushButton* cancel = nullptr;
    QPushButton* help = nullptr;
    if (spec.buttons == BoxButtons::OkHelp)
        help = box.addButton(QStringLiteral("ヘルプ(&H)"), QMessageBox::HelpRole);
    if (spec.buttons == BoxButtons::OkCancel)
        cancel = box.addButton(QStringLiteral("キャンセル"), QMessageBox::RejectRole);
    box.setDefaultButton(ok);
    // Without a cancel button Esc answers OK, so the box gives Cancel only when it has one.
    box.setEscapeButton(cancel ? static_cast<QAbstractButton*>(cancel) : ok);
    if (help) {
        // The help button opens help and the box stays.
        QObject::disconnect(help, &QAbstractButton::clicked, nullptr, nullptr);
        QObject::connect(help, &QAbstractButton::clicked, &box,
                         [this, owner, helpFile, topic = spec.helpTopic] { OpenHelp(owner, helpFile, topic); });
    }
    box.exec();
    return box.clickedButton() == cancel && cancel ? BoxAnswer::Cancel : BoxAnswer::Ok;
}

void QtDialogs::OpenHelp(QWidget* owner, const std::string& helpFile, int /*topic*/) {
    const QString path = Q(HelpFilePath(helpFile));
    // The topic is not used; the file must exist and the desktop must open it, else a warning
    // names the path, or says there is no help file.
    if (!path.isEmpty() && QFileInfo::exists(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return;
    QMessageBox::warning(owner, QString(), path.isEmpty() ? QStringLiteral("ヘルプファイルがありません")
                                                          : path + QStringLiteral(" を開けません"));
}

std::optional<std::string> QtDialogs::AskSaveFileName(QWidget* owner,
                                                      const std::vector<FileFilter>& filters) {
    // Overwriting is not asked about here; the caller asks on its own, as the history window's
    // save does.
    QString name = QFileDialog::getSaveFileName(owner, QString(), QString(), FilterText(filters), nullptr,
                                                QFileDialog::DontConfirmOverwrite);
    // An empty name means the dialog was cancelled.
    if (name.isEmpty()) return std::nullopt;
    return name.toStdString();
}

std::optional<std::string> QtDialogs::AskOpenFileName(QWidget* owner,
                                                      const std::vector<FileFilter>& filters,
                                                      const std::string& initialPath) {
    QString name = QFileDialog::getOpenFileName(owner, QString(), Q(initialPath), FilterText(filters));
    if (name.isEmpty()) return std::nullopt;
    return name.toStdString();
}

}  // namespace tanikon::ui
