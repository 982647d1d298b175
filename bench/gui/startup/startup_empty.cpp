// The yardstick for start-up: an empty main window of Quizmo's size, built
// and shown the same way.
#include "support/startup_probe.h"

#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(StartupProbe::WindowSize);
    StartupProbe::Watcher watcher(&window);
    window.showMaximized();
    return app.exec();
}
