#pragma once

#include <QString>
#include <QStringList>

class QSize;
class QWidget;

// What the program remembers between its runs, in its settings file
// (Quizmo/Quizmo.conf in the user's configuration folder): the folder last
// used for each kind of file, the tests opened or saved last, and the sizes
// of the windows new to the program.
namespace Remembered {

// The folder last used for `kind` of file ("test", "import", "export",
// "csv"...), or the current folder when none is remembered or it is gone.
QString folderFor(const QString &kind);
// Remembers the folder of `filePath` for `kind`.
void rememberFolder(const QString &kind, const QString &filePath);

// The tests last opened or saved, most recent first, as absolute paths.
QStringList recentTests();
// Puts `filePath` first in the list, which keeps eight at the most.
void addRecentTest(const QString &filePath);
void removeRecentTest(const QString &filePath);
void clearRecentTests();
constexpr int MaxRecentTests = 8;

// Gives `window` the geometry it was last closed with under `key`, else
// `size`; either way fitted into the screen's available area.
void restoreGeometry(QWidget *window, const QString &key, const QSize &size);
void saveGeometry(const QWidget *window, const QString &key);
// The same for a print preview: first shown over most of the screen and at
// least as wide as its toolbar, so that Print is never hidden behind the
// toolbar's overflow button.
void restorePreviewGeometry(QWidget *preview, const QString &key);

} // namespace Remembered
