#include "results/classresults.h"

#include "core/itemstatistics.h"
#include "results/resultsschema.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace ClassResults {

namespace {

// The period's bounds as the runs keep their times (ISO 8601 text in UTC,
// which sorts as the times do); an open side reaches past every run.
QString fromText(const Period &period)
{
    return period.from.isValid() ? ResultsSchema::timeText(period.from) : QStringLiteral("");
}

QString toText(const Period &period)
{
    return period.to.isValid() ? ResultsSchema::timeText(period.to)
                               : QStringLiteral("9999-12-31T23:59:59.999Z");
}

QDateTime timeOf(const QVariant &value)
{
    return QDateTime::fromString(value.toString(), Qt::ISODateWithMs).toUTC();
}

std::optional<double> optionalDouble(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toDouble();
}

bool run(QSqlQuery &query, const QString &sql, const QVariantList &values, QSqlError *error)
{
    query.setForwardOnly(true);
    if (!query.prepare(sql)) {
        *error = query.lastError();
        return false;
    }
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        *error = query.lastError();
        return false;
    }
    return true;
}

// Whether the runs of `db` may be a lesson's: the school's server's, since
// it keeps lessons (a desk's history keeps its runs as practice runs).
bool keepsLessons(QSqlDatabase db)
{
    return db.driverName() == u"QPSQL"
        && db.record(QStringLiteral("runs")).contains(QStringLiteral("lesson_id"));
}

// One test's runs in the period, retries left out; on a server that keeps
// lessons, one lesson's or the practice runs.
QString testRuns(bool lessons)
{
    return QStringLiteral("test_fingerprint = ? AND title = ? AND retry = 0 AND ended_at >= ?"
                          " AND ended_at < ?")
        + (lessons ? QStringLiteral(" AND coalesce(lesson_id, 0) = ?") : QString());
}

QVariantList testValues(const TestKey &test, const Period &period, bool lessons)
{
    QVariantList values = { test.fingerprint, test.title, fromText(period), toText(period) };
    if (lessons)
        values.append(test.lesson);
    return values;
}

// Each pupil's first or last finished run of the test: its id, pupil and
// percentage.
QString chosenRuns(Which which, bool lessons)
{
    return QStringLiteral("SELECT id, pupil, percentage FROM (SELECT id, pupil, percentage,"
                          " row_number() OVER (PARTITION BY pupil ORDER BY ended_at %1, id %1) AS n"
                          " FROM runs WHERE %2 AND finished = 1) AS ordered WHERE n = 1")
        .arg(which == Which::FirstRun ? QLatin1String("ASC") : QLatin1String("DESC"),
             testRuns(lessons));
}

double gainedOf(const QVariant &gained, const QVariant &verdict)
{
    // Answers kept before marks were: a whole mark when right.
    if (!gained.isNull())
        return gained.toDouble();
    return verdict.toString() == u"right" ? 1 : 0;
}

} // namespace

bool tests(QSqlDatabase db, const Period &period, QList<TestEntry> *tests, QSqlError *error)
{
    tests->clear();
    QSqlQuery query(db);
    // Every run of the period is read, so the table is read in one pass:
    // the expressions (`+ 0`, `|| ''`, grouping by them) keep SQLite's
    // planner from going through an index, from which it would look each
    // run up in the table again, three times the work (a 50,000-run
    // history: about 300 ms of processor time against 100). PostgreSQL
    // reads the table in one pass either way, and names each lesson's room
    // and time.
    const bool lessons = keepsLessons(db);
    if (!run(query,
             lessons ? QStringLiteral(
                 "SELECT min(r.title), min(r.test_fingerprint), count(DISTINCT r.pupil),"
                 " count(*), max(r.ended_at), coalesce(r.lesson_id, 0), min(l.room),"
                 " min(l.handed_out_at) FROM runs r LEFT JOIN lessons l ON l.id = r.lesson_id"
                 " WHERE r.retry = 0 AND r.ended_at >= ? AND r.ended_at < ?"
                 " GROUP BY r.test_fingerprint, r.title, coalesce(r.lesson_id, 0)"
                 " ORDER BY max(r.ended_at) DESC, 1, 2, 6")
                     : QStringLiteral(
                         "SELECT min(title), min(test_fingerprint), count(DISTINCT pupil),"
                         " count(*), max(ended_at) FROM runs"
                         " WHERE retry + 0 = 0 AND ended_at || '' >= ? AND ended_at || '' < ?"
                         " GROUP BY test_fingerprint || '', title || ''"
                         " ORDER BY max(ended_at) DESC, 1, 2"),
             { fromText(period), toText(period) }, error))
        return false;
    while (query.next()) {
        TestEntry entry;
        entry.test = { query.value(0).toString(), query.value(1).toString() };
        entry.pupils = query.value(2).toInt();
        entry.runs = query.value(3).toInt();
        entry.lastRun = timeOf(query.value(4));
        if (lessons) {
            entry.test.lesson = query.value(5).toLongLong();
            entry.room = query.value(6).toString();
            if (!query.isNull(7))
                entry.handedOutAt = query.value(7).toDateTime().toUTC();
        }
        tests->append(entry);
    }
    return true;
}

