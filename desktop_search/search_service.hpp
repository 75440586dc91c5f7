#pragma once
// The one process behind both desktop searches: it answers, remembers the
// answers it gave for the shell to ask about, opens the window, and ends
// itself after a quiet while (the bus starts it again when asked).
#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <optional>

#include "desktop_search/answers.hpp"

namespace tanikon::desktop_search {

inline constexpr char kBusName[] = "org.tanikon.Tanikon.SearchProvider";
inline constexpr char kGnomePath[] = "/org/tanikon/Tanikon/SearchProvider";
inline constexpr char kKRunnerPath[] = "/org/tanikon/Tanikon/KRunner";
inline constexpr char kIconName[] = "org.tanikon.Tanikon";

class SearchService : public QObject {
    Q_OBJECT
public:
    SearchService(std::chrono::milliseconds budget, std::chrono::milliseconds idle, QObject* parent = nullptr);

    // The answer to text, kept under text as its result's id.
    std::optional<SearchAnswer> Answer(const QString& text);
    // A result shown earlier, answered again if it has been forgotten.
    std::optional<SearchAnswer> Result(const QString& id);
    // The window, started apart from this process.
    void OpenWindow();

private:
    void StillWanted();

    Answerer answerer_;
    QHash<QString, SearchAnswer> shown_;
    QTimer idle_;
};

}  // namespace tanikon::desktop_search
