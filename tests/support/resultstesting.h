#pragma once

// Transcripts made by hand, as the run engine would leave them, for the
// results history and the windows that look back on a run.

#include "core/transcript.h"
#include "results/resultsstore.h"

#include <QCoreApplication>
#include <QDateTime>

namespace ResultsTest {

// A direct question answered `typed`.
inline TranscriptEntry direct(const QString &text, const QString &right, const QString &typed)
{
    TranscriptEntry entry;
    entry.question.kind = QuestionKind::Direct;
    entry.question.text = text;
    entry.question.answer = right;
    entry.answers = { typed };
    const bool correct = typed == right;
    entry.verdict = { { correct }, correct ? 1 : 0, 1, { right } };
    return entry;
}

// A multiple-choice question on which choice `chosen` was picked (-1: none).
inline TranscriptEntry choice(const QString &text, const QStringList &choices, int right,
                              int chosen)
{
    TranscriptEntry entry;
    entry.question.kind = QuestionKind::Choice;
    entry.question.text = text;
    entry.question.choices = choices;
    entry.question.rightChoice = right;
    entry.chosen = chosen;
    entry.answers = { chosen >= 0 ? choices[chosen] : QString() };
    const bool correct = chosen >= 0 && chosen == right;
    entry.verdict = {
        { correct }, correct ? 1 : 0, 1, right >= 0 ? QStringList { choices[right] } : QStringList()
    };
    return entry;
}

// A labelling question on `picture`, each label answered as typed.
inline TranscriptEntry labels(const QString &picture, const QStringList &rights,
                              const QStringList &typed)
{
    TranscriptEntry entry;
    entry.question.kind = QuestionKind::Labelling;
    entry.question.picturePath = picture;
    for (qsizetype i = 0; i < rights.size(); ++i) {
        LabelRecord::Label label;
        label.text = rights[i];
        label.left = float(10 * i);
        label.top = float(20 * i);
        entry.question.labels.append(label);
    }
    entry.answers = typed;
    entry.verdict.possible = int(rights.size());
    entry.verdict.rightAnswers = rights;
    for (qsizetype i = 0; i < rights.size(); ++i) {
        const bool correct = typed.value(i) == rights[i];
        entry.verdict.partsRight.append(correct);
        entry.verdict.gained += correct ? 1 : 0;
    }
    return entry;
}

// A run of these entries with its totals; `possible` is the whole test's.
inline Transcript run(const QList<TranscriptEntry> &entries, bool finished, int possible = -1)
{
    Transcript transcript;
    transcript.entries = entries;
    transcript.finished = finished;
    int gained = 0, marks = 0;
    for (const TranscriptEntry &entry : entries) {
        gained += entry.verdict.gained;
        marks += entry.verdict.possible;
    }
    transcript.score = qint16(gained);
    transcript.possible = qint16(possible >= 0 ? possible : marks);
    return transcript;
}

// One run of each kind of question: a direct question right, a choice
// wrong and labels two of three right; 3 of 5 marks.
inline Transcript mixedRun(bool finished = true)
{
    return run(
        { direct(QStringLiteral("Capital of France?"), QStringLiteral("paris"),
                 QStringLiteral("paris")),
          choice(QStringLiteral("2 + 2 = ?"),
                 { QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5") }, 1, 2),
          labels(QStringLiteral("pictures/tree.bmp"),
                 { QStringLiteral("leaf"), QStringLiteral("trunk"), QStringLiteral("root") },
                 { QStringLiteral("leaf"), QStringLiteral("bark"), QStringLiteral("root") }) },
        finished);
}

// A fixed moment: 2026-03-01 plus `minutes`, in UTC.
inline QDateTime at(int minutes)
{
    return QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC).addSecs(60 * minutes);
}

// The names QStandardPaths builds the data folder from, as main() sets them.
inline void setProgramNames()
{
    QCoreApplication::setApplicationName(QStringLiteral("Quizmo"));
    QCoreApplication::setOrganizationName(QString());
}

// Every run a store holds, oldest first; what keeps them from being read
// is said as a warning (and none are given).
inline QList<StoredRun> readRuns(ResultsStore &store)
{
    QList<StoredRun> runs;
    QString error;
    if (!store.readRuns(&runs, &error))
        qWarning("readRuns: %s", qPrintable(error));
    return runs;
}

// The runs of the history in the user's data folder.
inline QList<StoredRun> storedRuns()
{
    ResultsStore store;
    return readRuns(store);
}

} // namespace ResultsTest
