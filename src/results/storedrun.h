#pragma once

#include "core/transcript.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// One ended run as the results history keeps it: plain texts and numbers,
// so that a run reads back the same long after its test has changed.

struct RunAnswer
{
    QString question; // the question as shown (entryText::question)
    QString answer; // what was answered; one line a label
    QString rightAnswer; // the right answer(s); one line a label
    bool right = false; // every part right
    // Which parts were right, one a label; empty for answers kept by a
    // history older than the marks columns.
    QList<bool> partsRight;
    // The marks gained and possible; none for answers kept by a history
    // older than the marks columns.
    std::optional<int> gained;
    std::optional<int> marks;
    // The kind of question ("direct", "choice", "labelling") and, for a
    // multiple-choice question, its number of choices; "" and none for
    // answers kept by a history older than these columns.
    QString kind;
    std::optional<int> choices;
    // Kept, not yet marked: a lesson's answer the school's server has still
    // to mark (neither right nor wrong as yet).
    bool kept = false;
};

struct TestState;

struct StoredRun
{
    qint64 id = 0; // given by the history
    // Made on the desk when the run ends: the same run in any database,
    // however often it is sent.
    QString uuid;
    QString pupil; // who took the test; "" for runs kept before pupils were
    // The test's items, in short (testFingerprint): tells two tests of one
    // title apart. "" for runs kept before.
    QString testFingerprint;
    QDateTime endedAt; // UTC
    QString title; // the test's title as the caption shows it
    QString file; // its file as an absolute path; empty for a test never saved
    int score = 0;
    int possible = 0;
    // As the summary gives it; none when nothing was possible.
    std::optional<float> percentage;
    bool finished = false; // false when Stop Test ended the run
    // A run of only the questions an earlier run missed (Retry Missed
    // Questions): its percentage is of those questions alone.
    bool retry = false;
    // A lesson's run: the lesson's id on the school's server, which marked
    // it (its answers hold no right answer); 0 for a run of a test.
    qint64 lessonId = 0;
    QList<RunAnswer> answers; // in the order asked

    // A run as it ended, with the summary's percentage.
    static StoredRun fromTranscript(const Transcript &transcript, const QString &title,
                                    const QString &file, const QDateTime &endedAt,
                                    bool retry = false);
};

// The first 16 hex digits of SHA-256 over the test's items, in order.
QString testFingerprint(const TestState &state);

// The texts a transcript entry is shown and kept with.
namespace EntryText {

// The question's text; a labelling question, which has none, is named by
// its picture ("Labels on tree.bmp", "Labels (no picture)").
QString question(const Question &question);
// A question's text as kept, `kind` the kind kept with it, as it is shown:
// a labelling question's words in the language installed ("Beschriftungen
// auf tree.bmp"), as the history keeps them in English.
QString shown(const QString &question, const QString &kind);
// What was answered, one line a label; empty when nothing was chosen.
QString answer(const TranscriptEntry &entry);
// The right answer(s), one line a label.
QString rightAnswer(const TranscriptEntry &entry);

} // namespace EntryText
