/*
 * Measures and paints the pieces of a page that are never split. Each block lays out its text and
 * fixes its height in its constructor, then paints from those stored offsets, so a caller can
 * place blocks by height() before anything is drawn. The constructors are not told which sheet is
 * wanted: answers are measured every time, and paint() alone decides whether to show them, which
 * keeps a sheet and its key in step. Blocks keep references to the Style, and question blocks to
 * the Columns too, so both must outlive them.
 */
#include "print/sheetblocks.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace Printing {

namespace {

QString marksText(int marks)
{
    // One mark has its own string; any other number, 0 included, takes the second, so 0 gives "(0
    // marks)".
    return marks == 1 ? QCoreApplication::translate("TestSheet", "(1 mark)")
                      : QCoreApplication::translate("TestSheet", "(%1 marks)").arg(marks);
}

QString choiceLetter(int index)
{
    // The index counts from 0: 0 gives A and 25 gives Z. Past the alphabet the position is used
    // instead, so 26 gives "27".
    return index < 26 ? QString(QChar(u'A' + index)) : QString::number(index + 1);
}

} // namespace

Columns::Columns(const Style &style, qreal pageWidth, int lastNumber)
{
    // Measured for two digits at least: a test of 7 questions gets the room of "10.", one of 120
    // the room of "120.". The 8 points keep the number off the question.
    numberWidth = style.metrics(style.strong)
                      .horizontalAdvance(QString::number(std::max(lastNumber, 10)) + u'.')
        + style.pt(8);
    // Sized for a two-digit mark. A text wider than the column wraps inside it.
    marksWidth = style.metrics(style.small).horizontalAdvance(marksText(12)) + style.pt(8);
    width = pageWidth;
    bodyX = numberWidth;
    // On a very narrow page the question still keeps 72 points, so the widths derived from it stay
    // above zero: a choice's text, 34 points in, has 38 left.
    bodyWidth = std::max(style.pt(72), width - numberWidth - marksWidth);
}

// Leaves m_height at 0: a derived class must set it once its own content is measured, or the next
// block on the page would be placed over this one.
QuestionBlock::QuestionBlock(const Style &style, const Columns &columns, int number, int marks)
    : m_style(style), m_columns(columns)
{
    m_number = TextBlock(QString::number(number) + u'.', style.strong, columns.numberWidth, style);
    m_marks = TextBlock(marksText(marks), style.small, columns.marksWidth, style, Qt::AlignRight);
    // The marks stand on the first line's baseline.
    m_marksTop = style.metrics(style.body).ascent() - style.metrics(style.small).ascent();
}

// Leaves the pen at Quiet, so a caller sets its own colour before drawing the question.
void QuestionBlock::paintHead(QPainter &painter) const
{
    painter.setPen(Ink);
    m_number.draw(painter, QPointF(0, 0));
    painter.setPen(Quiet);
    m_marks.draw(painter, QPointF(m_columns.width - m_columns.marksWidth, m_marksTop));
}

namespace {

// The title, the pupil's name and the date; on the key, "Answer key".
class HeaderBlock : public Block
{
public:
    // Works down from the title's measured height, so a title that wraps onto a second line pushes
    // the name row, the key's line and the rule down with it.
    HeaderBlock(const Style &style, const QString &title, qreal width)
        : m_style(style), m_width(width)
    {
        m_title = TextBlock(title, style.title, width, style);
        m_name = TextBlock(QCoreApplication::translate("TestSheet", "Name:"), style.body, width,
                           style);
        m_date = TextBlock(QCoreApplication::translate("TestSheet", "Date:"), style.body, width,
                           style);
        // Laid out for both sheets, as its height is part of m_ruleY. Measuring it for the key
        // alone would make the key's header taller and shift every block after it.
        m_key = TextBlock(QCoreApplication::translate("TestSheet", "Answer key"), style.answer,
                          width, style);
        const QFontMetricsF body = style.metrics(style.body);
        // Where the writing line starts: measured from the translated label, so a longer word
        // shortens the line and is not struck through.
        m_nameWidth = body.horizontalAdvance(QCoreApplication::translate("TestSheet", "Name:"))
            + style.pt(6);
        m_dateWidth = body.horizontalAdvance(QCoreApplication::translate("TestSheet", "Date:"))
            + style.pt(6);
        m_rowTop = m_title.height() + style.pt(14);
        m_rowHeight = m_name.height() + style.pt(4);
        m_keyTop = m_rowTop + m_rowHeight + style.pt(8);
        m_ruleY = m_keyTop + m_key.height() + style.pt(4);
        m_height = m_ruleY + style.pt(2);
    }

