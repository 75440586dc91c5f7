/*
 * Declares the records KRunner exchanges with a runner, their D-Bus marshalling, and the adaptor
 * that serves them.
 */
#pragma once
// KRunner's D-Bus runner interface.
#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace tanikon::desktop_search {

class SearchService;

struct RemoteMatch {
    QString id, text, iconName;
    int type = 0;  // how well it matches; 100: exactly
    double relevance = 0;
    QVariantMap properties;
};

// An action offered for a match; this runner offers none.
struct RemoteAction {
    QString id, text, iconName;
};

QDBusArgument& operator<<(QDBusArgument& out, const RemoteMatch& match);
const QDBusArgument& operator>>(const QDBusArgument& in, RemoteMatch& match);
QDBusArgument& operator<<(QDBusArgument& out, const RemoteAction& action);
const QDBusArgument& operator>>(const QDBusArgument& in, RemoteAction& action);

// The types above known to the bus; once, before the runner is exported.
void RegisterKRunnerTypes();

class KRunner : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")
public:
    KRunner(QObject* object, SearchService& service);

public slots:
    // Spelled with the full namespace, because Qt's meta-object system matches slot types by the
    // names written here.
    QList<tanikon::desktop_search::RemoteMatch> Match(const QString& query);
    QList<tanikon::desktop_search::RemoteAction> Actions();
    void Run(const QString& matchId, const QString& actionId);

private:
    SearchService& service_;
};

}  // namespace tanikon::desktop_search

// Makes both records known to QVariant, which qDBusRegisterMetaType needs for them and for their
// lists.
Q_DECLARE_METATYPE(tanikon::desktop_search::RemoteMatch)
Q_DECLARE_METATYPE(tanikon::desktop_search::RemoteAction)
