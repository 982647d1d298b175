#pragma once

#include "core/answermarker.h"
#include "core/transcript.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>

class QSqlQuery;
class ResultsStore;

// What this desk keeps of the lessons it took, in its results history (the
// tables desk_attempts and desk_answers of ResultsSchema version 6), so that
// nothing a pupil answers is lost whatever the server or the desk does:
// each attempt with the server's id and secret for it, and each answer as it
// was sent, written before the next question shows, then marked when the
// server's verdict comes. No right answer is ever kept here: a lesson's
// questions come without them and the server's verdicts hold none.
//
// When the lesson's run ends the history also keeps it as a run (runs and
// answers, not to be sent: the server has it already); a verdict that comes
// later is written into that run too, and so are the server's sums once the
// attempt is handed in.
class DeskLessons
{
public:
    explicit DeskLessons(ResultsStore &store);

    struct Attempt
    {
        qint64 id = 0; // this history's
        QString server; // the server as it may be shown, without a password
        qint64 attemptId = 0; // the server's
        QString secret;
        qint64 lessonId = 0;
        QString title;
        QString teacher;
        QString pupil;
        QDateTime startedAt; // UTC
        bool ended = false; // the run ended on this desk (finished or stopped)
        bool finished = false; // ... and went to its end
        bool handedIn = false; // the server has the attempt's end
        int score = 0; // the server's sums, once handed in
        int possible = 0;
        QString runUuid; // the run kept of it, once ended
    };

    // Withheld: the server has stored and marked the answer but shows its
    // verdict only at the attempt's end or the lesson's close.
    enum class Marking { Waiting = 0, Marked = 1, Refused = 2, Withheld = 3 };

    struct Answer
    {
        int position = 0; // the question's place in the lesson
        QString question; // as the answers table keeps it (EntryText::question)
        QString kind; // "direct", "choice", "labelling"
        int choices = -1; // a multiple-choice question's number of choices
        GivenAnswer given; // as sent
        QStringList answers; // as the transcript keeps them
        int chosen = -1;
        Marking marking = Marking::Waiting;
        QList<bool> partsRight;
        int gained = 0;
        int marks = 0;
        QDateTime answeredAt; // UTC
    };

    // Keeps a new attempt; one already kept (the same server and attempt)
    // is found instead. Sets attempt->id.
    bool begin(Attempt *attempt, QString *error);
    // Keeps an answer as sent, waiting for its verdict. An answer kept
    // before for the same place stays as it was (the first one holds, as on
    // the server).
    bool keep(qint64 id, const Answer &answer, QString *error);
    // The server's verdict on the answer at `position` (or its refusal,
    // `marking` Refused); also written into the run kept of the attempt.
    // Withheld notes only that the server has the answer: the run keeps it
    // as not yet marked.
    bool mark(qint64 id, int position, Marking marking, const Verdict &verdict, QString *error);
    // The run ended on this desk and is kept as the run `runUuid`.
    bool end(qint64 id, bool finished, const QString &runUuid, QString *error);
    // The server has the attempt's end, with its sums; so has the run kept.
    // A `score` below 0: the server did not say them (it had ended the
    // attempt itself), and the run keeps what its verdicts add up to.
    bool handIn(qint64 id, int score, int possible, QString *error);

    // The attempts the server does not yet have the end of, oldest first.
    bool openAttempts(QList<Attempt> *attempts, QString *error);
    // The attempts handed in with answers whose verdicts the server still
    // withholds (Marking::Withheld), oldest first.
    bool withheldAttempts(QList<Attempt> *attempts, QString *error);
    // The lessons of `server` (as Attempt::server names it) this desk has
    // taken, or begun to.
    bool takenLessons(const QString &server, QSet<qint64> *lessons, QString *error);
    // The answers of one attempt, in the order they were given.
    bool answers(qint64 id, QList<Answer> *answers, QString *error);

    // An answer as the server takes it (JSON), and back.
    static QString givenText(const GivenAnswer &given);
    static GivenAnswer givenOf(const QString &text);

private:
    // Runs `sql` with `values` on the history: the query on its result, or
    // nullptr with the reason.
    std::unique_ptr<QSqlQuery> exec(const QString &sql, const QVariantList &values, QString *error);
    // Runs `steps` in one transaction that holds the write lock from the
    // start.
    bool inTransaction(QString *error, const std::function<bool()> &steps);
    // The attempts `where` picks, oldest first.
    bool attemptsWhere(const QString &where, QList<Attempt> *attempts, QString *error);
    // Whether the history has been made.
    bool exists() const;

    ResultsStore &m_store;
};
