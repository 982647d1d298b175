#include "mainwindow/form1.h"
#include "state/teststate.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quizmo"));

    TestState state; // the one test state, for the program's life
    Form1 form(state);
    form.show(); // maximised: the window sets that itself
    return app.exec();
}
