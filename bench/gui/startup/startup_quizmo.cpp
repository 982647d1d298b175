// Starts Quizmo's main window exactly as the program does (the same steps as
// main.cpp, in the same order), and reports when it is first shown.
#include "core/teststate.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/mainwindow/startup.h"
#include "support/startup_probe.h"

int main(int argc, char *argv[])
{
    Startup::answerHelpAndVersion(argc, argv);
    Startup::FontWarmUp fonts;
    QApplication app(argc, argv);
    Startup::setUpApplication();
    const QString test = Startup::testToOpen(QApplication::arguments());

    TestState state;
    fonts.wait();
    MainWindow form(state);
    Startup::setIconOnceShown(form);
    StartupProbe::Watcher watcher(&form);
    form.show();
    if (!test.isEmpty())
        Startup::openTest(form, test);
    return app.exec();
}
