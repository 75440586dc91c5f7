/*
 * Answers GNOME Shell's search over D-Bus by handing the typed line to SearchService. A line the
 * service can answer becomes the one result, and its id is the line itself. The shell then asks
 * for that id's metadata, which the service gives from the answers it kept. Choosing a result or
 * starting a search opens the window.
 */
#include "desktop_search/gnome_provider.hpp"

#include "desktop_search/search_service.hpp"

namespace tanikon::desktop_search {

GnomeSearchProvider::GnomeSearchProvider(QObject* object, SearchService& service)
    : QDBusAbstractAdaptor(object), service_(service) {}

QStringList GnomeSearchProvider::GetInitialResultSet(const QStringList& terms) {
    // For example, the terms "1", "m", "to", "cm" become "1 m to cm".
    const QString text = terms.join(u' ');
    if (!service_.Answer(text)) return {};
    return {text};
}

QStringList GnomeSearchProvider::GetSubsearchResultSet(const QStringList&, const QStringList& terms) {
    // A refined search is a new question ("to c" becomes "to cm").
    return GetInitialResultSet(terms);
}

QList<QVariantMap> GnomeSearchProvider::GetResultMetas(const QStringList& identifiers) {
    QList<QVariantMap> metas;
    for (const QString& id : identifiers) {
        const std::optional<SearchAnswer> answer = service_.Result(id);
        // An id the service can no longer answer is left out, so fewer metas than ids may come
        // back.
        if (!answer) continue;
        const QString shown = QString::fromStdString(answer->answer);
        metas.append(QVariantMap{{QStringLiteral("id"), id},
                                 {QStringLiteral("name"), shown},
                                 {QStringLiteral("description"), QString::fromStdString(answer->read)},
                                 {QStringLiteral("gicon"), QString::fromLatin1(kIconName)},
                                 // The shell copies this when the result is chosen.
                                 {QStringLiteral("clipboardText"), shown}});
    }
    return metas;
}

void GnomeSearchProvider::ActivateResult(const QString&, const QStringList&, uint) { service_.OpenWindow(); }

void GnomeSearchProvider::LaunchSearch(const QStringList&, uint) { service_.OpenWindow(); }

}  // namespace tanikon::desktop_search