    void paint(QPainter &painter, Sheet sheet) const override
    {
        painter.setPen(Ink);
        m_title.draw(painter, QPointF(0, 0));
        // "Name: ____________   Date: ________", the date a third as long.
        const qreal gap = m_style.pt(24);
        // On a page 500 points wide the date starts at 310, the name's line stops 24 short of it
        // at 286, and the date's line runs on to 500.
        const qreal dateX = m_width * 0.62;
        const qreal lineY = m_rowTop + m_rowHeight;
        painter.setPen(Ink);
        m_name.draw(painter, QPointF(0, m_rowTop));
        m_date.draw(painter, QPointF(dateX, m_rowTop));
        // rule() changes the painter's pen, so both labels are drawn before it and the pen is set
        // again afterwards.
        rule(painter, m_style, m_nameWidth, dateX - gap, lineY);
        rule(painter, m_style, dateX + m_dateWidth, m_width, lineY);
        if (sheet == Sheet::AnswerKey) {
            painter.setPen(AnswerColour);
            m_key.draw(painter, QPointF(0, m_keyTop));
        }
        painter.setPen(QPen(Ink, m_style.pt(1)));
        painter.drawLine(QPointF(0, m_ruleY), QPointF(m_width, m_ruleY));
    }

private:
    const Style &m_style;
    qreal m_width;
    TextBlock m_title, m_name, m_date, m_key;
    qreal m_nameWidth = 0, m_dateWidth = 0;
    qreal m_rowTop = 0, m_rowHeight = 0, m_keyTop = 0, m_ruleY = 0;
};

// The question, then ruled lines for the answer: as many as the right answer
// needs, so the key's answer always has room, and the sheet as much.
class DirectBlock : public QuestionBlock
{
public:
    DirectBlock(const Style &style, const Columns &columns, int number, const Question &question)
        : QuestionBlock(style, columns, number, question.marks())
    {
        m_text = TextBlock(question.text, style.body, columns.bodyWidth, style);
        m_rowHeight = style.pt(26);
        m_indent = style.pt(6);
        // Taken from the right answer on either sheet. An answer of three lines takes 3 × 26 = 78
        // points, and an empty one still gets a row of 26. The width is less by the indent, so
        // that the indented text ends at the column's edge.
        m_answer = TextBlock::onRows(question.answer, style.answer, columns.bodyWidth - m_indent,
                                     style, m_rowHeight, style.pt(4));
        m_answerTop = m_text.height();
        m_height = m_answerTop + m_answer.height();
    }

    void paint(QPainter &painter, Sheet sheet) const override
    {
        paintHead(painter);
        const qreal x = m_columns.bodyX;
        painter.setPen(Ink);
        m_text.draw(painter, QPointF(x, 0));
        // The same minimum of one row that onRows() used for the height; the two must agree, or
        // the rules would run past the block or stop short of its end.
        const int rows = std::max(1, m_answer.lines());
        // Rows count from 1 because each rule lies at the bottom of its row, leaving a row's
        // height to write in above the first.
        for (int row = 1; row <= rows; ++row)
            rule(painter, m_style, x, x + m_columns.bodyWidth, m_answerTop + row * m_rowHeight);
        if (sheet == Sheet::AnswerKey) {
            painter.setPen(AnswerColour);
            m_answer.draw(painter, QPointF(x + m_indent, m_answerTop));
        }
    }

private:
    TextBlock m_text, m_answer;
    qreal m_rowHeight = 0, m_indent = 0, m_answerTop = 0;
};

// The question, then its choices lettered A, B, C... each with a box to tick.
class ChoiceBlock : public QuestionBlock
{
public:
    ChoiceBlock(const Style &style, const Columns &columns, int number, const Question &question)
        : QuestionBlock(style, columns, number, question.marks()), m_right(question.rightChoice)
    {
        m_text = TextBlock(question.text, style.body, columns.bodyWidth, style);
        // Offsets from the question's left edge: the box takes 0 to 10 points, the letter starts
        // at 17 and the choice's text at 34.
        m_box = style.pt(10);
        m_letterX = style.pt(17);
        m_choiceX = style.pt(34);
        const qreal spacing = style.pt(5);
        qreal y = m_text.height();
        for (int i = 0; i < question.choices.size(); ++i) {
            // The first choice stands 6 points below the question, each later one 5 below the
            // choice before it.
            y += i == 0 ? style.pt(6) : spacing;
            Choice choice;
            choice.top = y;
            choice.letter = TextBlock(choiceLetter(i), style.strong, m_choiceX, style);
            choice.text = TextBlock(question.choices.at(i), style.body,
                                    columns.bodyWidth - m_choiceX, style);
            y += choice.text.height();
            m_choices.push_back(std::move(choice));
        }
        // A record with no right choice: the key says so, the sheet keeps
        // the room empty so that both have the same pages.
        if (m_right < 0 || m_right >= int(m_choices.size())) {
            m_noneTop = y + spacing;
            m_none = TextBlock(QCoreApplication::translate(
                                   "TestSheet", "No choice of this question is marked right."),
                               style.answerItalic, columns.bodyWidth, style);
            y = m_noneTop + m_none.height();
        }
        m_height = y;
    }

