/*
 * Stores a finished run in the desk's results history, keeps a copy of it as the last run, and
 * hands waiting runs to a sender when a server is set. runEnded or lessonEnded builds a StoredRun,
 * stores it and leaves any trouble in m_setAside and m_notStored; reportStoring, called later,
 * shows that trouble and then calls sendWaiting. The sender's finished signal brings its error
 * back into m_sendError and m_notPermitted, from which sendingStatus composes the text that
 * showSending gives to the Results window and the Settings dialog.
 */
#include "gui/results/resultscommands.h"

#include "core/settings.h"
#include "core/teststate.h"
#include "core/transcript.h"
#include "formats/tstformat.h"
#include "gui/dialogs/settingsdialog.h"
#include "gui/results/resultswindow.h"
#include "gui/widgets/messages.h"
#include "results/resultssender.h"
#include "results/resultsstore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QLocale>
#include <QTimer>
#include <QWidget>

#include <utility>

ResultsCommands::ResultsCommands(QWidget *window)
    : m_window(window), m_settings(ResultsSettings::load())
{
    // A name given for the session wins over the account's name; askPupil may replace either one
    // later.
    m_pupil = Pupil::forSession();
    if (m_pupil.isEmpty())
        m_pupil = Pupil::accountName();
    // Runs left unsent when Quizmo last ended go once the window is up.
    if (!m_settings.effectiveServer().isEmpty())
        QTimer::singleShot(0, m_window, [this] { sendWaiting(); });
}

ResultsCommands::~ResultsCommands() = default;

// Made once and kept until this object goes, so the reference may be held on to, as the Results
// window does.
ResultsStore &ResultsCommands::store()
{
    if (!m_store)
        m_store = std::make_unique<ResultsStore>();
    return *m_store;
}

// SHA-1 over the file path (empty for a test without a file), Possible and the items 1 to LastItem
// in order. Editing, adding, removing or moving an item therefore gives another value, and so does
// saving under another path.
QByteArray ResultsCommands::fingerprintOf(const TestState &state)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    auto add = [&hash](const QString &text) {
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(text.constData()),
                                    text.size() * qsizetype(sizeof(QChar))));
        // The zero byte ends each text, so that the items "ab", "c" and "a", "bc" do not hash
        // alike. The length is given because "\0" read as a C string would be empty.
        hash.addData(QByteArrayView("\0", 1));
    };
    add(state.HasFile ? state.FilePath : QString());
    add(QString::number(state.Possible));
    // Slots count from 1; the range check stops the loop at the list's end should LastItem lie
    // beyond it.
    for (int slot = 1; slot <= state.LastItem && ItemList::inRange(slot); ++slot)
        add(state.Items[slot]);
    return hash.result();
}

// Hashes the test anew at each call that finds a last run. The pointer belongs to this object and
// goes bad with the next runEnded, lessonEnded or forgetLastRun, so it is not to be kept across
// them.
const Transcript *ResultsCommands::lastRun(const TestState &state) const
{
    if (m_lastRun && fingerprintOf(state) == m_lastRunTest)
        return m_lastRun.get();
    return nullptr;
}

// Clearing the UUID and the lesson flag along with the run makes lessonVerdictCame ignore a
// verdict that arrives afterwards. Messages still held for reportStoring are left alone.
void ResultsCommands::forgetLastRun()
{
    m_lastRun.reset();
    m_lastRunTest.clear();
    m_lastRunLesson = false;
    m_lastRunUuid.clear();
    emit lastRunChanged();
}

void ResultsCommands::reportSetAside(const QString &setAsideAs, bool aloud)
{
    if (setAsideAs.isEmpty())
        return;
    const QString text
        = tr("The results history \"%1\" was damaged. It has been kept as "
             "\"%2\", and a new history was started.")
              .arg(QDir::toNativeSeparators(store().path()), QDir::toNativeSeparators(setAsideAs));
    if (aloud)
        Messages::inform(m_window, QStringLiteral("historySetAside"), tr("Results History"), text);
    else
        qWarning("%s", qUtf8Printable(text));
}

