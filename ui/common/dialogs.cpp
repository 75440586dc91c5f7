/*
 * Qt's side of the program's dialogs: message boxes built from a spec with the program's own
 * button captions, help pages handed to the desktop's viewer, and file choosers with filters.
 * ShowBox turns the clicked button into a BoxAnswer; OpenHelp reports a missing help page or
 * viewer through ShowBox itself. Dialogs::OpenFile passes a path to the desktop and returns
 * whether that worked.
 */
#include "ui/common/dialogs.hpp"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

#include "engine/messages/messages.hpp"
#include "engine/text/line_breaks.hpp"
#include "ui/common/help_files.hpp"
#include "ui/common/texts.hpp"

namespace tanikon::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// BoxIcon::None, and any value not listed, falls through to no icon.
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

// Qt's filter string: {"Text", "*.txt"} and {"All", "*"} become "Text (*.txt);;All (*)".
QString FilterText(const std::vector<FileFilter>& filters) {
    QStringList entries;
    for (const FileFilter& f : filters) entries << Q(f.description) + " (" + Q(f.pattern) + ")";
    return entries.join(";;");
}

}  // namespace

BoxAnswer QtDialogs::ShowBox(QWidget* owner, const MessageBoxSpec& message, const HelpTarget& help) {
    // No box goes without a caption.
    const std::string caption = message.caption.empty() ? std::string(messages::kApplicationTitle) : message.caption;
    // A box shows what a file or the input held; its control characters escaped.
    QMessageBox box(IconOf(message.icon), Q(caption), Q(messages::EscapeControls(LfLineBreaks(message.text), true)),
                    QMessageBox::NoButton, owner);
    // Plain text, so a message holding "<" is not taken for rich text.
    box.setTextFormat(Qt::PlainText);
    // The icon's label has no text: a screen reader would read an empty
    // label before the message. It is read as the box's caption.
    if (auto* icon = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
        icon->setAccessibleName(Q(caption));
    // Escape and closing the box answer Cancel, as does any click that is neither Yes nor No.
    if (message.buttons == BoxButtons::YesNoCancel) {
        QPushButton* yes = box.addButton(Q(std::string(texts::kYesButton)), QMessageBox::YesRole);
        QPushButton* no = box.addButton(Q(std::string(texts::kNoButton)), QMessageBox::NoRole);
        QPushButton* cancel = box.addButton(Q(std::string(messages::kCancelButton)), QMessageBox::RejectRole);
        box.setDefaultButton(yes);
        box.setEscapeButton(cancel);
        box.exec();
        if (box.clickedButton() == yes) return BoxAnswer::Yes;
        return box.clickedButton() == no ? BoxAnswer::No : BoxAnswer::Cancel;
    }
    // OK is always present; Help is added only for OkHelp and Cancel only for OkCancel.
    QPushButton* ok = box.addButton(Q(std::string(messages::kOkButton)), QMessageBox::AcceptRole);
    QPushButton* cancel = nullptr;
    QPushButton* helpButton = nullptr;
    if (message.buttons == BoxButtons::OkHelp)
        helpButton = box.addButton(Q(std::string(messages::kHelpButton)), QMessageBox::HelpRole);
    if (message.buttons == BoxButtons::OkCancel)
        cancel = box.addButton(Q(std::string(messages::kCancelButton)), QMessageBox::RejectRole);
    box.setDefaultButton(ok);
    // Without a Cancel button, Escape presses OK.
    box.setEscapeButton(cancel ? static_cast<QAbstractButton*>(cancel) : ok);
    if (helpButton) {
        // The help button opens help and the box stays.
        QObject::disconnect(helpButton, &QAbstractButton::clicked, nullptr, nullptr);
        QObject::connect(helpButton, &QAbstractButton::clicked, &box, [this, owner, help] { OpenHelp(owner, help); });
    }
    box.exec();
    // The null check matters: with no Cancel button and no button clicked, clickedButton() and
    // cancel are both null and would otherwise answer Cancel.
    return box.clickedButton() == cancel && cancel ? BoxAnswer::Cancel : BoxAnswer::Ok;
}

bool Dialogs::OpenFile(QWidget*, const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(Q(path)));
}

void QtDialogs::OpenHelp(QWidget* owner, const HelpTarget& help) {
    const std::string executable = QCoreApplication::applicationFilePath().toStdString();
    const std::optional<HelpPage> page = FindHelpPage(help, executable);
    // The error lists where help was sought: the requested file first when its path is absolute,
    // then the program's own help places.
    if (!page) {
        std::vector<std::string> places;
        if (help.file.starts_with('/')) places.push_back(help.file);
        for (std::string& place : ProgramHelpPlaces(executable)) places.push_back(std::move(place));
        // An empty help target is passed for the error box itself.
        ShowBox(owner, ErrorBox(WithPlacesLookedIn(texts::kNoHelpFile, places)), {});
        return;
    }
    QUrl url = QUrl::fromLocalFile(Q(page->path));
    // The fragment lets the viewer jump to the section within the page.
    if (!page->fragment.empty()) url.setFragment(Q(page->fragment));
    // Without xdg-open the desktop has nothing to hand the file to; Qt
    // would only say that it failed.
    const bool viewer = !QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty();
    // A missing xdg-open and a failed openUrl give the same error.
    if (!viewer || !QDesktopServices::openUrl(url))
        ShowBox(owner,
                ErrorBox(page->path + std::string(texts::kCannotOpenAfterPath) + std::string(texts::kNoHtmlViewer)),
                {});
}

std::optional<std::string> QtDialogs::AskSaveFileName(QWidget* owner,
                                                      const std::vector<FileFilter>& filters) {
    // Qt does not ask before overwriting; an empty name means the chooser was cancelled.
    QString name = QFileDialog::getSaveFileName(owner, QString(), QString(), FilterText(filters), nullptr,
                                                QFileDialog::DontConfirmOverwrite);
    if (name.isEmpty()) return std::nullopt;
    return name.toStdString();
}

std::optional<std::string> QtDialogs::AskOpenFileName(QWidget* owner,
                                                      const std::vector<FileFilter>& filters,
                                                      const std::string& initialPath) {
    // The chooser starts at initialPath; an empty name again means cancelled.
    QString name = QFileDialog::getOpenFileName(owner, QString(), Q(initialPath), FilterText(filters));
    if (name.isEmpty()) return std::nullopt;
    return name.toStdString();
}

}  // namespace tanikon::ui
