#pragma once

#include <QString>

// Who takes the tests, where their results go and which class or room the
// desk is in, as Tools > Settings... sets them (kept in the settings,
// core/settings.h).
struct ResultsSettings
{
    // Run Test asks "Your name:" first.
    bool askPupil = false;
    // Each run is also sent to the school's PostgreSQL server.
    bool sendToServer = false;
    // That server, as a libpq connection string (keywords or a URI); kept
    // while sending is off, so that it need not be typed again.
    QString server;
    // This desk's class or room, whose lessons it is offered.
    QString room;

    static ResultsSettings load();
    void save() const;

    // QUIZMO_RESULTS_SERVER, which stands in for the setting when set.
    static QString serverFromEnvironment();
    // The server runs go to: the environment's, else the setting's when
    // sending is on; "" for none.
    QString effectiveServer() const;

    // QUIZMO_ROOM, which stands in for the room when set.
    static QString roomFromEnvironment();
    // The desk's class or room: the environment's, else the setting's; ""
    // for none.
    QString effectiveRoom() const;

    // The name the pupil last typed into "Your name:".
    static QString lastTypedPupil();
    static void setLastTypedPupil(const QString &name);
};

// The pupil whose runs are stored: named with --pupil for the session, else
// the logged-in account's full name.
namespace Pupil {

// The account's full name (the first part of its GECOS field), else its
// login name.
QString accountName();
// --pupil NAME; "" for none.
void setForSession(const QString &name);
QString forSession();

} // namespace Pupil