// An empty transcript also drops the run before it, so Review and Retry do not offer an older run
// after an empty one.
void ResultsCommands::runEnded(const Transcript &transcript, const TestState &state, bool retry)
{
    if (transcript.entries.isEmpty()) {
        forgetLastRun();
        return;
    }
    // A copy of its own, so the caller's transcript may go once this returns.
    m_lastRun = std::make_unique<Transcript>(transcript);
    m_lastRunTest = fingerprintOf(state);
    m_lastRunLesson = false;

    const QString title
        = state.HasFile ? TstFormat::titleOf(state.FilePath) : QStringLiteral("New Test");
    const QString file = state.HasFile ? QFileInfo(state.FilePath).absoluteFilePath() : QString();
    StoredRun run = StoredRun::fromTranscript(transcript, title, file,
                                              QDateTime::currentDateTimeUtc(), retry);
    run.pupil = m_pupil;
    run.testFingerprint = testFingerprint(state);
    m_lastRunPupil = m_pupil;
    m_lastRunUuid = run.uuid;
    // Marked not yet sent in the same transaction, when a server is set
    // whose login may store runs: sending comes after the summary
    // (reportStoring).
    const QString server = m_settings.effectiveServer();
    // The sender knows whether the login may store runs; before there is a sender, nothing is
    // known against it and the run is queued.
    const bool toSend = !server.isEmpty() && (!m_sender || m_sender->mayQueue(server));
    const ResultsStore::Outcome outcome = store().store(run, toSend);
    m_setAside = outcome.setAsideAs;
    // Only the first failure is kept for reporting; a later one leaves this empty, so the pupil is
    // not told again after each run.
    m_notStored = !outcome.stored && outcome.firstFailure ? outcome.error : QString();
    emit lastRunChanged();
}

// Unlike runEnded, the title and pupil come from the caller and m_pupil is not touched; no file is
// stored with the run, and the lesson's id goes in instead.
QString ResultsCommands::lessonEnded(const Transcript &transcript, const TestState &state,
                                     const QString &title, const QString &pupil, qint64 lessonId)
{
    if (transcript.entries.isEmpty()) {
        forgetLastRun();
        return {};
    }
    m_lastRun = std::make_unique<Transcript>(transcript);
    m_lastRunTest = fingerprintOf(state);
    m_lastRunLesson = true;
    StoredRun run
        = StoredRun::fromTranscript(transcript, title, QString(), QDateTime::currentDateTimeUtc());
    run.pupil = pupil;
    run.lessonId = lessonId;
    m_lastRunPupil = pupil;
    m_lastRunUuid = run.uuid;
    // Never queued for the server: it marked every answer and has them all.
    const ResultsStore::Outcome outcome = store().store(run, false);
    m_setAside = outcome.setAsideAs;
    m_notStored = !outcome.stored && outcome.firstFailure ? outcome.error : QString();
    emit lastRunChanged();
    return run.uuid;
}

// The UUID must match because a verdict can come after another run has taken the last run's place.
// The entry is changed in place, so a pointer got from lastRun shows the new verdict too.
void ResultsCommands::lessonVerdictCame(const QString &uuid, int index, const Verdict &verdict)
{
    if (!lastRunIsLesson() || uuid != m_lastRunUuid || index < 0
        || index >= m_lastRun->entries.size())
        return;
    TranscriptEntry &entry = m_lastRun->entries[index];
    entry.verdict = verdict;
    // The score is summed afresh, not added to, so a second verdict for the same answer does not
    // count twice: gains of 2, 0, 1 whose middle one becomes 2 give 5, however often it comes.
    int score = 0;
    for (const TranscriptEntry &each : std::as_const(m_lastRun->entries))
        score += each.verdict.gained;
    m_lastRun->score = qint16(score);
}

