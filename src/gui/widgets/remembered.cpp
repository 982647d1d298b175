/*
 * Passes everything straight to and from the settings, keeping no copy here. Folders and
 * geometries each have a key of their own, while the recent tests are one list that is read,
 * changed and written back whole. A stored folder or geometry is checked on reading, since the
 * disk or the screen may have changed meanwhile.
 */
#include "gui/widgets/remembered.h"

#include "core/settings.h"

#include "gui/widgets/screenfit.h"

#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QWidget>

namespace Remembered {

QString folderFor(const QString &kind)
{
    const QString folder = Settings::value(Settings::folderKey(kind)).toString();
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    return QDir::currentPath();
}

void rememberFolder(const QString &kind, const QString &filePath)
{
    Settings::setValue(Settings::folderKey(kind), QFileInfo(filePath).absolutePath());
}

QStringList recentTests()
{
    return Settings::value(Settings::RecentTests).toStringList();
}

void addRecentTest(const QString &filePath)
{
    const QString path = QFileInfo(filePath).absoluteFilePath();
    QStringList list = recentTests();
    // Removed before it is put first, so a path is listed once: adding C to A, B, C gives C, A, B.
    list.removeAll(path);
    list.prepend(path);
    while (list.size() > MaxRecentTests)
        list.removeLast();
    Settings::setValue(Settings::RecentTests, list);
}

void removeRecentTest(const QString &filePath)
{
    QStringList list = recentTests();
    // Matches the text as stored, so pass the absolute path.
    list.removeAll(filePath);
    Settings::setValue(Settings::RecentTests, list);
}

void clearRecentTests()
{
    Settings::remove(Settings::RecentTests);
}

void restoreGeometry(QWidget *window, const QString &key, const QSize &size)
{
    const QByteArray saved = Settings::value(Settings::geometryKey(key)).toByteArray();
    if (saved.isEmpty() || !window->restoreGeometry(saved)) {
        ScreenFit::resizeWithin(window, size);
        return;
    }
    // Saved on another screen, or a larger one: fitted to this one.
    ScreenFit::resizeWithin(window, window->size());
}

void restorePreviewGeometry(QWidget *preview, const QString &key)
{
    QScreen *screen
        = preview->parentWidget() ? preview->parentWidget()->screen() : preview->screen();
    // The larger of each dimension wins: 1000 x 800 available gives 800 x 640, and a hint of 900 x
    // 500 makes it 900 x 640.
    const QSize most = screen ? screen->availableSize() * 0.8 : QSize(800, 600);
    restoreGeometry(preview, key, most.expandedTo(preview->sizeHint()));
}

void saveGeometry(const QWidget *window, const QString &key)
{
    Settings::setValue(Settings::geometryKey(key), window->saveGeometry());
}

} // namespace Remembered
