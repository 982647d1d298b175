/*
 * Turns text into numbers, numbers into text and text into lower case, keeping no state between
 * calls. numericValue() filters its input into a plain number before strtod sees it, so text after
 * the number never matters. toInt16() builds on roundHalfEven() and then clamps, while the other
 * functions stand alone.
 */
#include "core/textnum.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace TextNum {

namespace {
bool skipped(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}
} // namespace

double numericValue(const QString &text)
{
    // Gather the characters of the number (blanks dropped) into plain ASCII,
    // then let strtod do the conversion.
    std::string number;
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Moves `i` past blanks and returns the character there without taking it. At the end it gives
    // a null QChar, which matches no test below, so the loops need no bounds check of their own.
    auto peek = [&]() -> QChar {
        while (i < n && skipped(text[i]))
            ++i;
        return i < n ? text[i] : QChar();
    };
    auto isDigit = [](QChar c) {
        return c >= u'0' && c <= u'9';
    };

    QChar c = peek();
    if (c == u'+' || c == u'-') {
        number += char(c.unicode());
        ++i;
        c = peek();
    }
    bool digits = false;
    while (isDigit(c)) {
        number += char(c.unicode());
        digits = true;
        ++i;
        c = peek();
    }
    if (c == u'.') {
        number += '.';
        ++i;
        c = peek();
        while (isDigit(c)) {
            number += char(c.unicode());
            digits = true;
            ++i;
            c = peek();
        }
    }
    // A sign or a point alone, such as "-." , has no digit and counts as no number.
    if (!digits)
        return 0.0;
    if (c == u'e' || c == u'E') {
        // Only part of the number when at least one digit follows.
        const qsizetype mark = i;
        // Gathered apart from the number, so that an "e" with no digits after it is dropped: "2
        // eggs" gives 2, "2e3" gives 2000.
        std::string exponent = "e";
        ++i;
        c = peek();
        if (c == u'+' || c == u'-') {
            exponent += char(c.unicode());
            ++i;
            c = peek();
        }
        bool expDigits = false;
        while (isDigit(c)) {
            exponent += char(c.unicode());
            expDigits = true;
            ++i;
            c = peek();
        }
        if (expDigits)
            number += exponent;
        else
            i = mark;
    }
    return std::strtod(number.c_str(), nullptr);
}

QString lowerCase(const QString &text)
{
    QString result = text;
    for (qsizetype i = 0; i < result.size(); ++i) {
        const QChar c = result.at(i);
        // A surrogate pair is mapped as one character, and written back only when the result is a
        // pair too; that keeps the length.
        if (c.isHighSurrogate() && i + 1 < result.size() && result.at(i + 1).isLowSurrogate()) {
            const char32_t code = QChar::surrogateToUcs4(c, result.at(i + 1));
            const char32_t lower = QChar::toLower(code);
            if (QChar::requiresSurrogates(lower)) {
                result[i] = QChar(QChar::highSurrogate(lower));
                result[i + 1] = QChar(QChar::lowSurrogate(lower));
            }
            ++i;
        } else {
            const char32_t lower = QChar::toLower(char32_t(c.unicode()));
            if (!QChar::requiresSurrogates(lower))
                result[i] = QChar(char16_t(lower));
        }
    }
    return result;
}

double roundHalfEven(double value)
{
    return std::nearbyint(value); // the default rounding mode: to nearest, ties to even
}

qint16 toInt16(double value)
{
    // NaN compares false with both limits and would reach the cast.
    if (std::isnan(value))
        return 0;
    const double rounded = roundHalfEven(value);
    // Clamped before the cast, since casting an out-of-range double is undefined: 40000 gives
    // 32767.
    if (rounded >= std::numeric_limits<qint16>::max())
        return std::numeric_limits<qint16>::max();
    if (rounded <= std::numeric_limits<qint16>::min())
        return std::numeric_limits<qint16>::min();
    return static_cast<qint16>(rounded);
}

QString intText(int value)
{
    return QString::number(value);
}

QString singleText(float value)
{
    if (value == 0.0f)
        return QStringLiteral("0"); // never "-0"
    return QString::number(double(value), 'g', 7);
}

} // namespace TextNum
