/*
 * Turns a finished transcript into the plain texts and numbers of a stored run, and computes the
 * fingerprint of a test. fromTranscript() takes its texts from the EntryText functions, which name
 * a labelling question in fixed English; shown() recognises those words later and translates them
 * for display.
 */
#include "results/storedrun.h"

#include "core/summary.h"
#include "core/teststate.h"
#include "results/resultsschema.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QUuid>

#include <QFileInfo>

namespace EntryText {

namespace {
// Written into stored runs and matched again by shown(): with other words here, runs already kept
// would no longer be recognised.
const QString LabelsOn = QStringLiteral("Labels on ");
const QString LabelsWithoutPicture = QStringLiteral("Labels (no picture)");
} // namespace

QString question(const Question &question)
{
    if (question.kind != QuestionKind::Labelling)
        return question.text;
    if (question.picturePath.isEmpty())
        return LabelsWithoutPicture;
    // Only the file name is kept: "/home/desk/tree.bmp" gives "Labels on tree.bmp".
    return LabelsOn + QFileInfo(question.picturePath).fileName();
}

QString shown(const QString &question, const QString &kind)
{
    // A history older than the kinds keeps none: its labelling questions
    // are known by their words alone.
    if (kind != u"labelling" && !kind.isEmpty())
        return question;
    if (question == LabelsWithoutPicture)
        return QCoreApplication::translate("EntryText", "Labels (no picture)");
    if (question.startsWith(LabelsOn))
        //: How a labelling question, which has no text, is named in the
        //: results: by its picture's file name.
        return QCoreApplication::translate("EntryText", "Labels on %1")
            .arg(question.mid(LabelsOn.size()));
    return question;
}

QString answer(const TranscriptEntry &entry)
{
    return entry.answers.join(QLatin1Char('\n'));
}

QString rightAnswer(const TranscriptEntry &entry)
{
    return entry.verdict.rightAnswers.join(QLatin1Char('\n'));
}

} // namespace EntryText

StoredRun StoredRun::fromTranscript(const Transcript &transcript, const QString &title,
                                    const QString &file, const QDateTime &endedAt, bool retry)
{
    StoredRun run;
    // A new id on each call, so a run must be converted once and that result sent again, not made
    // anew. The pupil and the fingerprint are left empty here.
    run.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    run.endedAt = endedAt.toUTC();
    run.title = title;
    run.file = file;
    run.score = transcript.score;
    run.possible = transcript.possible;
    // Nothing possible means no percentage, and no division by zero.
    if (transcript.possible != 0)
        run.percentage = Summary::percentage(transcript.score, transcript.possible);
    run.finished = transcript.finished;
    run.retry = retry;
    run.answers.reserve(transcript.entries.size());
    for (const TranscriptEntry &entry : transcript.entries) {
        const bool choice = entry.question.kind == QuestionKind::Choice;
        // Filled by position, in the order RunAnswer declares its fields. An answer still to be
        // marked never counts as right, whatever its verdict says.
        run.answers.append(
            { EntryText::question(entry.question), EntryText::answer(entry),
              EntryText::rightAnswer(entry), !entry.verdict.kept && entry.verdict.allRight(),
              entry.verdict.partsRight, entry.verdict.gained, entry.verdict.possible,
              ResultsSchema::kindText(entry.question.kind),
              choice ? std::optional<int>(int(entry.question.choices.size())) : std::nullopt,
              entry.verdict.kept });
    }
    return run;
}

QString testFingerprint(const TestState &state)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Slots count from 1; the range test ends the loop should LastItem lie beyond the list.
    for (int slot = 1; slot <= state.LastItem && ItemList::inRange(slot); ++slot) {
        hash.addData(state.Items[slot].toUtf8());
        // Without it, "ab", "c" and "a", "bc" would hash alike.
        hash.addData(QByteArrayView("\0", 1)); // an item ends here: items may hold line breaks
    }
    return QString::fromLatin1(hash.result().toHex().left(16));
}
