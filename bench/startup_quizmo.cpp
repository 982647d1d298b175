// Starts Quizmo's main window exactly as the program does, and reports when
// it is first shown.
#include "mainwindow/mainwindow.h"
#include "startup_probe.h"
#include "state/teststate.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quizmo"));
    TestState state;
    MainWindow form(state);
    StartupProbe::Watcher watcher(&form);
    form.showMaximized();
    return app.exec();
}
