// What any window with words costs at start-up: a main window of Quizmo's
// size that shows nothing but Quizmo's menu bar and caption. Drawing text
// brings in the font set-up, the fonts and the text shaping that an empty
// window never needs; this shows how much of Quizmo's start-up that is.
#include "support/startup_probe.h"

#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quizmo - New Test"));
    QMenuBar *bar = window.menuBar();
    bar->addMenu(QStringLiteral("&File"));
    bar->addMenu(QStringLiteral("&New Question"));
    bar->addAction(QStringLiteral("&Run Test"));
    window.resize(StartupProbe::WindowSize);
    StartupProbe::Watcher watcher(&window);
    window.showMaximized();
    return app.exec();
}
