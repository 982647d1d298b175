#include "gui/results/resultscommands.h"

#include "core/teststate.h"
#include "core/transcript.h"
#include "formats/tstformat.h"
#include "gui/results/resultswindow.h"
#include "gui/widgets/messages.h"
#include "results/resultsstore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include <utility>

ResultsCommands::ResultsCommands(QWidget *window) : m_window(window)
{ }

ResultsCommands::~ResultsCommands() = default;

ResultsStore &ResultsCommands::store()
{
    if (!m_store)
        m_store = std::make_unique<ResultsStore>();
    return *m_store;
}

QByteArray ResultsCommands::fingerprintOf(const TestState &state)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    auto add = [&hash](const QString &text) {
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(text.constData()),
                                    text.size() * qsizetype(sizeof(QChar))));
        hash.addData(QByteArrayView("\0", 1));
    };
    add(state.HasFile ? state.FilePath : QString());
    add(QString::number(state.Possible));
    for (int slot = 1; slot <= state.LastItem && ItemList::inRange(slot); ++slot)
        add(state.Items[slot]);
    return hash.result();
}

const Transcript *ResultsCommands::lastRun(const TestState &state) const
{
    if (m_lastRun && fingerprintOf(state) == m_lastRunTest)
        return m_lastRun.get();
    return nullptr;
}

void ResultsCommands::forgetLastRun()
{
    m_lastRun.reset();
    m_lastRunTest.clear();
}

void ResultsCommands::reportSetAside(const QString &setAsideAs)
{
    if (setAsideAs.isEmpty())
        return;
    Messages::inform(
        m_window, QStringLiteral("historySetAside"), tr("Results History"),
        tr("The results history \"%1\" was damaged. It has been kept as "
           "\"%2\", and a new history was started.")
            .arg(QDir::toNativeSeparators(store().path()), QDir::toNativeSeparators(setAsideAs)));
}

void ResultsCommands::runEnded(const Transcript &transcript, const TestState &state, bool retry)
{
    if (transcript.entries.isEmpty()) {
        forgetLastRun();
        return;
    }
    m_lastRun = std::make_unique<Transcript>(transcript);
    m_lastRunTest = fingerprintOf(state);

    const QString title
        = state.HasFile ? TstFormat::titleOf(state.FilePath) : QStringLiteral("New Test");
    const QString file = state.HasFile ? QFileInfo(state.FilePath).absoluteFilePath() : QString();
    const ResultsStore::Outcome outcome = store().store(
        StoredRun::fromTranscript(transcript, title, file, QDateTime::currentDateTimeUtc(), retry));
    m_setAside = outcome.setAsideAs;
    m_notStored = !outcome.stored && outcome.firstFailure ? outcome.error : QString();
}

void ResultsCommands::reportStoring()
{
    const QString setAside = std::exchange(m_setAside, QString());
    const QString notStored = std::exchange(m_notStored, QString());
    reportSetAside(setAside);
    if (!notStored.isEmpty()) {
        Messages::warn(
            m_window, QStringLiteral("historyNotStored"), tr("Results History"),
            tr("Quizmo could not store this run in the results history \"%1\".\n\n%2\n\n"
               "The run is kept in memory and goes into the history with the next run that "
               "ends once the history can be written; runs not stored by the time Quizmo is "
               "closed are lost.")
                .arg(QDir::toNativeSeparators(store().path()), notStored));
    }
}

ResultsWindow *ResultsCommands::resultsWindow()
{
    if (!m_resultsWindow)
        m_resultsWindow = new ResultsWindow(store(), m_window);
    QString error;
    QString setAsideAs;
    const bool read = m_resultsWindow->reload(&error, &setAsideAs);
    reportSetAside(setAsideAs);
    if (!read) {
        Messages::warn(m_window, QStringLiteral("historyNotRead"), tr("Results History"),
                       tr("Quizmo could not read the results history "
                          "\"%1\".\n\n%2")
                           .arg(QDir::toNativeSeparators(store().path()), error));
    }
    return m_resultsWindow;
}
