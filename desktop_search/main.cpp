// The desktop searches' converter: GNOME Shell's search provider and a
// KRunner runner on the session bus, started by the bus when a search
// needs it and gone again after a quiet minute.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMetaType>
#include <QObject>
#include <cstdio>

#include "cli/library_time_limit.hpp"
#include "desktop_search/gnome_provider.hpp"
#include "desktop_search/krunner.hpp"
#include "desktop_search/search_service.hpp"

using namespace tanikon::desktop_search;

namespace {

int Milliseconds(const QCommandLineParser& parser, const QCommandLineOption& option, int fallback) {
    bool ok = false;
    const int value = parser.value(option).toInt(&ok);
    return ok && value > 0 ? value : fallback;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tanikon-search-provider"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Answers unit conversions typed in the desktop's search."));
    parser.addHelpOption();
    const QCommandLineOption idle(QStringLiteral("idle-ms"), QStringLiteral("Exit after this many quiet milliseconds."),
                                  QStringLiteral("ms"), QStringLiteral("60000"));
    // A desktop search shows what is ready at once; a slower answer is dropped.
    const QCommandLineOption budget(QStringLiteral("budget-ms"),
                                    QStringLiteral("Drop a question not answered within this many milliseconds."),
                                    QStringLiteral("ms"), QStringLiteral("250"));
    parser.addOptions({idle, budget});
    parser.process(app);

    // A formula library that never answers would keep the engine busy and
    // every later search unanswered: as on the command line, the process
    // ends after the limit, and the bus starts a fresh one on the next search.
    tanikon::SetLibraryCallWatch(tanikon::cli::LibraryTimeLimit());

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "tanikon-search-provider: no session bus: %s\n",
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    RegisterKRunnerTypes();
    qDBusRegisterMetaType<QList<QVariantMap>>();  // the shell's result metas, aa{sv}
    SearchService service(std::chrono::milliseconds(Milliseconds(parser, budget, 250)),
                          std::chrono::milliseconds(Milliseconds(parser, idle, 60000)));
    QObject gnome, krunner;
    new GnomeSearchProvider(&gnome, service);
    new KRunner(&krunner, service);
    if (!bus.registerObject(QString::fromLatin1(kGnomePath), &gnome, QDBusConnection::ExportAdaptors) ||
        !bus.registerObject(QString::fromLatin1(kKRunnerPath), &krunner, QDBusConnection::ExportAdaptors)) {
        std::fprintf(stderr, "tanikon-search-provider: cannot export the search objects\n");
        return 1;
    }
    // The name last: the bus hands callers over only once all is ready.
    if (!bus.registerService(QString::fromLatin1(kBusName))) {
        std::fprintf(stderr, "tanikon-search-provider: %s: %s\n", kBusName, qPrintable(bus.lastError().message()));
        return 1;
    }
    return app.exec();
}
