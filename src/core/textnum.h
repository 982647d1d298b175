#pragma once

#include <QString>

// Text and number helpers shared by every part of the program.
namespace TextNum {

// The numeric value of a text: blanks, tabs and line feeds are skipped
// wherever they stand; then an optional sign, digits with an optional decimal
// point and an optional exponent are read as far as they go. A text that
// begins with no number is 0 ("3 choices" is 3, "three" is 0, "1 2" is 12).
double numericValue(const QString &text);

// The one lower-case mapping used everywhere: each character is replaced by
// its lower-case character, so the length (and a caret offset) never changes.
QString lowerCase(const QString &text);

// Rounds to the nearest whole number, halves to the even neighbour.
double roundHalfEven(double value);

// roundHalfEven, then clamped into the 16-bit range (NaN gives 0): for values
// that end up in a 16-bit field or a pixel position.
qint16 toInt16(double value);

// An integer as decimal digits, a minus sign when negative, no leading blank.
QString intText(int value);

// A single-precision number rounded to seven significant digits, trailing
// zeros after the point dropped and the point too when nothing follows it.
QString singleText(float value);

} // namespace TextNum
