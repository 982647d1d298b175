#include "mainwindow/mainwindow.h"
#include "state/teststate.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quizmo"));
    QApplication::setDesktopFileName(QStringLiteral("quizmo"));
    QIcon icon;
    for (int size : { 32, 64, 128 })
        icon.addFile(QStringLiteral(":/icon/quizmo-%1.png").arg(size));
    QApplication::setWindowIcon(icon);

    TestState state; // the one test state, for the program's life
    MainWindow form(state);
    form.show(); // maximised: the window sets that itself
    return app.exec();
}
