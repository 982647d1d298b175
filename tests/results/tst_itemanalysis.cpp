// The item analysis of a class, checked against NumPy and SciPy: a class of
// 200 pupils and 20 questions is made from a fixed seed, written to a file,
// and itemanalysis_check.py computes every figure from it on its own; each
// of Quizmo's must agree within 1e-6. One multiple-choice question is keyed
// wrongly on purpose and must be flagged. Small classes by hand show the
// choice table's rows and the flags' wording.
#include "results/classresults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <random>

using namespace ClassResults;

namespace {

constexpr int Pupils = 200;
constexpr int Questions = 20;
// Its stored key is B; the pupils who know the subject choose C.
constexpr int WronglyKeyed = 8;

// A class of one-mark questions: even ones multiple choice of A to D, odd
// ones direct. Each pupil's chance of a right answer follows their ability
// and the question's difficulty (a logistic curve); a few give no answer.
ItemData generatedClass()
{
    std::mt19937 random(34); // its sequence is fixed by the C++ standard
    const auto uniform = [&random] {
        return double(random()) / 4294967296.0;
    };
    ItemData data;
    for (int q = 0; q < Questions; ++q) {
        QuestionItem item;
        item.position = q + 1;
        item.question = QStringLiteral("Question %1").arg(q + 1);
        item.maxMarks = 1;
        if (q % 2 == 0) {
            item.kind = QStringLiteral("choice");
            item.choices = 4;
            item.rightAnswer
                = q == WronglyKeyed ? QStringLiteral("B") : QString(QChar(u'A' + (q / 2) % 4));
        } else {
            item.kind = QStringLiteral("direct");
            item.rightAnswer = QStringLiteral("answer %1").arg(q + 1);
        }
        data.questions.append(item);
    }
    const QStringList wrongTyped
        = { "w1", "w1", "w1", "w1", "w2", "w2", "w2", "w3", "w3", "w4", "w5" };
    for (int p = 0; p < Pupils; ++p) {
        const double ability = (uniform() + uniform() + uniform() + uniform() - 2) * 1.7;
        QList<double> marks;
        QStringList answers;
        for (int q = 0; q < Questions; ++q) {
            const QuestionItem &item = data.questions[q];
            const double difficulty = -1.5 + 3.0 * q / (Questions - 1);
            const bool knows = uniform() < 1 / (1 + std::exp(-1.7 * (ability - difficulty)));
            QString answer;
            if (uniform() < 0.02) {
                answer.clear(); // no answer
            } else if (item.kind == u"choice") {
                const QString truth = q == WronglyKeyed ? QStringLiteral("C") : item.rightAnswer;
                if (knows) {
                    answer = truth;
                } else {
                    QStringList others;
                    for (const QString &c : QStringList { "A", "B", "C", "D" }) {
                        // On question 5 no one chooses D.
                        if (c != truth && !(q == 4 && c == u"D"))
                            others.append(c);
                    }
                    if (q == WronglyKeyed)
                        others = { "B", "B", "B", "A", "D" };
                    answer = others[int(uniform() * double(others.size()))];
                }
            } else {
                answer = knows ? item.rightAnswer
                               : wrongTyped[int(uniform() * double(wrongTyped.size()))];
            }
            answers.append(answer);
            marks.append(answer == item.rightAnswer ? 1 : 0);
        }
        double total = 0;
        for (double m : marks)
            total += m;
        data.pupils.append(QStringLiteral("Pupil %1").arg(p + 1));
        data.marks.append(marks);
        data.answers.append(answers);
        data.runPercentages.append(100 * total / Questions);
        data.percentages.append(100 * total / Questions);
    }
    return data;
}

QByteArray classFile(const ItemData &data)
{
    QStringList lines;
    QStringList kinds;
    for (const QuestionItem &item : data.questions)
        kinds.append(item.kind);
    lines.append(kinds.join(QLatin1Char('\t')));
    for (qsizetype r = 0; r < data.marks.size(); ++r) {
        QStringList fields;
        for (qsizetype q = 0; q < data.questions.size(); ++q)
            fields << data.answers[r][q] << QString::number(data.marks[r][q]);
        lines.append(fields.join(QLatin1Char('\t')));
    }
    return lines.join(QLatin1Char('\n')).toUtf8() + '\n';
}

// Quizmo's figure against the package's: both missing, or within 1e-6.
void agree(const std::optional<double> &ours, const QJsonValue &theirs, const QString &what)
{
    if (theirs.isNull()) {
        QVERIFY2(!ours,
                 qPrintable(what + QStringLiteral(": the package has none, Quizmo ")
                            + QString::number(ours.value_or(0), 'g', 10)));
        return;
    }
    QVERIFY2(ours, qPrintable(what + QStringLiteral(": Quizmo has none")));
    QVERIFY2(std::abs(*ours - theirs.toDouble()) < 1e-6,
             qPrintable(QStringLiteral("%1: Quizmo %2, the package %3")
                            .arg(what)
                            .arg(*ours, 0, 'g', 12)
                            .arg(theirs.toDouble(), 0, 'g', 12)));
}

// A small class: one row of answers a pupil, every question worth a mark;
// `rights` the right answer of each question, "" marking a labelling one.
ItemData smallClass(const QStringList &kinds, const QStringList &rights,
                    const QList<QStringList> &answers)
{
    ItemData data;
    for (qsizetype q = 0; q < kinds.size(); ++q) {
        QuestionItem item;
        item.position = int(q + 1);
        item.kind = kinds[q];
        item.maxMarks = 1;
        item.rightAnswer = rights[q];
        if (kinds[q] == u"choice")
            item.choices = 4;
        data.questions.append(item);
    }
    for (const QStringList &row : answers) {
        QList<double> marks;
        double total = 0;
        for (qsizetype q = 0; q < row.size(); ++q) {
            marks.append(row[q] == rights[q] ? 1 : 0);
            total += marks.last();
        }
        data.pupils.append(QStringLiteral("Pupil"));
        data.marks.append(marks);
        data.answers.append(row);
        data.runPercentages.append(100 * total / double(row.size()));
        data.percentages.append(100 * total / double(row.size()));
    }
    return data;
}

QString rowText(const ChoiceRow &row)
{
    const QString kind = row.kind == ChoiceRow::NoAnswer ? QStringLiteral("(none)")
        : row.kind == ChoiceRow::OtherWrong              ? QStringLiteral("(others)")
        : row.kind == ChoiceRow::NotChosen ? QStringLiteral("(%1 unseen)").arg(row.choices)
                                           : row.answer;
    return QStringLiteral("%1%2 %3")
        .arg(kind, row.right ? QStringLiteral("*") : QString())
        .arg(row.count);
}

} // namespace

