// The yardstick of the start-up benchmark: a minimal Qt window (a main
// window with tabs and a few widgets), measured the same way as the program.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/main_window/startup_probe.hpp"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("reference"));
    window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Exit"));
    auto* tabs = new QTabWidget;
    for (const char* name : {"One", "Two", "Three"}) {
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(new QLineEdit);
        auto* list = new QComboBox;
        list->addItems({QStringLiteral("a"), QStringLiteral("b")});
        layout->addWidget(list);
        layout->addWidget(new QPushButton(QString::fromLatin1(name)));
        tabs->addTab(page, QString::fromLatin1(name));
    }
    window.setCentralWidget(tabs);
    window.resize(480, 360);
    window.show();
    tanikon::ui::InstallStartupProbe(window);
    return app.exec();
}
