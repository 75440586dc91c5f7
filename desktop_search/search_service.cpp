#include "desktop_search/search_service.hpp"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

namespace tanikon::desktop_search {

namespace {
// Enough results to remember for one search session of the shell.
constexpr qsizetype kKeptResults = 256;
}  // namespace

SearchService::SearchService(std::chrono::milliseconds budget, std::chrono::milliseconds idle, QObject* parent)
    : QObject(parent), answerer_(budget) {
    idle_.setSingleShot(true);
    idle_.setInterval(idle);
    connect(&idle_, &QTimer::timeout, this, [this] {
        // The engine is not left in the middle of a question.
        if (answerer_.Busy())
            idle_.start();
        else
            QCoreApplication::quit();
    });
    idle_.start();
}

void SearchService::StillWanted() { idle_.start(); }

std::optional<SearchAnswer> SearchService::Answer(const QString& text) {
    StillWanted();
    std::optional<SearchAnswer> answer = answerer_.Answer(text.toStdString());
    if (answer) {
        if (shown_.size() >= kKeptResults) shown_.clear();
        shown_.insert(text, *answer);
    }
    return answer;
}

std::optional<SearchAnswer> SearchService::Result(const QString& id) {
    StillWanted();
    if (const auto kept = shown_.constFind(id); kept != shown_.constEnd()) return *kept;
    return Answer(id);
}

void SearchService::OpenWindow() {
    StillWanted();
    // The window installed beside this program, else the one on the path;
    // started with no arguments, so nothing typed in the search reaches a
    // command line.
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/tanikon");
    const QString program = QFileInfo(beside).isExecutable() ? beside : QStringLiteral("tanikon");
    QProcess::startDetached(program, {});
}

}  // namespace tanikon::desktop_search