bool pupils(QSqlDatabase db, const TestKey &test, const Period &period, QList<PupilRow> *rows,
            QSqlError *error)
{
    rows->clear();
    QSqlQuery query(db);
    const bool lessons = keepsLessons(db);
    // The first and last percentages are each pupil's runs' in time order,
    // taken by the database as it groups them.
    if (!run(query,
             QStringLiteral(
                 "SELECT pupil, count(*), min(first_p), max(percentage), min(last_p),"
                 " max(ended_at) FROM (SELECT pupil, percentage, ended_at,"
                 " first_value(percentage) OVER w AS first_p,"
                 " last_value(percentage) OVER w AS last_p FROM runs WHERE %1"
                 " WINDOW w AS (PARTITION BY pupil ORDER BY ended_at, id"
                 " ROWS BETWEEN UNBOUNDED PRECEDING AND UNBOUNDED FOLLOWING)) AS pupil_runs"
                 " GROUP BY pupil ORDER BY pupil")
                 .arg(testRuns(lessons)),
             testValues(test, period, lessons), error))
        return false;
    while (query.next()) {
        PupilRow row;
        row.pupil = query.value(0).toString();
        row.runs = query.value(1).toInt();
        row.first = optionalDouble(query.value(2));
        row.best = optionalDouble(query.value(3));
        row.last = optionalDouble(query.value(4));
        row.lastRun = timeOf(query.value(5));
        rows->append(row);
    }
    return true;
}

bool pupilRuns(QSqlDatabase db, const TestKey &test, const Period &period, const QString &pupil,
               QList<StoredRun> *runs, QSqlError *error)
{
    runs->clear();
    QSqlQuery query(db);
    const bool lessons = keepsLessons(db);
    QVariantList values = testValues(test, period, lessons);
    values.append(pupil);
    if (!run(query,
             QStringLiteral("SELECT id, ended_at, score, possible, percentage, finished FROM runs"
                            " WHERE %1 AND pupil = ? ORDER BY ended_at, id")
                 .arg(testRuns(lessons)),
             values, error))
        return false;
    while (query.next()) {
        StoredRun stored;
        stored.id = query.value(0).toLongLong();
        stored.endedAt = timeOf(query.value(1));
        stored.title = test.title;
        stored.testFingerprint = test.fingerprint;
        stored.pupil = pupil;
        stored.score = query.value(2).toInt();
        stored.possible = query.value(3).toInt();
        if (!query.isNull(4))
            stored.percentage = float(query.value(4).toDouble());
        stored.finished = query.value(5).toInt() != 0;
        runs->append(stored);
    }
    query.finish();
    for (StoredRun &stored : *runs) {
        if (!ResultsSchema::readAnswers(db, stored.id, &stored.answers, error))
            return false;
    }
    return true;
}

