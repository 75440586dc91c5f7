// The help menu: the guides, the about box and the library's version.
#include <QAction>
#include <QMenu>

#include <initializer_list>

#include "engine/messages/messages.hpp"
#include "engine/text/file_names.hpp"
#include "ui/common/help_files.hpp"
#include "ui/common/texts.hpp"
#include "ui/main_window/commands.hpp"
#include "ui/common/session.hpp"

namespace tanikon::ui {

namespace {

// Concatenates the parts in the given order with no separator, so any line breaks must be passed
// as parts of their own, as ShowAbout and ShowLibraryVersion do.
std::string Joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) text += part;
    return text;
}

// An information box with the standard information caption, used by OpenLibraryGuide when only the
// old help is found.
MessageBoxSpec InformationBox(std::string_view text) {
    return MessageBoxSpec{std::string(messages::kInformationCaption), std::string(text), BoxIcon::Information};
}

}  // namespace

// Reads the library file the session currently names, so the items follow whatever file is set
// now; without that file they are both hidden and disabled, so their shortcuts cannot trigger them
// either.
void UpdateHelpMenu(const Session& session, QMenu* helpMenu) {
    // The library's items only when there is a library file to speak of.
    const bool libraryFile = FileExists(session.libraryFile());
    for (std::string_view name : {"Formulondll1", "FormulonB1"}) {
        auto* item = helpMenu->findChild<QAction*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        // An item missing from the menu is skipped rather than treated as an error.
        if (!item) continue;
        item->setVisible(libraryFile);
        item->setEnabled(libraryFile);
    }
}

void OpenUserGuide(const Session& session, QWidget* owner) {
    // If the guide is found from the executable's path, it opens in the help viewer; otherwise the
    // error box lists every place that was searched.
    if (const std::optional<std::string> help = FindProgramHelp(session.environment.executablePath)) {
        session.dialogs.OpenHelp(owner, HelpTarget{*help});
        return;
    }
    session.showBox(owner, ErrorBox(
        WithPlacesLookedIn(texts::kProgramHelpMissing, ProgramHelpPlaces(session.environment.executablePath))));
}

void OpenLibraryGuide(const Session& session, QWidget* owner) {
    const std::string libraryFile = session.libraryFile();
    const LibraryHelp help = FindLibraryHelp(libraryFile);
    // Each kind of result ends in its own case with a box or the help viewer.
    switch (help.kind) {
        case LibraryHelp::OldHelpOnly: session.showBox(owner, InformationBox(texts::kInstallHtmlHelp)); return;
        case LibraryHelp::Found: session.dialogs.OpenHelp(owner, HelpTarget{help.path}); return;
        case LibraryHelp::Missing:
            session.showBox(owner, ErrorBox(
                WithPlacesLookedIn(texts::kLibraryHelpMissing, LibraryHelpPlaces(libraryFile))));
            return;
    }
}

void ShowAbout(const Session& session, QWidget* owner) {
    session.showBox(owner, PlainMessage(Joined({texts::kAboutTitle, texts::kAboutTitleBreak, texts::kAboutInvitation,
                                        texts::kAboutLineBreak, texts::kAboutAddress})));
}

void ShowLibraryVersion(const Session& session, QWidget* owner) {
    // Shows nothing unless a library is loaded and its file is still on disk.
    if (!session.library || !FileExists(session.libraryFile())) return;
    // A library that reports no version gets the error box below instead.
    if (const std::optional<std::string> version = session.library->Version()) {
        session.showBox(owner, PlainMessage(Joined({texts::kLibraryVersionPrefix, *version, texts::kLibraryVersionBreak,
                                            texts::kLibraryVersionBreak, texts::kLibraryCredit})));
        return;
    }
    session.showBox(owner, ErrorBox(texts::kLibraryWithoutVersion, BoxButtons::OkHelp, 3));
}

}  // namespace tanikon::ui