class ItemAnalysisTest : public QObject
{
    Q_OBJECT

private slots:
    void agreesWithNumPyAndSciPy()
    {
        const ItemData data = generatedClass();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("class.tsv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(classFile(data));
        file.close();

        // Debian's own Python, which python3-numpy and python3-scipy are
        // installed for, whatever other python3 comes first on the PATH.
        QProcess python;
        python.start(
            QStringLiteral("/usr/bin/python3"),
            { QStringLiteral(QUIZMO_SOURCE_DIR "/tests/results/itemanalysis_check.py"), path });
        QVERIFY2(python.waitForFinished(60000),
                 "python3 did not run: tools/test installs python3-numpy and python3-scipy");
        QVERIFY2(python.exitCode() == 0,
                 qPrintable(QStringLiteral("the check failed (are python3-numpy and "
                                           "python3-scipy installed?):\n")
                            + QString::fromUtf8(python.readAllStandardError())));
        QJsonParseError error;
        const QJsonObject theirs
            = QJsonDocument::fromJson(python.readAllStandardOutput(), &error).object();
        QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));

        const TestStatistics whole = testStatistics(data);
        const QJsonObject test = theirs[QStringLiteral("test")].toObject();
        agree(whole.mean, test[QStringLiteral("mean")], QStringLiteral("mean"));
        agree(whole.median, test[QStringLiteral("median")], QStringLiteral("median"));
        agree(whole.deviation, test[QStringLiteral("sd")], QStringLiteral("SD"));
        agree(whole.alpha, test[QStringLiteral("alpha")], QStringLiteral("alpha"));
        agree(whole.kr20, test[QStringLiteral("kr20")], QStringLiteral("KR-20"));
        agree(whole.kr20, test[QStringLiteral("alpha")], QStringLiteral("KR-20 as alpha"));
        agree(whole.standardError, test[QStringLiteral("sem")], QStringLiteral("SEM"));

        const QList<QuestionStatistics> statistics = questionStatistics(data);
        const QJsonArray questions = theirs[QStringLiteral("questions")].toArray();
        QCOMPARE(questions.size(), Questions);
        int answersCompared = 0;
        for (int q = 0; q < Questions; ++q) {
            const QJsonObject figures = questions[q].toObject();
            const QuestionStatistics &s = statistics[q];
            const QString name = QStringLiteral("question %1 ").arg(q + 1);
            agree(s.facility, figures[QStringLiteral("facility")],
                  name + QStringLiteral("facility"));
            agree(s.deviation, figures[QStringLiteral("sd")], name + QStringLiteral("SD"));
            agree(s.discrimination, figures[QStringLiteral("discrimination")],
                  name + QStringLiteral("discrimination"));
            agree(s.upperFacility, figures[QStringLiteral("upper")],
                  name + QStringLiteral("upper 27 %"));
            agree(s.lowerFacility, figures[QStringLiteral("lower")],
                  name + QStringLiteral("lower 27 %"));
            agree(s.alphaWithout, figures[QStringLiteral("alpha_without")],
                  name + QStringLiteral("alpha if left out"));
            const QJsonObject answers = figures[QStringLiteral("answers")].toObject();
            for (const ChoiceRow &row : choiceRows(data, q)) {
                if (row.kind == ChoiceRow::OtherWrong || row.kind == ChoiceRow::NotChosen)
                    continue;
                QString key = row.kind == ChoiceRow::NoAnswer ? QString() : row.answer;
                if (row.right && data.questions[q].kind == u"direct")
                    key = QStringLiteral("<right>");
                const QString what = name + QStringLiteral("answer \"%1\" ").arg(row.answer);
                if (row.count == 0) {
                    QVERIFY2(!answers.contains(key), qPrintable(what));
                    continue;
                }
                const QJsonObject answer = answers[key].toObject();
                QVERIFY2(!answer.isEmpty(), qPrintable(what + QStringLiteral("missing")));
                QCOMPARE(row.count, answer[QStringLiteral("count")].toInt());
                agree(row.share, answer[QStringLiteral("share")], what + QStringLiteral("share"));
                agree(row.meanPercentage, answer[QStringLiteral("mean")],
                      what + QStringLiteral("mean percentage"));
                agree(row.pointBiserial, answer[QStringLiteral("pb")],
                      what + QStringLiteral("point-biserial"));
                ++answersCompared;
            }
        }
        QVERIFY(answersCompared > 3 * Questions);

