#include "gui/widgets/keeplowercase.h"

#include "core/textnum.h"

#include <QLineEdit>

void keepLowerCase(QLineEdit *box)
{
    QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString &text) {
        const QString lower = TextNum::lowerCase(text);
        if (lower == text)
            return; // already lower-case: the change raised by setText ends here
        const int caret = box->cursorPosition();
        box->setText(lower);
        box->setCursorPosition(caret);
    });
}
