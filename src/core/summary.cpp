#include "core/summary.h"

#include "core/textnum.h"

namespace Summary {

float percentage(int score, int possible)
{
    const float quotient = float(double(score) / double(possible));
    return float(double(quotient) * 100.0);
}

QString text(int score, int possible)
{
    QString result = QStringLiteral("You got ") + TextNum::intText(score)
        + QStringLiteral(" marks out of a possible ") + TextNum::intText(possible)
        + QStringLiteral(" marks!");
    if (possible != 0)
        result += QStringLiteral(" thats ") + TextNum::singleText(percentage(score, possible))
            + QStringLiteral("%!");
    return result;
}

} // namespace Summary