bool itemData(QSqlDatabase db, const TestKey &test, const Period &period, Which which,
              ItemData *data, QSqlError *error)
{
    *data = {};
    const bool lessons = keepsLessons(db);
    const QString chosen = chosenRuns(which, lessons);
    const QVariantList values = testValues(test, period, lessons);
    QSqlQuery query(db);
    if (!run(query, chosen + QStringLiteral(" ORDER BY pupil"), values, error))
        return false;
    QHash<qint64, int> rowOf;
    while (query.next()) {
        rowOf.insert(query.value(0).toLongLong(), int(data->pupils.size()));
        data->pupils.append(query.value(1).toString());
        data->runPercentages.append(optionalDouble(query.value(2)));
        if (!query.isNull(2))
            data->percentages.append(query.value(2).toDouble());
    }
    query.finish();
    if (data->pupils.isEmpty())
        return true;

    // The questions as the chosen runs asked them: the same test, so the
    // same questions in the same order; the texts and kinds from any run.
    if (!run(query,
             QStringLiteral("SELECT a.position, min(a.question), min(a.kind), max(a.choices),"
                            " max(coalesce(a.marks, 1)), min(a.right_answer)"
                            " FROM answers a JOIN (%1) AS c"
                            " ON a.run_id = c.id GROUP BY a.position ORDER BY a.position")
                 .arg(chosen),
             values, error))
        return false;
    QHash<int, int> columnOf;
    while (query.next()) {
        QuestionItem item;
        item.position = query.value(0).toInt();
        item.question = query.value(1).toString();
        item.kind = query.value(2).toString();
        if (!query.isNull(3))
            item.choices = query.value(3).toInt();
        item.maxMarks = query.value(4).toDouble();
        item.rightAnswer = query.value(5).toString();
        columnOf.insert(item.position, int(data->questions.size()));
        data->questions.append(item);
    }
    query.finish();

    // Each chosen run's marks and answers, a question a column; a question a
    // run did not answer counts no marks.
    data->marks.fill(QList<double>(data->questions.size(), 0.0), data->pupils.size());
    data->answers.fill(QStringList(data->questions.size(), QString()), data->pupils.size());
    if (!run(query,
             QStringLiteral("SELECT a.run_id, a.position, a.gained, a.verdict, a.answer"
                            " FROM answers a JOIN (%1) AS c ON a.run_id = c.id")
                 .arg(chosen),
             values, error))
        return false;
    while (query.next()) {
        const int row = rowOf.value(query.value(0).toLongLong(), -1);
        const int column = columnOf.value(query.value(1).toInt(), -1);
        if (row >= 0 && column >= 0) {
            data->marks[row][column] = gainedOf(query.value(2), query.value(3));
            data->answers[row][column] = query.value(4).toString();
        }
    }
    query.finish();

    // The commonest wrong answers to each direct question.
    for (int column = 0; column < data->questions.size(); ++column) {
        QuestionItem &item = data->questions[column];
        if (item.kind != u"direct")
            continue;
        for (const ChoiceRow &row : choiceRows(*data, column)) {
            if (row.kind == ChoiceRow::Given && !row.right)
                item.wrongAnswers.append({ row.answer, row.count });
        }
    }

    // The label most often wrong: which labels were wrong is kept as one
    // text an answer ("101"), so the labels are counted here, over the
    // chosen runs' labelling answers with a label wrong.
    if (!run(query,
             QStringLiteral("SELECT a.position, a.parts_right, a.right_answer FROM answers a"
                            " JOIN (%1) AS c ON a.run_id = c.id"
                            " WHERE a.kind = 'labelling' AND a.verdict = 'wrong'")
                 .arg(chosen),
             values, error))
        return false;
    QHash<int, QHash<QString, int>> wrongLabels;
    while (query.next()) {
        const QString parts = query.value(1).toString();
        const QStringList labels = query.value(2).toString().split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < parts.size() && i < labels.size(); ++i) {
            if (parts[i] == u'0')
                ++wrongLabels[query.value(0).toInt()][labels[i]];
        }
    }
    for (auto question = wrongLabels.cbegin(); question != wrongLabels.cend(); ++question) {
        const int column = columnOf.value(question.key(), -1);
        if (column < 0)
            continue;
        QuestionItem &item = data->questions[column];
        for (auto label = question->cbegin(); label != question->cend(); ++label) {
            if (label.value() > item.wrongestLabelCount
                || (label.value() == item.wrongestLabelCount && label.key() < item.wrongestLabel)) {
                item.wrongestLabel = label.key();
                item.wrongestLabelCount = label.value();
            }
        }
    }
    return true;
}

double shown(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale;
    return rounded == 0 ? 0.0 : rounded; // never -0
}

QString figure(double value, int decimals)
{
    return QString::number(shown(value, decimals), 'f', decimals);
}

