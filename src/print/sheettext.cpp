#include "print/sheettext.h"

#include <QPainter>

#include <algorithm>

namespace Printing {

Style::Style(QPaintDevice &paintDevice) : device(&paintDevice), dpi(paintDevice.logicalDpiY())
{
    QFont base(QStringLiteral("Sans Serif"));
    base.setStyleHint(QFont::SansSerif);
    // Unhinted outlines keep widths as the printer draws them.
    base.setHintingPreference(QFont::PreferNoHinting);
    // Any letter spacing at all turns ligatures off, so that "fi" stays
    // two letters and a search of the PDF for "fit" finds it; this much
    // is far too little to see.
    base.setLetterSpacing(QFont::AbsoluteSpacing, 0.02);
    body = sized(base, 11);
    strong = body;
    strong.setBold(true);
    italic = body;
    italic.setItalic(true);
    title = sized(base, 18);
    title.setBold(true);
    small = sized(base, 9);
    answer = sized(base, 11);
    answer.setBold(true);
    answerItalic = answer;
    answerItalic.setItalic(true);
    tick = sized(base, 13);
    tick.setBold(true);
}

namespace {
// Text as it stands in the test, with its line breaks kept as breaks.
QString withLineBreaks(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(u'\n', QChar::LineSeparator);
    return text;
}
} // namespace

template<typename Place>
void TextBlock::layOut(const QString &text, const QFont &font, qreal width, const Style &style,
                       Qt::Alignment alignment, Place place)
{
    m_layout = std::make_shared<QTextLayout>(withLineBreaks(text), font, style.device);
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_layout->setTextOption(option);
    m_layout->setCacheEnabled(true);
    m_layout->beginLayout();
    qreal y = 0;
    for (int index = 0;; ++index) {
        QTextLine line = m_layout->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        line.setPosition(QPointF(0, place(index, line, y)));
        y += line.height();
    }
    m_layout->endLayout();
    m_height = y;
}

TextBlock::TextBlock(const QString &text, const QFont &font, qreal width, const Style &style,
                     Qt::Alignment alignment)
{
    layOut(text, font, width, style, alignment, [](int, const QTextLine &, qreal y) { return y; });
}

TextBlock TextBlock::onRows(const QString &text, const QFont &font, qreal width, const Style &style,
                            qreal rowHeight, qreal lift)
{
    TextBlock block;
    block.layOut(text, font, width, style, Qt::AlignLeft,
                 [&](int index, const QTextLine &line, qreal) {
                     return (index + 1) * rowHeight - lift - line.ascent();
                 });
    block.m_height = std::max(1, block.lines()) * rowHeight;
    return block;
}

void TextBlock::draw(QPainter &painter, QPointF topLeft) const
{
    if (m_layout)
        m_layout->draw(&painter, topLeft);
}

void rule(QPainter &painter, const Style &style, qreal x1, qreal x2, qreal y)
{
    painter.setPen(QPen(Quiet, style.pt(0.6)));
    painter.drawLine(QPointF(x1, y), QPointF(x2, y));
}

} // namespace Printing
