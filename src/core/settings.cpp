/*
 * Each call builds a fresh QSettings object, so no setting is held in memory here between calls.
 * Reads go through value(), which asks isLocked() which source counts: the school's file alone for
 * a locked key, otherwise the user's file with the school's behind it. If that yields nothing,
 * defaultValue() answers. setValue() makes the same lock check before it writes.
 */
#include "core/settings.h"

#include <QSettings>

namespace Settings {

namespace {

// The user's file, read over the school's.
QSettings user()
{
    return QSettings(QStringLiteral("Quizmo"), QStringLiteral("Quizmo"));
}

// The school's file alone.
QSettings school()
{
    return QSettings(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("Quizmo"),
                     QStringLiteral("Quizmo"));
}

// A list written by hand, "a, b" or "a,b", reads as a list; one key alone
// reads as a text.
QStringList listOf(const QVariant &value)
{
    // With nothing stored the text is empty and splits into an empty list, so a missing "locked"
    // entry locks no key.
    QStringList list = value.typeId() == QMetaType::QStringList
        ? value.toStringList()
        : value.toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString &item : list)
        item = item.trimmed();
    return list;
}

} // namespace

QString folderKey(const QString &kind)
{
    return QStringLiteral("folders/") + kind;
}

QString geometryKey(const QString &window)
{
    return window + QStringLiteral("/geometry");
}

QVariant defaultValue(QAnyStringView key)
{
    const QString name = key.toString();
    const auto is = [&name](const char *known) {
        return name == QLatin1String(known);
    };
    if (is(AskPupil) || is(SendToServer) || is(PupilDesk))
        return false;
    if (is(Language))
        return QStringLiteral("system");
    if (is(RecentTests))
        return QStringList();
    if (is(Server) || is(LastPupil) || is(Room) || is(HandOutRoom))
        return QString();
    return {};
}

bool isLocked(QAnyStringView key)
{
    return listOf(school().value(QLatin1String(Locked))).contains(key.toString());
}

QVariant value(QAnyStringView key)
{
    // A locked key to which the school's file gives no value falls to the default, even if the
    // user's file has one.
    const QVariant stored = isLocked(key) ? school().value(key) : user().value(key);
    return stored.isValid() ? stored : defaultValue(key);
}

bool setValue(QAnyStringView key, const QVariant &value)
{
    if (isLocked(key))
        return false;
    user().setValue(key, value);
    return true;
}

void remove(QAnyStringView key)
{
    user().remove(key);
}

QString schoolFile()
{
    return school().fileName();
}

bool pupilDesk()
{
    return value(PupilDesk).toBool();
}

} // namespace Settings
