#include "gui/widgets/usertext.h"

namespace UserText {

QString toolTip(const QString &text)
{
    if (text.isEmpty())
        return text;
    // Written as HTML on purpose, so that the escaped characters show as
    // themselves however the text begins.
    return QStringLiteral("<p style=\"white-space:pre-wrap\">%1</p>").arg(text.toHtmlEscaped());
}

} // namespace UserText
