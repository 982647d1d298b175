/*
 * Checks how texts become numbers and numbers become texts, and the score line built from them.
 * Nearly every check is a pair: a _data slot fills a table of inputs and expected results, and the
 * slot of the same name without the suffix runs once for each row, fetching the columns by name.
 * The last pair joins the parts, as the percentage is computed in single precision and its
 * expected text depends on how singleText rounds it.
 */
#include "core/summary.h"
#include "core/textnum.h"

#include <QTest>

#include <cmath>
#include <limits>

class TextNumTest : public QObject
{
    Q_OBJECT

private slots:
    void numericValue_data();
    void numericValue();
    void lowerCase_data();
    void lowerCase();
    void roundHalfEven_data();
    void roundHalfEven();
    void toInt16_data();
    void toInt16();
    void intText_data();
    void intText();
    void singleText_data();
    void singleText();
    void summary_data();
    void summary();
};

// The rule the rows pin: blanks, tabs and line feeds are skipped wherever they stand, and reading
// stops at the first character that cannot continue the number. What was read up to there counts,
// and nothing read gives 0. So "1 2" is 12, while "1.2.3" stops at its second point and gives 1.2.
void TextNumTest::numericValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addRow("plain") << "3" << 3.0;
    QTest::addRow("leading blank") << " 3" << 3.0;
    QTest::addRow("words after") << "3 choices" << 3.0;
    QTest::addRow("word") << "three" << 0.0;
    QTest::addRow("empty") << "" << 0.0;
    QTest::addRow("blank inside digits") << "1 2" << 12.0;
    QTest::addRow("tab and line feed inside") << "1\t2\n3" << 123.0;
    QTest::addRow("negative") << "-2" << -2.0;
    QTest::addRow("plus") << "+7" << 7.0;
    QTest::addRow("sign then blank") << "- 4" << -4.0;
    QTest::addRow("fraction") << "2.5" << 2.5;
    QTest::addRow("leading point") << ".5" << 0.5;
    QTest::addRow("two points") << "1.2.3" << 1.2;
    QTest::addRow("exponent") << "1.5e2" << 150.0;
    QTest::addRow("capital exponent, sign") << "2E-1" << 0.2;
    // An e counts as an exponent only when digits follow it, after a sign or not; otherwise the
    // number ends before the e, here and in "3eggs".
    QTest::addRow("exponent without digits") << "3e" << 3.0;
    QTest::addRow("exponent then word") << "3eggs" << 3.0;
    QTest::addRow("sign alone") << "-" << 0.0;
    // A carriage return is not among the skipped blanks, unlike the line feed above.
    QTest::addRow("carriage return stops") << "1\r2" << 1.0;
    QTest::addRow("coordinate") << "-9" << -9.0;
    // The second character is an Arabic-Indic digit. QChar::isDigit would accept it, so the reader
    // has to test for 0 to 9 itself.
    QTest::addRow("non-ASCII digit stops") << QString::fromUtf8("1٢") << 1.0;
}

void TextNumTest::numericValue()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(TextNum::numericValue(text), value);
}

void TextNumTest::lowerCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("lower");
    QTest::addRow("ascii") << "New York"
                           << "new york";
    QTest::addRow("other characters kept") << "A-1, B!"
                                           << "a-1, b!";
    QTest::addRow("accented") << QString::fromUtf8("ÉCOLE Über") << QString::fromUtf8("école über");
    QTest::addRow("greek") << QString::fromUtf8("ΑΒΓ") << QString::fromUtf8("αβγ");
    // The letter takes two UTF-16 units in both cases, so it must be lowered as a pair and not
    // unit by unit.
    QTest::addRow("outside the BMP") << QString::fromUtf8("𐐀x") << QString::fromUtf8("𐐨x");
    QTest::addRow("emoji untouched") << QString::fromUtf8("A😀") << QString::fromUtf8("a😀");
}

void TextNumTest::lowerCase()
{
    QFETCH(QString, text);
    QFETCH(QString, lower);
    const QString result = TextNum::lowerCase(text);
    QCOMPARE(result, lower);
    // Lower-casing must keep the length in UTF-16 units; a mapping that turns one character into
    // several would break this.
    QCOMPARE(result.size(), text.size());
}

