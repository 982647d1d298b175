#pragma once

#include <QString>

namespace Summary {

// The percentage as the summary shows it: Score / Possible rounded to single
// precision, times 100 rounded to single precision again.
float percentage(int score, int possible);

// "You got 2 marks out of a possible 3 marks! thats 66.66667%!". With nothing
// possible there is no percentage to give, so the sentence ends after the marks.
QString text(int score, int possible);

} // namespace Summary
