#pragma once

#include <QAnyStringView>
#include <QString>
#include <QStringList>
#include <QVariant>

// Every setting Quizmo keeps, named once here with the value that stands
// while none is set. Settings live in two files, both Qt's
// (QSettings, organisation and program "Quizmo"):
// - the user's own, $XDG_CONFIG_HOME/Quizmo/Quizmo.conf
//   (~/.config/Quizmo/Quizmo.conf), written by Quizmo;
// - the school's, Quizmo/Quizmo.conf in a folder of $XDG_CONFIG_DIRS
//   (/etc/xdg/Quizmo/Quizmo.conf when it is not set), written by the
//   school's IT person, never by Quizmo.
// A setting is read from the user's file, else the school's, else its
// default. A key the school's file names in its list "locked" (for example
// `locked=results/server, pupilDesk`) is the school's whatever the user's
// file says, and Quizmo writes no value of the user's for it.
namespace Settings {

// --- the keys ---
// The language Quizmo speaks: "system" or a code of Language::codes().
inline constexpr char Language[] = "language";
// Run Test asks "Your name:" first.
inline constexpr char AskPupil[] = "results/askPupil";
// Each run is also sent to the school's PostgreSQL server ...
inline constexpr char SendToServer[] = "results/sendToServer";
// ... this one, a libpq connection string; kept while sending is off.
inline constexpr char Server[] = "results/server";
// The name last typed into "Your name:".
inline constexpr char LastPupil[] = "results/lastPupil";
// This desk's class or room.
inline constexpr char Room[] = "room";
// The class or room a test was last handed out to.
inline constexpr char HandOutRoom[] = "lessons/handOutRoom";
// A pupil's desk: only what a pupil needs to take tests is offered.
inline constexpr char PupilDesk[] = "pupilDesk";
// The tests last opened or saved, most recent first.
inline constexpr char RecentTests[] = "recentTests";
// In the school's file only: the keys the school fixes for every user.
inline constexpr char Locked[] = "locked";
// The folder last used for a kind of file ("test", "import", ...).
QString folderKey(const QString &kind);
// The size and place a window was last closed with.
QString geometryKey(const QString &window);

// The value of `key` as the program is to use it: the school's when locked,
// else the user's, else the school's, else defaultValue(key).
QVariant value(QAnyStringView key);
// What stands for `key` while no file sets it: false for the yes-or-no
// settings, "system" for the language, an empty value for the rest.
QVariant defaultValue(QAnyStringView key);
// Keeps `value` as the user's own setting; false, with nothing written,
// when the school has locked the key.
bool setValue(QAnyStringView key, const QVariant &value);
// Forgets the user's own setting (the school's or the default stands again).
void remove(QAnyStringView key);

// Whether the school's file locks `key`.
bool isLocked(QAnyStringView key);
// The path of the school's file Quizmo reads first (it need not exist).
QString schoolFile();

// The desk is a pupil's (PupilDesk).
bool pupilDesk();

} // namespace Settings
