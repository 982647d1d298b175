// Compiled into every test program (see tests/CMakeLists.txt). Before main()
// runs, the program is given data and configuration folders of its own,
// empty, in a temporary folder that goes when the program ends: no test
// reads or writes the user's results history (~/.local/share/Quizmo) or
// settings (~/.config/Quizmo), whether CTest runs it or someone runs it by
// hand, and no test sees what another one left there. The school's settings
// folder is an empty one of its own too, so that a desk's
// /etc/xdg/Quizmo/Quizmo.conf counts in no test; a test of the school's
// settings writes its file there (Settings::schoolFile()). The programs a test
// starts inherit them. A test that wants a folder of its own per case sets
// XDG_DATA_HOME itself, later.
// Every test program speaks English, whatever the desktop's language: the
// application object, once made, installs English as the program does for
// an English desktop (only the plural forms of its counts), so that the
// tests see each text exactly as written. A test of another language
// installs that language itself (Language::install).
#include "core/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

struct PrivateHome
{
    QTemporaryDir folder { QDir::tempPath() + QStringLiteral("/quizmo-test-XXXXXX") };

    PrivateHome()
    {
        if (!folder.isValid()) {
            std::fprintf(stderr, "no temporary folder for the test's data: %s\n",
                         qPrintable(folder.errorString()));
            std::exit(EXIT_FAILURE);
        }
        qputenv("XDG_DATA_HOME", QFile::encodeName(folder.filePath(QStringLiteral("data"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath(QStringLiteral("config"))));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(folder.filePath(QStringLiteral("school"))));
    }
};

const PrivateHome privateHome;

void speakEnglish()
{
    Language::install(QStringLiteral("en"));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(speakEnglish)