QList<ChoiceRow> choiceRows(const ItemData &data, int column)
{
    QList<ChoiceRow> rows;
    if (column < 0 || column >= data.questions.size())
        return rows;
    const QuestionItem &item = data.questions[column];
    const bool choice = item.kind == u"choice";
    if (!choice && item.kind != u"direct")
        return rows;
    const qsizetype runs = data.answers.size();

    // The runs that gave each answer. A direct question's right answers,
    // however typed, are one row.
    QList<QString> order;
    QHash<QString, QList<qsizetype>> givenBy;
    QHash<QString, bool> rightOf;
    QList<qsizetype> rightRuns;
    QList<qsizetype> noAnswer;
    for (qsizetype r = 0; r < runs; ++r) {
        const QString &answer = data.answers[r][column];
        const bool right = data.marks[r][column] >= item.maxMarks && item.maxMarks > 0;
        if (answer.isEmpty()) {
            noAnswer.append(r);
        } else if (!choice && right) {
            rightRuns.append(r);
        } else {
            if (!givenBy.contains(answer)) {
                order.append(answer);
                rightOf.insert(answer, right);
            }
            givenBy[answer].append(r);
        }
    }
    const auto rowOf
        = [&](ChoiceRow::Kind kind, const QString &answer, bool right, const QList<qsizetype> &by) {
              ChoiceRow row;
              row.position = item.position;
              row.kind = kind;
              row.answer = answer;
              row.right = right;
              row.count = int(by.size());
              if (runs > 0)
                  row.share = 100.0 * double(by.size()) / double(runs);
              QList<double> percentages;
              QList<double> gave(runs, 0.0);
              for (qsizetype r : by) {
                  gave[r] = 1;
                  if (r < data.runPercentages.size() && data.runPercentages[r])
                      percentages.append(*data.runPercentages[r]);
              }
              if (!percentages.isEmpty())
                  row.meanPercentage = ItemStatistics::mean(percentages);
              row.pointBiserial = ItemStatistics::restCorrelation(gave, data.marks, column);
              return row;
          };

    // The right answer first, then the others given, most given first, and
    // alike in their order of characters.
    std::sort(order.begin(), order.end(), [&](const QString &a, const QString &b) {
        if (rightOf.value(a) != rightOf.value(b))
            return rightOf.value(a);
        if (givenBy.value(a).size() != givenBy.value(b).size())
            return givenBy.value(a).size() > givenBy.value(b).size();
        return a < b;
    });
    if (choice) {
        bool rightGiven = false;
        for (const QString &answer : std::as_const(order)) {
            rightGiven = rightGiven || rightOf.value(answer);
            rows.append(
                rowOf(ChoiceRow::Given, answer, rightOf.value(answer), givenBy.value(answer)));
        }
        int unseen = item.choices.value_or(0) - int(order.size());
        if (!rightGiven && !item.rightAnswer.isEmpty()) {
            rows.prepend(rowOf(ChoiceRow::Given, item.rightAnswer, true, {}));
            --unseen;
        }
        // The history keeps the choice chosen, not every choice offered:
        // those no one chose are counted, not named.
        if (unseen > 0) {
            ChoiceRow row = rowOf(ChoiceRow::NotChosen, QString(), false, {});
            row.choices = unseen;
            rows.append(row);
        }
    } else {
        rows.append(rowOf(ChoiceRow::Given, item.rightAnswer, true, rightRuns));
        QList<qsizetype> others;
        for (qsizetype i = 0; i < order.size(); ++i) {
            const QList<qsizetype> by = givenBy.value(order[i]);
            if (i < WrongAnswersShown)
                rows.append(rowOf(ChoiceRow::Given, order[i], false, by));
            else
                others.append(by);
        }
        if (!others.isEmpty()) {
            std::sort(others.begin(), others.end());
            rows.append(rowOf(ChoiceRow::OtherWrong, QString(), false, others));
        }
    }
    if (!noAnswer.isEmpty())
        rows.append(rowOf(ChoiceRow::NoAnswer, QString(), false, noAnswer));

    // A wrong answer the stronger pupils lean to at least as much as to the
    // right one. Above 0 alone would flag one or two answers of a long test
    // by chance: on a hard question nearly everyone is wrong, and which
    // wrong answer the stronger of them give is close to a toss.
    std::optional<double> rightPointBiserial;
    for (const ChoiceRow &row : std::as_const(rows)) {
        if (row.right)
            rightPointBiserial = row.pointBiserial;
    }
    for (ChoiceRow &row : rows) {
        row.suspect = !row.right && row.kind == ChoiceRow::Given && row.count >= 2
            && row.pointBiserial && shown(*row.pointBiserial, 2) > 0
            && (!rightPointBiserial
                || shown(*row.pointBiserial, 2) >= shown(*rightPointBiserial, 2));
    }
    return rows;
}

