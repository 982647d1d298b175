#pragma once

// The pieces a printed sheet is laid out in, each never split across pages:
// the header, the questions and the closing line. The labelling question's
// block, with its picture, is in labellingblock.h. Within quizmo_print.

#include "core/question.h"
#include "print/sheettext.h"
#include "print/testsheet.h"

#include <memory>

namespace Printing {

// One piece of a page that is never split: the header, a question, the total.
// It paints with its top-left corner at the painter's origin.
class Block
{
public:
    virtual ~Block() = default;
    qreal height() const { return m_height; }
    virtual void paint(QPainter &painter, Sheet sheet) const = 0;

protected:
    qreal m_height = 0;
};

// The columns every question shares: its number on the left, its marks on
// the right, the question between them.
struct Columns
{
    Columns(const Style &style, qreal pageWidth, int lastNumber);
    qreal numberWidth, marksWidth, width, bodyX, bodyWidth;
};

// A question's block: its number and marks in their columns, the question
// between them painted by each kind.
class QuestionBlock : public Block
{
protected:
    QuestionBlock(const Style &style, const Columns &columns, int number, int marks);

    void paintHead(QPainter &painter) const;

    const Style &m_style;
    const Columns &m_columns;

private:
    TextBlock m_number, m_marks;
    qreal m_marksTop = 0;
};

// The title, the pupil's name and the date; on the key, "Answer key".
std::unique_ptr<Block> headerBlock(const Style &style, const QString &title, qreal width);

// The question, then ruled lines for the answer: as many as the right answer
// needs, so the key's answer always has room, and the sheet as much.
std::unique_ptr<Block> directBlock(const Style &style, const Columns &columns, int number,
                                   const Question &question);

// The question, then its choices lettered A, B, C... each with a box to tick.
std::unique_ptr<Block> choiceBlock(const Style &style, const Columns &columns, int number,
                                   const Question &question);

// A line of text across the page: the total, or word of an empty test; with
// a rule above it when `ruled`.
std::unique_ptr<Block> closingBlock(const Style &style, const QString &text, const QFont &font,
                                    qreal width, Qt::Alignment alignment, bool ruled);

} // namespace Printing