    void paint(QPainter &painter, Sheet sheet) const override
    {
        paintHead(painter);
        const qreal x = m_columns.bodyX;
        painter.setPen(Ink);
        m_text.draw(painter, QPointF(x, 0));
        for (int i = 0; i < int(m_choices.size()); ++i) {
            const Choice &choice = m_choices[size_t(i)];
            const bool marked = sheet == Sheet::AnswerKey && i == m_right;
            // The box sits on the first line's baseline, like a letter.
            const QRectF box(x, choice.top + choice.text.firstAscent() - m_box + m_style.pt(0.5),
                             m_box, m_box);
            painter.setPen(QPen(Ink, m_style.pt(0.8)));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box);
            // The box was outlined in Ink already; only the right choice's letter, text and tick
            // take the answer colour.
            painter.setPen(marked ? AnswerColour : Ink);
            choice.letter.draw(painter, QPointF(x + m_letterX, choice.top));
            choice.text.draw(painter, QPointF(x + m_choiceX, choice.top));
            if (marked) {
                // drawText() uses the painter's own font, unlike a TextBlock, which carries the
                // font it was laid out with.
                painter.setFont(m_style.tick);
                // Grown by the box's size on each side, to 30 points square, the rectangle has
                // room for the larger tick and keeps it centred on the box.
                painter.drawText(box.adjusted(-m_box, -m_box, m_box, m_box), Qt::AlignCenter,
                                 QStringLiteral("\u2713"));
            }
        }
        if (sheet == Sheet::AnswerKey && m_none.lines() > 0) {
            painter.setPen(AnswerColour);
            m_none.draw(painter, QPointF(x, m_noneTop));
        }
    }

private:
    struct Choice
    {
        qreal top = 0;
        TextBlock letter, text;
    };
    int m_right;
    TextBlock m_text, m_none;
    std::vector<Choice> m_choices;
    qreal m_box = 0, m_letterX = 0, m_choiceX = 0, m_noneTop = 0;
};

// A line of text across the page: the total, or word of an empty test.
class ClosingBlock : public Block
{
public:
    ClosingBlock(const Style &style, const QString &text, const QFont &font, qreal width,
                 Qt::Alignment alignment, bool ruled)
        : m_style(style), m_width(width), m_ruled(ruled)
    {
        // The text starts 8 points below the rule, or at the block's very top when there is none.
        m_textTop = ruled ? style.pt(8) : 0;
        m_text = TextBlock(text, font, width, style, alignment);
        m_height = m_textTop + m_text.height();
    }

    void paint(QPainter &painter, Sheet) const override
    {
        if (m_ruled) {
            painter.setPen(QPen(Ink, m_style.pt(1)));
            painter.drawLine(QPointF(0, 0), QPointF(m_width, 0));
        }
        painter.setPen(Ink);
        m_text.draw(painter, QPointF(0, m_textTop));
    }

private:
    const Style &m_style;
    qreal m_width;
    bool m_ruled;
    TextBlock m_text;
    qreal m_textTop = 0;
};

} // namespace

std::unique_ptr<Block> headerBlock(const Style &style, const QString &title, qreal width)
{
    return std::make_unique<HeaderBlock>(style, title, width);
}

std::unique_ptr<Block> directBlock(const Style &style, const Columns &columns, int number,
                                   const Question &question)
{
    return std::make_unique<DirectBlock>(style, columns, number, question);
}

std::unique_ptr<Block> choiceBlock(const Style &style, const Columns &columns, int number,
                                   const Question &question)
{
    return std::make_unique<ChoiceBlock>(style, columns, number, question);
}

std::unique_ptr<Block> closingBlock(const Style &style, const QString &text, const QFont &font,
                                    qreal width, Qt::Alignment alignment, bool ruled)
{
    return std::make_unique<ClosingBlock>(style, text, font, width, alignment, ruled);
}

} // namespace Printing