void ResultsCommands::reportStoring(bool aloud)
{
    // Taking the texts out as they are read means a second call does not repeat them.
    const QString setAside = std::exchange(m_setAside, QString());
    const QString notStored = std::exchange(m_notStored, QString());
    reportSetAside(setAside, aloud);
    if (!notStored.isEmpty()) {
        const QString text
            = tr("Quizmo could not store this run in the results history \"%1\".\n\n%2\n\n"
                 "The run is kept in memory and goes into the history with the next run that "
                 "ends once the history can be written; runs not stored by the time Quizmo is "
                 "closed are lost.")
                  .arg(QDir::toNativeSeparators(store().path()), notStored);
        if (aloud)
            Messages::warn(m_window, QStringLiteral("historyNotStored"), tr("Results History"),
                           text);
        else
            qWarning("%s", qUtf8Printable(text));
    }
    // A lesson's run is on the server already: what this login may not
    // store waits for the next practice run, which it is about.
    if (!m_notPermitted.isEmpty() && !lastRunIsLesson()
        && !std::exchange(m_toldNotPermitted, true)) {
        Messages::inform(m_window, QStringLiteral("serverNotPermitted"), tr("Results"),
                         m_notPermitted);
    }
    // Sending comes last, after the boxes above are closed, and does nothing when no server is
    // set.
    sendWaiting();
}

// A blank name accepted with OK lets the run start under the name already in m_pupil; only Cancel
// stops it.
bool ResultsCommands::askPupil()
{
    if (!m_settings.askPupil)
        return true;
    const QString last = ResultsSettings::lastTypedPupil();
    bool ok = false;
    const QString name
        = QInputDialog::getText(m_window, tr("Run Test"), tr("Your name:"), QLineEdit::Normal,
                                last.isEmpty() ? m_pupil : last, &ok)
              .trimmed();
    if (!ok)
        return false;
    ResultsSettings::setLastTypedPupil(name);
    if (!name.isEmpty())
        m_pupil = name;
    return true;
}

void ResultsCommands::setSettings(const ResultsSettings &settings)
{
    m_settings = settings;
    m_settings.save();
    sendWaiting();
}

// The sender is made once, at the first call with a server set, and gets the server anew each
// time, so a changed setting needs no new sender.
void ResultsCommands::sendWaiting()
{
    const QString server = m_settings.effectiveServer();
    if (server.isEmpty())
        return;
    if (!m_sender) {
        m_sender = std::make_unique<ResultsSender>(store().path());
        // The handler replaces both texts at every report, so a try without an error clears what
        // an earlier one left. A refusal of permission fills both with the same text, which
        // sendingStatus has to allow for.
        QObject::connect(m_sender.get(), &ResultsSender::finished, m_sender.get(),
                         [this](const ResultsSender::Report &report) {
                             m_sendError = report.error;
                             m_notPermitted = report.notPermitted ? report.error : QString();
                             showSending();
                         });
    }
    m_sender->sendWaiting(server);
}

bool ResultsCommands::sending() const
{
    return m_sender && m_sender->busy();
}

// Both pointers are QPointers and turn null when their window is destroyed, so a report may come
// after either has closed.
void ResultsCommands::showSending()
{
    if (m_resultsWindow)
        m_resultsWindow->setSendingStatus(sendingStatus(), canSendNow(), hasRefusedRuns());
    if (m_settingsDialog)
        m_settingsDialog->setSendingStatus(sendingStatus(), canSendNow(), hasRefusedRuns());
}

void ResultsCommands::keepRefusedOnDesk()
{
    QString error;
    if (!store().keepOnDeskOnly(false, &error)) {
        Messages::warn(m_window, QStringLiteral("historyNotWritten"), tr("Results History"),
                       tr("Quizmo could not write to the results history \"%1\".\n\n%2")
                           .arg(QDir::toNativeSeparators(store().path()), error));
    }
    // Shown anew after a failure too, since the runs are then still counted as refused.
    showSending();
}

// The dialog is the context of both connections, so they end with it. The last call fills in the
// status at once, without waiting for a report.
void ResultsCommands::attach(SettingsDialog &dialog)
{
    m_settingsDialog = &dialog;
    QObject::connect(&dialog, &SettingsDialog::sendNowClicked, &dialog, [this] { sendWaiting(); });
    QObject::connect(&dialog, &SettingsDialog::keepOnDeskClicked, &dialog,
                     [this] { keepRefusedOnDesk(); });
    showSending();
}