        // The wrongly keyed question, and it alone, is flagged for its key:
        // the stronger pupils chose C.
        for (int q = 0; q < Questions; ++q)
            QVERIFY2(
                statistics[q].checkKey == (q == WronglyKeyed),
                qPrintable(QStringLiteral("question %1: %2").arg(q + 1).arg(statistics[q].flag)));
        QVERIFY2(statistics[WronglyKeyed].flag.contains(QStringLiteral("\"C\"")),
                 qPrintable(statistics[WronglyKeyed].flag));
        QVERIFY(*statistics[WronglyKeyed].discrimination < 0);
        // On question 5 no one chose D: counted, as the history keeps only
        // the choices chosen.
        QStringList fifth;
        for (const ChoiceRow &row : choiceRows(data, 4))
            fifth.append(rowText(row));
        QVERIFY2(fifth.contains(QStringLiteral("(1 unseen) 0")), qPrintable(fifth.join(u'|')));
    }

    void theChoiceTablesRows_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("answers"); // one a pupil to the question
        QTest::addColumn<QStringList>("rows"); // answer, * when right, count
        QTest::addRow("every choice chosen")
            << "choice" << QStringList { "A", "B", "B", "C", "D", "A" }
            << QStringList { "A* 2", "B 2", "C 1", "D 1" };
        QTest::addRow("the right one chosen by none, two by none, no answer")
            << "choice" << QStringList { "B", "B", "", "B" }
            << QStringList { "A* 0", "B 3", "(2 unseen) 0", "(none) 1" };
        QTest::addRow("direct: right answers as one, three wrong (ties by text), the others")
            << "direct" << QStringList { "A", "x", "x", "y", "y", "z", "u", "v", "" }
            << QStringList { "A* 1", "x 2", "y 2", "u 1", "(others) 2", "(none) 1" };
    }

    void theChoiceTablesRows()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, rows);
        QList<QStringList> runs;
        for (const QString &answer : answers)
            runs.append({ answer });
        const ItemData data = smallClass({ kind }, { QStringLiteral("A") }, runs);
        QStringList got;
        for (const ChoiceRow &row : choiceRows(data, 0))
            got.append(rowText(row));
        QCOMPARE(got, rows);
    }

    void flagsAreTrueOfTheFiguresShown()
    {
        // Four pupils, three of them right on the first question; the one
        // wrong did best on the rest. The flag says so, and only so.
        const ItemData four = smallClass(
            { "choice", "choice", "choice" }, { "A", "A", "A" },
            { { "B", "A", "A" }, { "A", "A", "B" }, { "A", "B", "B" }, { "A", "B", "A" } });
        const QList<QuestionStatistics> s = questionStatistics(four);
        QVERIFY(s[0].discrimination && *s[0].discrimination < 0);
        QVERIFY(s[0].checkKey);
        QVERIFY2(s[0].flag.contains(QStringLiteral("did worse on this question")),
                 qPrintable(s[0].flag));
        QVERIFY2(!s[0].flag.contains(QStringLiteral("did well elsewhere did not do well")),
                 qPrintable(s[0].flag));

        // Everyone right on the first of two questions: no spread on it,
        // so its figures are missing, and nothing shows as -0.
        const ItemData three = smallClass({ "direct", "direct" }, { "A", "A" },
                                          { { "A", "A" }, { "A", "B" }, { "A", "A" } });
        QCOMPARE(questionStatistics(three)[0].discrimination, std::nullopt);
        QCOMPARE(figure(-0.0001, 2), QStringLiteral("0.00"));
        QCOMPARE(figure(-0.004999, 2), QStringLiteral("0.00"));
        QCOMPARE(figure(-0.005001, 2), QStringLiteral("-0.01"));
        QCOMPARE(figure(-0.04, 1), QStringLiteral("0.0"));
        const TestStatistics whole = testStatistics(three);
        QVERIFY(whole.alpha);
        QCOMPARE(figure(*whole.alpha, 2), QStringLiteral("0.00"));
    }
};

QTEST_GUILESS_MAIN(ItemAnalysisTest)
#include "tst_itemanalysis.moc"