void TextNumTest::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");
    QTest::addRow("half down to even") << 2.5 << 2.0;
    QTest::addRow("half up to even") << 3.5 << 4.0;
    // The result may be negative zero, which compares equal to 0.0.
    QTest::addRow("negative half") << -0.5 << 0.0;
    QTest::addRow("above half") << 2.51 << 3.0;
    QTest::addRow("below half") << 9.49 << 9.0;
}

void TextNumTest::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(double, rounded);
    QCOMPARE(TextNum::roundHalfEven(value), rounded);
    // toInt16 has to round by the same rule, so each row goes through both functions. The rows
    // stay well inside 16 bits, where no clamping interferes.
    QCOMPARE(double(TextNum::toInt16(value)), rounded);
}

// Converting a double that does not fit an integer type is undefined in C++, so the limits and the
// not-a-number case must be settled before the cast. 32767.4 is rounded first and then fits.
void TextNumTest::toInt16_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("result");
    QTest::addRow("half to even") << 104.5 << 104;
    QTest::addRow("largest") << 32767.4 << 32767;
    QTest::addRow("too large clamps") << 40000.0 << 32767;
    QTest::addRow("too small clamps") << -1e9 << -32768;
    QTest::addRow("infinity clamps") << std::numeric_limits<double>::infinity() << 32767;
    QTest::addRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0;
}

void TextNumTest::toInt16()
{
    QFETCH(double, value);
    QFETCH(int, result);
    QCOMPARE(int(TextNum::toInt16(value)), result);
}

void TextNumTest::intText_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::addRow("zero") << 0 << "0";
    QTest::addRow("label count") << 3 << "3";
    QTest::addRow("negative, no blank") << -9 << "-9";
    QTest::addRow("16-bit extremes") << -32768 << "-32768";
}

void TextNumTest::intText()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(TextNum::intText(value), text);
}

void TextNumTest::singleText_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");
    QTest::addRow("whole") << 104.0f << "104";
    QTest::addRow("negative whole") << -9.0f << "-9";
    QTest::addRow("zero") << 0.0f << "0";
    QTest::addRow("negative zero") << -0.0f << "0";
    QTest::addRow("half") << 0.5f << "0.5";
    // At most seven significant digits are shown. The next row rounds to 90.90910 and then loses
    // its last zero.
    QTest::addRow("seven digits") << 66.666672f << "66.66667";
    QTest::addRow("trailing zero dropped") << 90.909096f << "90.9091";
}

void TextNumTest::singleText()
{
    QFETCH(float, value);
    QFETCH(QString, text);
    QCOMPARE(TextNum::singleText(value), text);
}

void TextNumTest::summary_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("possible");
    QTest::addColumn<QString>("percentage");
    QTest::addRow("2 of 3") << 2 << 3 << "66.66667";
    // Dividing first in single precision turns 1/3 into 0.33333334, and times 100 that gives about
    // 33.333336, shown as 33.33334. Multiplying first, or working in double, would end in
    // 33.33333. The row for 10 of 11 depends on the same order.
    QTest::addRow("1 of 3") << 1 << 3 << "33.33334";
    QTest::addRow("5 of 6") << 5 << 6 << "83.33333";
    QTest::addRow("10 of 11") << 10 << 11 << "90.9091";
    QTest::addRow("1 of 2") << 1 << 2 << "50";
    QTest::addRow("3 of 3") << 3 << 3 << "100";
    QTest::addRow("0 of 4") << 0 << 4 << "0";
}

void TextNumTest::summary()
{
    QFETCH(int, score);
    QFETCH(int, possible);
    QFETCH(QString, percentage);
    QCOMPARE(TextNum::singleText(Summary::percentage(score, possible)), percentage);
    // The percent sign after %3 has no digit behind it, so arg() leaves it in the text.
    QCOMPARE(Summary::text(score, possible),
             QStringLiteral("You got %1 marks out of a possible %2 marks! thats %3%!")
                 .arg(score)
                 .arg(possible)
                 .arg(percentage));
}

QTEST_GUILESS_MAIN(TextNumTest)
#include "tst_textnum.moc"
