#include "core/summary.h"

#include "core/textnum.h"

#include <QCoreApplication>

namespace Summary {

float percentage(int score, int possible)
{
    const float quotient = float(double(score) / double(possible));
    return float(double(quotient) * 100.0);
}

QString text(int score, int possible)
{
    const QString marks = TextNum::intText(score);
    const QString outOf = TextNum::intText(possible);
    if (possible == 0)
        return QCoreApplication::translate("Summary",
                                           "You got %1 marks out of a possible %2 marks!")
            .arg(marks, outOf);
    // The percentage keeps its digits as they are; only the point may differ.
    QString percent = TextNum::singleText(percentage(score, possible));
    //: The decimal point of the summary's percentage (66.66667): "," where a
    //: language writes 66,66667.
    percent.replace(u'.', QCoreApplication::translate("Summary", "."));
    //: The run's summary, as the program has always worded it in English
    //: ("thats" included); %1 the marks got, %2 the marks possible, %3 the
    //: percentage with its digits as they are (66.66667).
    return QCoreApplication::translate("Summary",
                                       "You got %1 marks out of a possible %2 marks! thats %3%!")
        .arg(marks, outOf, percent);
}

} // namespace Summary
