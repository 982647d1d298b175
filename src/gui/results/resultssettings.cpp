/*
 * Loads and stores the results settings through Settings, and works out which server and room are
 * in force: an environment variable that holds more than blanks wins over the stored field. The
 * fields carry the stored values alone, so saving a loaded object does not write the environment's
 * values into the settings. The session's pupil is kept in a variable of this file and lasts as
 * long as the process.
 */
#include "gui/results/resultssettings.h"

#include "core/settings.h"

#include <pwd.h>
#include <unistd.h>

namespace {

QString sessionPupil;

} // namespace

ResultsSettings ResultsSettings::load()
{
    ResultsSettings loaded;
    loaded.askPupil = Settings::value(Settings::AskPupil).toBool();
    loaded.sendToServer = Settings::value(Settings::SendToServer).toBool();
    loaded.server = Settings::value(Settings::Server).toString();
    loaded.room = Settings::value(Settings::Room).toString();
    return loaded;
}

void ResultsSettings::save() const
{
    // What the school has locked stays the school's.
    Settings::setValue(Settings::AskPupil, askPupil);
    Settings::setValue(Settings::SendToServer, sendToServer);
    Settings::setValue(Settings::Server, server);
    Settings::setValue(Settings::Room, room);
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
    // The switch governs the stored server alone: one named in the environment is returned above
    // even while sendToServer is false.
    return sendToServer ? server.trimmed() : QString();
}

QString ResultsSettings::roomFromEnvironment()
{
    return qEnvironmentVariable("QUIZMO_ROOM").trimmed();
}

QString ResultsSettings::effectiveRoom() const
{
    const QString environment = roomFromEnvironment();
    return environment.isEmpty() ? room.trimmed() : environment;
}

QString ResultsSettings::lastTypedPupil()
{
    return Settings::value(Settings::LastPupil).toString();
}

void ResultsSettings::setLastTypedPupil(const QString &name)
{
    Settings::setValue(Settings::LastPupil, name);
}

namespace Pupil {

QString accountName()
{
    const passwd *account = getpwuid(getuid());
    // getpwuid() gives null when the user id has no account entry or the lookup fails.
    if (!account)
        return qEnvironmentVariable("USER");
    const QString gecos = QString::fromLocal8Bit(account->pw_gecos ? account->pw_gecos : "");
    // The fields of GECOS are parted by commas: "Ann Lee,Room 4,," gives "Ann Lee", and ",,,"
    // gives "", which falls back to the login name.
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
