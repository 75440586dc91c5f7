#pragma once
// The one place that shows message boxes, opens help files and asks for
// file names. Windows talk to a Dialogs; tests hand them a recorder that
// answers from a script.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/request/request.hpp"

class QWidget;

namespace tanikon::ui {

enum class BoxAnswer { Ok, Cancel, Yes, No };

// One entry of a file dialog's type list: "Log File *.log" with "*.log".
struct FileFilter {
    std::string description;
    std::string pattern;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Shows the box modally and returns the button that closed it. A help
    // button opens help and leaves the box open.
    virtual BoxAnswer ShowBox(QWidget* owner, const MessageBoxSpec& box, const HelpTarget& help) = 0;

    // Opens a help file (see help_files.hpp) in the desktop's viewer, at
    // the topic where the file has one; a topic of 0 is the contents.
    virtual void OpenHelp(QWidget* owner, const HelpTarget& help) = 0;

    // Opens a file in the desktop's application for it (a text editor);
    // false when none could be started.
    virtual bool OpenFile(QWidget* owner, const std::string& path);

    // Nothing when the user cancels.
    virtual std::optional<std::string> AskSaveFileName(QWidget* owner,
                                                       const std::vector<FileFilter>& filters) = 0;
    virtual std::optional<std::string> AskOpenFileName(QWidget* owner,
                                                       const std::vector<FileFilter>& filters,
                                                       const std::string& initialPath) = 0;
};

// The real thing: Qt message boxes, file dialogs and the desktop's viewer.
class QtDialogs : public Dialogs {
public:
    BoxAnswer ShowBox(QWidget* owner, const MessageBoxSpec& box, const HelpTarget& help) override;
    void OpenHelp(QWidget* owner, const HelpTarget& help) override;
    std::optional<std::string> AskSaveFileName(QWidget* owner,
                                               const std::vector<FileFilter>& filters) override;
    std::optional<std::string> AskOpenFileName(QWidget* owner, const std::vector<FileFilter>& filters,
                                               const std::string& initialPath) override;
};

}  // namespace tanikon::ui
