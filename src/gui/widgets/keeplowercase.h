#pragma once

class QLineEdit;

// Makes `box` lower-case whatever is typed, pasted or set into it, keeping
// the caret at the same offset.
void keepLowerCase(QLineEdit *box);
