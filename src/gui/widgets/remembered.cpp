#include "gui/widgets/remembered.h"

#include "gui/widgets/screenfit.h"

#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace Remembered {

namespace {
QSettings settings()
{
    return QSettings(QStringLiteral("Quizmo"), QStringLiteral("Quizmo"));
}

const QString RecentKey = QStringLiteral("recentTests");
} // namespace

QString folderFor(const QString &kind)
{
    const QString folder = settings().value(QStringLiteral("folders/") + kind).toString();
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    return QDir::currentPath();
}

void rememberFolder(const QString &kind, const QString &filePath)
{
    settings().setValue(QStringLiteral("folders/") + kind, QFileInfo(filePath).absolutePath());
}

QStringList recentTests()
{
    return settings().value(RecentKey).toStringList();
}

void addRecentTest(const QString &filePath)
{
    const QString path = QFileInfo(filePath).absoluteFilePath();
    QStringList list = recentTests();
    list.removeAll(path);
    list.prepend(path);
    while (list.size() > MaxRecentTests)
        list.removeLast();
    settings().setValue(RecentKey, list);
}

void removeRecentTest(const QString &filePath)
{
    QStringList list = recentTests();
    list.removeAll(filePath);
    settings().setValue(RecentKey, list);
}

void clearRecentTests()
{
    settings().remove(RecentKey);
}

void restoreGeometry(QWidget *window, const QString &key, const QSize &size)
{
    const QByteArray saved = settings().value(key + QStringLiteral("/geometry")).toByteArray();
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
    const QSize most = screen ? screen->availableSize() * 0.8 : QSize(800, 600);
    restoreGeometry(preview, key, most.expandedTo(preview->sizeHint()));
}

void saveGeometry(const QWidget *window, const QString &key)
{
    settings().setValue(key + QStringLiteral("/geometry"), window->saveGeometry());
}

} // namespace Remembered
