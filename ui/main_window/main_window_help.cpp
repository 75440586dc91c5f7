// The help menu: the guides, the about box and the library's version.
#include <QAction>

#include <initializer_list>

#include "engine/messages/messages.hpp"
#include "engine/text/file_names.hpp"
#include "ui/common/help_files.hpp"
#include "ui/common/texts.hpp"
#include "ui/main_window/commands.hpp"
#include "ui/main_window/main_window.hpp"

namespace tanikon::ui {

namespace {

std::string Joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) text += part;
    return text;
}

MessageBoxSpec InformationBox(std::string_view text) {
    return MessageBoxSpec{std::string(messages::kInformationCaption), std::string(text), BoxIcon::Information};
}

}  // namespace

void UpdateHelpMenu(MainWindow& window) {
    // The library's items only when there is a library file to speak of.
    const bool libraryFile = FileExists(window.session().libraryFile());
    for (std::string_view name : {"Formulondll1", "FormulonB1"}) {
        QAction* item = window.ui().mainMenu.item(name);
        item->setVisible(libraryFile);
        item->setEnabled(libraryFile);
    }
}

void OpenUserGuide(MainWindow& window) {
    const Session& session = window.session();
    if (const std::optional<std::string> help = FindProgramHelp(session.environment.executablePath)) {
        session.dialogs.OpenHelp(&window, HelpTarget{*help});
        return;
    }
    window.showBox(ErrorBox(
        WithPlacesLookedIn(texts::kProgramHelpMissing, ProgramHelpPlaces(session.environment.executablePath))));
}

void OpenLibraryGuide(MainWindow& window) {
    const Session& session = window.session();
    const std::string libraryFile = session.libraryFile();
    const LibraryHelp help = FindLibraryHelp(libraryFile);
    switch (help.kind) {
        case LibraryHelp::OldHelpOnly: window.showBox(InformationBox(texts::kInstallHtmlHelp)); return;
        case LibraryHelp::Found: session.dialogs.OpenHelp(&window, HelpTarget{help.path}); return;
        case LibraryHelp::Missing:
            window.showBox(ErrorBox(
                WithPlacesLookedIn(texts::kLibraryHelpMissing, LibraryHelpPlaces(libraryFile))));
            return;
    }
}

void ShowAbout(MainWindow& window) {
    window.showBox(PlainMessage(Joined({texts::kAboutTitle, texts::kAboutTitleBreak, texts::kAboutInvitation,
                                        texts::kAboutLineBreak, texts::kAboutAddress})));
}

void ShowLibraryVersion(MainWindow& window) {
    const Session& session = window.session();
    if (!session.library || !FileExists(session.libraryFile())) return;
    if (const std::optional<std::string> version = session.library->Version()) {
        window.showBox(PlainMessage(Joined({texts::kLibraryVersionPrefix, *version, texts::kLibraryVersionBreak,
                                            texts::kLibraryVersionBreak, texts::kLibraryCredit})));
        return;
    }
    window.showBox(ErrorBox(texts::kLibraryWithoutVersion, BoxButtons::OkHelp, 3));
}

}  // namespace tanikon::ui