QList<QuestionStatistics> questionStatistics(const ItemData &data)
{
    QList<QuestionStatistics> statistics;
    const ItemStatistics::Groups groups
        = ItemStatistics::extremeGroups(ItemStatistics::totals(data.marks));
    for (int column = 0; column < data.questions.size(); ++column) {
        const QuestionItem &item = data.questions[column];
        QList<double> marks;
        marks.reserve(data.marks.size());
        for (const QList<double> &row : data.marks)
            marks.append(row[column]);
        QuestionStatistics s;
        s.facility = ItemStatistics::facility(marks, item.maxMarks);
        s.deviation = ItemStatistics::standardDeviation(marks);
        s.discrimination = ItemStatistics::discrimination(data.marks, column);
        if (item.kind == u"choice" && item.choices)
            s.randomGuess = ItemStatistics::randomGuess(*item.choices);
        if (!groups.upper.isEmpty()) {
            s.upperFacility = ItemStatistics::groupFacility(marks, groups.upper, item.maxMarks);
            s.lowerFacility = ItemStatistics::groupFacility(marks, groups.lower, item.maxMarks);
            if (s.upperFacility && s.lowerFacility)
                s.groupDifference = *s.upperFacility - *s.lowerFacility;
        }
        s.alphaWithout = ItemStatistics::alphaWithout(data.marks, column);

        // Each reason is worded to be true of the figures as shown.
        QStringList reasons;
        if (s.facility && shown(*s.facility, 1) < LowFacility)
            reasons.append(QCoreApplication::translate(
                               "ClassResults",
                               "Few gained its marks (facility %1 %, under %2 %): it may be too "
                               "hard or unclear, or its right answer may be wrong.")
                               .arg(figure(*s.facility, 1))
                               .arg(LowFacility));
        if (s.facility && shown(*s.facility, 1) > HighFacility)
            reasons.append(QCoreApplication::translate(
                               "ClassResults",
                               "Nearly everyone gained its marks (facility %1 %, over %2 %): it "
                               "tells the pupils little apart.")
                               .arg(figure(*s.facility, 1))
                               .arg(HighFacility));
        if (s.discrimination && shown(*s.discrimination, 1) < 0) {
            s.checkKey = true;
            reasons.append(QCoreApplication::translate(
                               "ClassResults",
                               "Pupils who did better on the rest of the test did worse on this "
                               "question (discrimination %1 %, below 0): check its right answer, "
                               "then its wording.")
                               .arg(figure(*s.discrimination, 1)));
        } else if (s.discrimination && shown(*s.discrimination, 1) < LowDiscrimination) {
            reasons.append(QCoreApplication::translate(
                               "ClassResults",
                               "How pupils did on it agrees little with how they did on the rest "
                               "of the test (discrimination %1 %, under %2 %): it may be unclear, "
                               "or ask about something else.")
                               .arg(figure(*s.discrimination, 1))
                               .arg(LowDiscrimination));
        }
        for (const ChoiceRow &row : choiceRows(data, column)) {
            if (!row.suspect)
                continue;
            s.checkKey = true;
            reasons.append(
                (item.kind == u"choice"
                     ? QCoreApplication::translate(
                         "ClassResults",
                         "Pupils who did better on the rest of the test chose the wrong answer "
                         "\"%1\" more often than the others (point-biserial %2): check the "
                         "right answer.")
                     : QCoreApplication::translate(
                         "ClassResults",
                         "Pupils who did better on the rest of the test gave the wrong answer "
                         "\"%1\" more often than the others (point-biserial %2): it may be "
                         "right too."))
                    .arg(row.answer, figure(*row.pointBiserial, 2)));
        }
        s.flag = reasons.join(QLatin1Char('\n'));
        statistics.append(s);
    }
    return statistics;
}

TestStatistics testStatistics(const ItemData &data)
{
    TestStatistics s;
    s.runs = int(data.pupils.size());
    if (!data.percentages.isEmpty())
        s.mean = ItemStatistics::mean(data.percentages);
    s.median = ItemStatistics::median(data.percentages);
    s.deviation = ItemStatistics::standardDeviation(data.percentages);
    s.alpha = ItemStatistics::cronbachAlpha(data.marks);
    // KR-20 counts each question right or wrong: for a test of one-mark
    // questions only (a labelling question of two labels, right on one,
    // has part marks, though its marks may all be 0 or 1).
    if (std::all_of(data.questions.cbegin(), data.questions.cend(),
                    [](const QuestionItem &item) { return item.maxMarks == 1; }))
        s.kr20 = ItemStatistics::kr20(data.marks);
    const std::optional<double> reliability = s.kr20 ? s.kr20 : s.alpha;
    if (s.deviation && reliability)
        s.standardError = ItemStatistics::standardErrorOfMeasurement(*s.deviation, *reliability);
    return s;
}

} // namespace ClassResults
