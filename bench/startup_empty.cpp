// The yardstick for start-up: an empty main window, built and shown the same way.
#include "startup_probe.h"

#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    StartupProbe::Watcher watcher(&window);
    window.showMaximized();
    return app.exec();
}
