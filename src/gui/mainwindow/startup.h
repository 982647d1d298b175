#pragma once

#include <QString>
#include <QStringList>

#include <thread>

class MainWindow;
class QWidget;

// What the program does between its start and its window on screen. main()
// and the start-up benchmark both go through these steps, in this order.
namespace Startup {

// The whole program: the steps below in their order, then the window's
// event loop until File > Exit. Returns the program's exit code.
int run(int argc, char **argv);

// Answers --help and --version on standard output and ends the program
// there; any other command line is left for testToOpen. It runs before the
// application object exists, so that these two answers need no display.
void answerHelpAndVersion(int argc, char **argv);

// Reads the system's font set-up (fontconfig) on a second thread while the
// application connects to the display: the window's first texts need it, and
// it is the largest single step of start-up. Without fontconfig it does
// nothing. Wait for it before the first window is made, so that Qt does not
// start the same reading again meanwhile.
class FontWarmUp
{
public:
    FontWarmUp();
    ~FontWarmUp() { wait(); }
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    void wait();

private:
    std::thread m_thread;
    bool m_limitedPools = false; // the memory pools are limited to one meanwhile
};

// Installs the language of the setting "language" (Tools > Settings...), or
// the desktop's when it says "system" or is not set: Quizmo's translations
// and Qt's own (Language::installChosen). English, and any language Quizmo
// does not speak, leaves every text as written. Returns the language's code.
QString installLanguage();

// The application's name, version, desktop entry, language and style.
void setUpApplication();

// Gives the application its icon once `window` has painted its first frame:
// decoding the pictures and sending them to the display need not hold up
// the first sight of the window.
void setIconOnceShown(QWidget &window);

// The test file named on the command line (the application has taken its
// own options out of `arguments`), or "" for none. --pupil NAME names the
// session's pupil. A command line that is
// not understood ends the program with a message on standard error.
QString testToOpen(const QStringList &arguments);

// Ends the program on SIGTERM and SIGHUP as a logout expects, having kept
// unsaved work in the recovery file and stored a run under way as stopped
// first (MainWindow::sessionEnding).
void endOnSignals(MainWindow &form);

// Opens the test at `path` in `form`, which is already shown: the file's
// folder becomes the current directory, so that Load Test and Save As work
// there, and the file is read as Load Test reads it. A file that cannot be
// read is reported over the window, which stays as it started.
void openTest(MainWindow &form, const QString &path);

} // namespace Startup
