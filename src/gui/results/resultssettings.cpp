#include "gui/results/resultssettings.h"

#include <QSettings>

#include <pwd.h>
#include <unistd.h>

namespace {

// The program's settings file, Quizmo/Quizmo.conf, as the other windows use.
QSettings settings()
{
    return QSettings(QStringLiteral("Quizmo"), QStringLiteral("Quizmo"));
}

const QString AskPupilKey = QStringLiteral("results/askPupil");
const QString SendKey = QStringLiteral("results/sendToServer");
const QString ServerKey = QStringLiteral("results/server");
const QString LastPupilKey = QStringLiteral("results/lastPupil");

QString sessionPupil;

} // namespace

ResultsSettings ResultsSettings::load()
{
    const QSettings stored = settings();
    ResultsSettings loaded;
    loaded.askPupil = stored.value(AskPupilKey, false).toBool();
    loaded.sendToServer = stored.value(SendKey, false).toBool();
    loaded.server = stored.value(ServerKey).toString();
    return loaded;
}

void ResultsSettings::save() const
{
    QSettings stored = settings();
    stored.setValue(AskPupilKey, askPupil);
    stored.setValue(SendKey, sendToServer);
    stored.setValue(ServerKey, server);
}

QString ResultsSettings::serverFromEnvironment()
{
    return qEnvironmentVariable("QUIZMO_RESULTS_SERVER").trimmed();
}

QString ResultsSettings::effectiveServer() const
{
    const QString environment = serverFromEnvironment();
    if (!environment.isEmpty())
        return environment;
    return sendToServer ? server.trimmed() : QString();
}

QString ResultsSettings::lastTypedPupil()
{
    return settings().value(LastPupilKey).toString();
}

void ResultsSettings::setLastTypedPupil(const QString &name)
{
    settings().setValue(LastPupilKey, name);
}

namespace Pupil {

QString accountName()
{
    const passwd *account = getpwuid(getuid());
    if (!account)
        return qEnvironmentVariable("USER");
    const QString gecos = QString::fromLocal8Bit(account->pw_gecos ? account->pw_gecos : "");
    const QString fullName = gecos.section(QLatin1Char(','), 0, 0).trimmed();
    return fullName.isEmpty() ? QString::fromLocal8Bit(account->pw_name) : fullName;
}

void setForSession(const QString &name)
{
    sessionPupil = name.trimmed();
}

QString forSession()
{
    return sessionPupil;
}

} // namespace Pupil
