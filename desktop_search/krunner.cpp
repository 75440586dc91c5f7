/*
 * Carries KRunner's match and action records over D-Bus and answers KRunner's queries from
 * SearchService. Each record is written and read as a D-Bus structure whose fields go in the order
 * the struct declares them. The reading and writing operators must keep that same order, since the
 * order makes the signature. Match gives at most one exact match, and any chosen match opens the
 * window.
 */
#include "desktop_search/krunner.hpp"

#include <QDBusMetaType>

#include "desktop_search/search_service.hpp"

namespace tanikon::desktop_search {

namespace {
constexpr int kExactMatch = 100;
}  // namespace

QDBusArgument& operator<<(QDBusArgument& out, const RemoteMatch& match) {
    out.beginStructure();
    // Three strings, an int, a double and a map give the signature (sssida{sv}).
    out << match.id << match.text << match.iconName << match.type << match.relevance << match.properties;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, RemoteMatch& match) {
    in.beginStructure();
    in >> match.id >> match.text >> match.iconName >> match.type >> match.relevance >> match.properties;
    in.endStructure();
    return in;
}

QDBusArgument& operator<<(QDBusArgument& out, const RemoteAction& action) {
    out.beginStructure();
    out << action.id << action.text << action.iconName;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, RemoteAction& action) {
    in.beginStructure();
    in >> action.id >> action.text >> action.iconName;
    in.endStructure();
    return in;
}

void RegisterKRunnerTypes() {
    qDBusRegisterMetaType<RemoteMatch>();
    qDBusRegisterMetaType<QList<RemoteMatch>>();
    qDBusRegisterMetaType<RemoteAction>();
    qDBusRegisterMetaType<QList<RemoteAction>>();
}

KRunner::KRunner(QObject* object, SearchService& service) : QDBusAbstractAdaptor(object), service_(service) {}

QList<RemoteMatch> KRunner::Match(const QString& query) {
    const std::optional<SearchAnswer> answer = service_.Answer(query.trimmed());
    if (!answer) return {};
    RemoteMatch match;
    // The id is the same trimmed text the service keeps the answer under.
    match.id = query.trimmed();
    match.text = QString::fromStdString(answer->answer);
    match.iconName = QString::fromLatin1(kIconName);
    match.type = kExactMatch;
    match.relevance = 1.0;
    match.properties.insert(QStringLiteral("subtext"), QString::fromStdString(answer->read));
    return {match};
}

// KRunner copies a match's text by itself; the one thing left to do with
// it is to open the window.
QList<RemoteAction> KRunner::Actions() { return {}; }

// Both ids are ignored: whichever match is chosen, only the window opens.
void KRunner::Run(const QString&, const QString&) { service_.OpenWindow(); }

}  // namespace tanikon::desktop_search
