#include "mainwindow/mainwindow.h"
#include "mainwindow/startup.h"
#include "state/teststate.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    Startup::answerHelpAndVersion(argc, argv);
    Startup::FontWarmUp fonts;
    QApplication app(argc, argv);
    Startup::setUpApplication();
    const QString test = Startup::testToOpen(QApplication::arguments());

    TestState state; // the one test state, for the program's life
    fonts.wait();
    MainWindow form(state);
    Startup::setIconOnceShown(form);
    form.show(); // maximised: the window sets that itself
    if (!test.isEmpty())
        Startup::openTest(form, test);
    return app.exec();
}