// A history that cannot be read gives a negative count, which counts as nothing to send.
bool ResultsCommands::canSendNow()
{
    return !m_settings.effectiveServer().isEmpty() && store().unsentCount() > 0;
}

bool ResultsCommands::hasRefusedRuns()
{
    qsizetype refused = 0;
    store().unsentCount(nullptr, &refused);
    return refused > 0;
}

// Builds the text in order: the missing permission or else the count, then why the runs still
// wait, then the refused runs. With 3 waiting and no server it reads "3 runs are waiting to be
// sent to the school's server. No server is set."
QString ResultsCommands::sendingStatus()
{
    const bool serverSet = !m_settings.effectiveServer().isEmpty();
    QString error;
    qsizetype refusedCount = 0;
    const qsizetype waiting = store().unsentCount(&error, &refusedCount);
    if (waiting < 0)
        return tr("The results history cannot be read to count the runs waiting for the "
                  "school's server: %1")
            .arg(error);
    QString text;
    if (!m_notPermitted.isEmpty() && serverSet)
        text = m_notPermitted;
    else if (waiting == 0)
        text = serverSet ? tr("Every run has been sent to the school's server.") : QString();
    else if (waiting == 1)
        text = tr("1 run is waiting to be sent to the school's server.");
    else
        text = tr("%1 runs are waiting to be sent to the school's server.").arg(waiting);
    // The last error is left out when permission is missing, because the text already is that
    // error.
    if (waiting > 0 && !serverSet)
        text += QLatin1Char(' ') + tr("No server is set.");
    else if (waiting > 0 && !m_sendError.isEmpty() && m_notPermitted.isEmpty())
        text += QLatin1Char(' ') + tr("The last try failed: %1").arg(m_sendError);
    if (refusedCount > 0) {
        QList<ResultsStore::RefusedRun> refused;
        if (store().refusedRuns(&refused, &error)) {
            text += QLatin1Char('\n')
                + tr("%n run(s) refused by the server, kept on this desk:", nullptr,
                     int(refusedCount));
            for (const ResultsStore::RefusedRun &run : std::as_const(refused)) {
                // All four texts go into one arg() call, which fills the places in one pass;
                // chained calls would also replace a "%2" that stood in a title or a name.
                text += QLatin1Char('\n')
                    + tr("%1 by %2, %3: %4")
                          .arg(run.run.title, run.run.pupil,
                               QLocale().toString(run.run.endedAt.toLocalTime(),
                                                  QLocale::ShortFormat),
                               run.refused);
            }
        }
    }
    // With no server and nothing waiting, the refused runs come first and their line break would
    // lead the text.
    return text.trimmed();
}

// One window is kept and used again, and made anew only if it has been destroyed. The pupil is set
// at each call, as askPupil may have changed it, and before reload, which reads by it. The window
// is returned even when the history could not be read.
ResultsWindow *ResultsCommands::resultsWindow()
{
    if (!m_resultsWindow) {
        m_resultsWindow = new ResultsWindow(store(), m_window);
        QObject::connect(m_resultsWindow, &ResultsWindow::sendNowClicked, m_resultsWindow,
                         [this] { sendWaiting(); });
        QObject::connect(m_resultsWindow, &ResultsWindow::keepOnDeskClicked, m_resultsWindow,
                         [this] { keepRefusedOnDesk(); });
    }
    // Pupils who share a desk's login see their own runs only.
    if (Settings::pupilDesk())
        m_resultsWindow->showOnlyRunsOf(m_pupil);
    QString error;
    QString setAsideAs;
    const bool read = m_resultsWindow->reload(&error, &setAsideAs);
    m_resultsWindow->setSendingStatus(sendingStatus(), canSendNow(), hasRefusedRuns());
    reportSetAside(setAsideAs);
    if (!read) {
        Messages::warn(m_window, QStringLiteral("historyNotRead"), tr("Results History"),
                       tr("Quizmo could not read the results history "
                          "\"%1\".\n\n%2")
                           .arg(QDir::toNativeSeparators(store().path()), error));
    }
    return m_resultsWindow;
}
