#include "print/testsheet.h"
#include "core/labelrecord.h"

#include <QDir>
#include <QFontMetricsF>
#include <QHash>
#include <QImageReader>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <algorithm>
#include <memory>
#include <vector>

namespace Printing {

namespace {

// The main window measures labels in screen pixels; on paper a pixel is a
// 96th of an inch, the size a picture has on a common screen.
constexpr qreal PixelsPerInch = 96;
// A picture is never sent to the printer finer than this; a large photo is
// scaled down to it first, which keeps files small and printing quick.
constexpr qreal MaxPictureDpi = 300;
constexpr qreal LabelBoxWidth = LabelRecord::BoxWidth;
constexpr qreal LabelBoxHeight = LabelRecord::BoxHeight;

// Dark blue for the answers: clearly apart from the black print in colour,
// and still dark (about 25 % grey) on a grey-scale printer.
const QColor AnswerColour(0, 60, 150);
const QColor Ink(Qt::black);
// Marks, rules and the footer: lighter than the text, yet printed clearly.
const QColor Quiet(85, 85, 85);

// Fonts and units for one paint device. Lengths on the page are in the
// device's pixels; pt() and px() convert from points and from screen pixels.
struct Style
{
    explicit Style(QPaintDevice &paintDevice) : device(&paintDevice), dpi(paintDevice.logicalDpiY())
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

    static QFont sized(QFont font, qreal points)
    {
        font.setPointSizeF(points);
        return font;
    }

    qreal pt(qreal points) const { return points * dpi / 72; }
    qreal px(qreal pixels) const { return pixels * dpi / PixelsPerInch; }
    QFontMetricsF metrics(const QFont &font) const { return QFontMetricsF(font, device); }

    QPaintDevice *device;
    qreal dpi;
    QFont body, strong, italic, title, small, answer, answerItalic, tick;
};

// Text as it stands in the test, with its line breaks kept as breaks.
QString withLineBreaks(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(u'\n', QChar::LineSeparator);
    return text;
}

// Text wrapped into a width, laid out once and drawn as text (so that a PDF
// holds real, searchable text and fallback fonts supply missing glyphs).
class TextBlock
{
public:
    TextBlock() = default;

    // Lines one under the other.
    TextBlock(const QString &text, const QFont &font, qreal width, const Style &style,
              Qt::Alignment alignment = Qt::AlignLeft)
    {
        layOut(text, font, width, style, alignment,
               [](int, const QTextLine &, qreal y) { return y; });
    }

    // Lines on ruled rows of `rowHeight`, each line's baseline `lift` above
    // the rule at the bottom of its row; at least one row.
    static TextBlock onRows(const QString &text, const QFont &font, qreal width, const Style &style,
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

    qreal height() const { return m_height; }
    int lines() const { return m_layout ? m_layout->lineCount() : 0; }
    qreal firstAscent() const { return lines() > 0 ? m_layout->lineAt(0).ascent() : 0; }
    qreal firstLineHeight() const { return lines() > 0 ? m_layout->lineAt(0).height() : 0; }

    // Drawn in the painter's pen colour.
    void draw(QPainter &painter, QPointF topLeft) const
    {
        if (m_layout)
            m_layout->draw(&painter, topLeft);
    }

private:
    template<typename Place>
    void layOut(const QString &text, const QFont &font, qreal width, const Style &style,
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

    std::shared_ptr<QTextLayout> m_layout;
    qreal m_height = 0;
};

QString marksText(int marks)
{
    return marks == 1 ? QStringLiteral("(1 mark)") : QStringLiteral("(%1 marks)").arg(marks);
}

QString choiceLetter(int index)
{
    return index < 26 ? QString(QChar(u'A' + index)) : QString::number(index + 1);
}

void rule(QPainter &painter, const Style &style, qreal x1, qreal x2, qreal y)
{
    painter.setPen(QPen(Quiet, style.pt(0.6)));
    painter.drawLine(QPointF(x1, y), QPointF(x2, y));
}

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

// The title, the pupil's name and the date; on the key, "Answer key".
class HeaderBlock : public Block
{
public:
    HeaderBlock(const Style &style, const QString &title, qreal width)
        : m_style(style), m_width(width)
    {
        m_title = TextBlock(title, style.title, width, style);
        m_name = TextBlock(QStringLiteral("Name:"), style.body, width, style);
        m_date = TextBlock(QStringLiteral("Date:"), style.body, width, style);
        m_key = TextBlock(QStringLiteral("Answer key"), style.answer, width, style);
        const QFontMetricsF body = style.metrics(style.body);
        m_nameWidth = body.horizontalAdvance(QStringLiteral("Name:")) + style.pt(6);
        m_dateWidth = body.horizontalAdvance(QStringLiteral("Date:")) + style.pt(6);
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
        const qreal dateX = m_width * 0.62;
        const qreal lineY = m_rowTop + m_rowHeight;
        painter.setPen(Ink);
        m_name.draw(painter, QPointF(0, m_rowTop));
        m_date.draw(painter, QPointF(dateX, m_rowTop));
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

// The columns every question shares: its number on the left, its marks on
// the right, the question between them.
struct Columns
{
    Columns(const Style &style, qreal pageWidth, int lastNumber)
    {
        numberWidth = style.metrics(style.strong)
                          .horizontalAdvance(QString::number(std::max(lastNumber, 10)) + u'.')
            + style.pt(8);
        marksWidth = style.metrics(style.small).horizontalAdvance(marksText(12)) + style.pt(8);
        width = pageWidth;
        bodyX = numberWidth;
        bodyWidth = std::max(style.pt(72), width - numberWidth - marksWidth);
    }
    qreal numberWidth, marksWidth, width, bodyX, bodyWidth;
};

class QuestionBlock : public Block
{
protected:
    QuestionBlock(const Style &style, const Columns &columns, int number, int marks)
        : m_style(style), m_columns(columns)
    {
        m_number
            = TextBlock(QString::number(number) + u'.', style.strong, columns.numberWidth, style);
        m_marks
            = TextBlock(marksText(marks), style.small, columns.marksWidth, style, Qt::AlignRight);
        // The marks stand on the first line's baseline.
        m_marksTop = style.metrics(style.body).ascent() - style.metrics(style.small).ascent();
    }

    void paintHead(QPainter &painter) const
    {
        painter.setPen(Ink);
        m_number.draw(painter, QPointF(0, 0));
        painter.setPen(Quiet);
        m_marks.draw(painter, QPointF(m_columns.width - m_columns.marksWidth, m_marksTop));
    }

    const Style &m_style;
    const Columns &m_columns;

private:
    TextBlock m_number, m_marks;
    qreal m_marksTop = 0;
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
        const int rows = std::max(1, m_answer.lines());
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
        m_box = style.pt(10);
        m_letterX = style.pt(17);
        m_choiceX = style.pt(34);
        const qreal spacing = style.pt(5);
        qreal y = m_text.height();
        for (int i = 0; i < question.choices.size(); ++i) {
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
            m_none = TextBlock(QStringLiteral("No choice of this question is marked right."),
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
            painter.setPen(marked ? AnswerColour : Ink);
            choice.letter.draw(painter, QPointF(x + m_letterX, choice.top));
            choice.text.draw(painter, QPointF(x + m_choiceX, choice.top));
            if (marked) {
                painter.setFont(m_style.tick);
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

// A picture, loaded once per printout however many questions use it.
struct Picture
{
    QImage image; // null when there is none
    bool missing = false; // a path was given, but it names no picture
};

// The picture with each label's line drawn from its anchor to an empty
// numbered box where the label stands, then numbered lines to write the
// labels on. The key writes each label in its box and on its line.
class LabellingBlock : public QuestionBlock
{
public:
    LabellingBlock(const Style &style, const Columns &columns, int number, const Question &question,
                   const Picture &picture)
        : QuestionBlock(style, columns, number, question.marks()), m_labels(question.labels)
    {
        qreal y = 0;
        if (!m_labels.isEmpty()) {
            m_intro = TextBlock(
                QStringLiteral("Write the label for each numbered box on the line with its "
                               "number."),
                style.italic, columns.bodyWidth, style);
            y = m_intro.height() + style.pt(6);
        }
        layOutDrawing(question, picture);
        if (m_area.isEmpty()) {
            m_note = TextBlock(QStringLiteral("This question has no picture."), style.italic,
                               columns.bodyWidth, style);
            m_noteTop = y;
            y += m_note.height();
        } else {
            m_drawingTop = y;
            y += m_area.height() * m_unit + style.pt(8);
        }
        y = layOutLines(y);
        m_height = y;
    }

    void paint(QPainter &painter, Sheet sheet) const override
    {
        paintHead(painter);
        const qreal x = m_columns.bodyX;
        painter.setPen(Ink);
        m_intro.draw(painter, QPointF(x, 0));
        painter.setPen(Quiet);
        m_note.draw(painter, QPointF(x, m_noteTop));
        if (!m_area.isEmpty())
            paintDrawing(painter, sheet);
        paintLines(painter, sheet);
    }

private:
    // The area to draw, in the main window's pixels: the picture (or, when
    // it cannot be loaded, a frame where it would be) and every box and line,
    // also those that stand off the picture.
    void layOutDrawing(const Question &question, const Picture &picture)
    {
        QRectF area;
        for (const LabelRecord::Label &label : m_labels) {
            area |= QRectF(label.left, label.top, LabelBoxWidth, LabelBoxHeight);
            area |= QRectF(QPointF(label.X1, label.Y1), QPointF(label.X2, label.Y2))
                        .normalized()
                        .adjusted(-3, -3, 3, 3);
        }
        if (!picture.image.isNull()) {
            m_picture = picture.image;
            m_pictureRect = QRectF(0, 0, m_picture.width(), m_picture.height());
        } else if (picture.missing) {
            // The anchors lie on the picture, so it reaches at least as far.
            qreal right = 320, bottom = 200;
            for (const LabelRecord::Label &label : m_labels) {
                right = std::max(right, qreal(label.X2) + 20);
                bottom = std::max(bottom, qreal(label.Y2) + 20);
            }
            m_pictureRect = QRectF(0, 0, right, bottom);
            m_missing
                = TextBlock(QStringLiteral("Picture not found: %1").arg(question.picturePath),
                            m_style.italic, m_style.px(right) * 0.8, m_style, Qt::AlignCenter);
        }
        m_area = area | m_pictureRect;
        if (m_area.isEmpty())
            return;
        // Its own size, or scaled down to the width there is.
        m_fit = std::min(1.0, m_columns.bodyWidth / m_style.px(m_area.width()));
        m_unit = m_style.px(m_fit);
        m_toPage = QTransform::fromTranslate(-m_area.left(), -m_area.top())
            * QTransform::fromScale(m_unit, m_unit);
        // A picture far finer than any printer shows is thinned out first.
        const qreal dpi
            = m_style.dpi * m_picture.width() / std::max(1.0, m_pictureRect.width() * m_unit);
        if (!m_picture.isNull() && dpi > MaxPictureDpi)
            m_picture
                = m_picture.scaledToWidth(std::max(1, int(m_picture.width() * MaxPictureDpi / dpi)),
                                          Qt::SmoothTransformation);
    }

    qreal layOutLines(qreal top)
    {
        if (m_labels.isEmpty())
            return top - m_style.pt(8) * !m_area.isEmpty();
        // Two columns, numbered down the left one and on down the right.
        const int count = int(m_labels.size());
        const int rows = (count + 1) / 2;
        const qreal gap = m_style.pt(18);
        m_lineColumn = (m_columns.bodyWidth - gap) / 2;
        m_lineNumberWidth = m_style.metrics(m_style.strong).horizontalAdvance(QStringLiteral("12."))
            + m_style.pt(6);
        const qreal rowHeight = m_style.pt(26);
        for (const LabelRecord::Label &label : m_labels) {
            m_lineTexts.push_back(TextBlock::onRows(
                label.text, m_style.answer, m_lineColumn - m_lineNumberWidth - m_style.pt(4),
                m_style, rowHeight, m_style.pt(4)));
            m_lineNumbers.push_back(TextBlock(QString::number(m_lineNumbers.size() + 1) + u'.',
                                              m_style.strong, m_lineNumberWidth, m_style));
        }
        qreal y = top;
        m_lineTops.resize(size_t(count));
        for (int row = 0; row < rows; ++row) {
            const int left = row, right = row + rows;
            qreal height = m_lineTexts[size_t(left)].height();
            if (right < count)
                height = std::max(height, m_lineTexts[size_t(right)].height());
            m_lineTops[size_t(left)] = y;
            if (right < count)
                m_lineTops[size_t(right)] = y;
            y += height;
        }
        m_lineRows = rows;
        m_lineGap = gap;
        return y;
    }

    void paintDrawing(QPainter &painter, Sheet sheet) const
    {
        painter.save();
        painter.translate(m_columns.bodyX, m_drawingTop);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (!m_picture.isNull()) {
            const QRectF place = m_toPage.mapRect(m_pictureRect);
            painter.drawImage(place, m_picture);
            // A hairline round it, just outside: a picture on white would
            // have no edge.
            const qreal hairline = m_style.pt(0.4);
            painter.setPen(QPen(Quiet, hairline));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(
                place.adjusted(-hairline / 2, -hairline / 2, hairline / 2, hairline / 2));
        } else if (!m_pictureRect.isEmpty()) {
            const QRectF frame = m_toPage.mapRect(m_pictureRect);
            painter.setPen(QPen(Quiet, m_style.pt(0.6), Qt::DashLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(frame);
            painter.setPen(Quiet);
            m_missing.draw(painter,
                           QPointF(frame.left() + frame.width() * 0.1,
                                   frame.center().y() - m_missing.height() / 2));
        }
        // The lines, with a pale edge so that they show on a dark picture.
        const qreal lineWidth = std::max(m_unit, m_style.pt(0.6));
        for (const LabelRecord::Label &label : m_labels) {
            const QLineF line(m_toPage.map(QPointF(label.X2, label.Y2)),
                              m_toPage.map(QPointF(label.X1, label.Y1)));
            painter.setPen(
                QPen(QColor(255, 255, 255, 190), lineWidth * 3, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(line);
            painter.setPen(QPen(Ink, lineWidth, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(line);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Ink);
            painter.drawEllipse(line.p1(), lineWidth * 1.6, lineWidth * 1.6);
        }
        // The boxes over the lines, each with its number; the key adds the
        // label, made smaller where it is too long for the box.
        QFont numberFont = m_style.strong;
        numberFont.setPointSizeF(8.5 * m_fit);
        const QFontMetricsF numberMetrics = m_style.metrics(numberFont);
        for (int i = 0; i < int(m_labels.size()); ++i) {
            const LabelRecord::Label &label = m_labels.at(i);
            const QRectF box
                = m_toPage.mapRect(QRectF(label.left, label.top, LabelBoxWidth, LabelBoxHeight));
            painter.setPen(QPen(Ink, std::max(m_unit * 0.8, m_style.pt(0.5))));
            painter.setBrush(Qt::white);
            painter.drawRect(box);
            const qreal pad = box.height() * 0.2;
            const QString number = QString::number(i + 1);
            const qreal baseline
                = box.center().y() + (numberMetrics.ascent() - numberMetrics.descent()) / 2;
            painter.setFont(numberFont);
            painter.setPen(Ink);
            painter.drawText(QPointF(box.left() + pad, baseline), number);
            if (sheet == Sheet::AnswerKey && !label.text.isEmpty()) {
                const qreal textX = box.left() + 2 * pad + numberMetrics.horizontalAdvance(number);
                paintFitted(painter, label.text,
                            QRectF(textX, box.top(), box.right() - pad - textX, box.height()));
            }
        }
        painter.restore();
    }

    // A label in its box, in a smaller font when it is too long, and cut
    // short with "..." only when it still is at the smallest size (the line
    // under the picture holds it whole).
    void paintFitted(QPainter &painter, const QString &text, const QRectF &room) const
    {
        QFont font = m_style.answer;
        font.setPointSizeF(8.5 * m_fit);
        QFontMetricsF metrics = m_style.metrics(font);
        const qreal width = metrics.horizontalAdvance(text);
        QString shown = text;
        if (width > room.width()) {
            font.setPointSizeF(
                std::max(font.pointSizeF() * room.width() / width, font.pointSizeF() * 0.6));
            metrics = m_style.metrics(font);
            shown = metrics.elidedText(text, Qt::ElideRight, room.width());
        }
        painter.setFont(font);
        painter.setPen(AnswerColour);
        const qreal baseline = room.center().y() + (metrics.ascent() - metrics.descent()) / 2;
        painter.drawText(QPointF(room.left(), baseline), shown);
    }

    void paintLines(QPainter &painter, Sheet sheet) const
    {
        for (int i = 0; i < int(m_lineTexts.size()); ++i) {
            const qreal x = m_columns.bodyX + (i < m_lineRows ? 0 : m_lineColumn + m_lineGap);
            const qreal top = m_lineTops[size_t(i)];
            const TextBlock &text = m_lineTexts[size_t(i)];
            const int rows = std::max(1, text.lines());
            const qreal rowHeight = text.height() / rows;
            painter.setPen(Ink);
            // The number stands on the first rule, like the writing.
            m_lineNumbers[size_t(i)].draw(
                painter, QPointF(x, top + rowHeight - m_style.pt(4) - text.firstAscent()));
            for (int row = 1; row <= rows; ++row)
                rule(painter, m_style, x + m_lineNumberWidth, x + m_lineColumn,
                     top + row * rowHeight);
            if (sheet == Sheet::AnswerKey) {
                painter.setPen(AnswerColour);
                text.draw(painter, QPointF(x + m_lineNumberWidth + m_style.pt(4), top));
            }
        }
    }

    QList<LabelRecord::Label> m_labels;
    TextBlock m_intro, m_note, m_missing;
    qreal m_noteTop = 0, m_drawingTop = 0;
    QImage m_picture;
    QRectF m_pictureRect, m_area;
    QTransform m_toPage; // window pixels to the block's device pixels
    qreal m_fit = 1; // the drawing's size against its own size
    qreal m_unit = 1; // device pixels to a window pixel
    std::vector<TextBlock> m_lineTexts, m_lineNumbers;
    std::vector<qreal> m_lineTops;
    qreal m_lineColumn = 0, m_lineNumberWidth = 0, m_lineGap = 0;
    int m_lineRows = 0;
};

// A line of text across the page: the total, or word of an empty test.
class ClosingBlock : public Block
{
public:
    ClosingBlock(const Style &style, const QString &text, const QFont &font, qreal width,
                 Qt::Alignment alignment, bool ruled)
        : m_style(style), m_width(width), m_ruled(ruled)
    {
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

// Where a block goes: its page, its top and the scale it is drawn at.
struct Placement
{
    const Block *block;
    int page;
    qreal top;
    qreal scale;
};

// Empty slots with no question: every test starts with one. Anything else
// that cannot be printed is worth a word.
bool isBlank(const Question &entry)
{
    return std::all_of(entry.keptSlots.cbegin(), entry.keptSlots.cend(),
                       [](const QString &slot) { return slot.isEmpty(); });
}

Picture loadPicture(const QString &path, const Document &document)
{
    Picture picture;
    if (path.isEmpty())
        return picture;
    if (document.pictureBytes) {
        const std::optional<QByteArray> bytes = document.pictureBytes(path);
        if (bytes)
            picture.image = QImage::fromData(*bytes);
    } else {
        const QString folder = document.pictureFolder;
        picture.image = QImageReader(folder.isEmpty() ? path : QDir(folder).filePath(path)).read();
    }
    picture.missing = picture.image.isNull();
    return picture;
}

} // namespace

Report paint(const Document &document, Sheet sheet, QPagedPaintDevice &device, QPainter &painter)
{
    Report report;
    const Style style(device);
    const qreal width = device.width();
    const qreal pageHeight = device.height();

    int readable = 0;
    for (const Question &question : document.questions)
        readable += question.kind != QuestionKind::Unreadable;
    const Columns columns(style, width, readable);

    // Every block, in order.
    std::vector<std::unique_ptr<Block>> blocks;
    blocks.push_back(std::make_unique<HeaderBlock>(style, document.title, width));
    QHash<QString, Picture> pictures;
    int total = 0;
    for (const Question &question : document.questions) {
        const int number = report.printed + 1;
        switch (question.kind) {
        case QuestionKind::Unreadable:
            if (!isBlank(question))
                ++report.leftOut;
            continue;
        case QuestionKind::Direct:
            blocks.push_back(std::make_unique<DirectBlock>(style, columns, number, question));
            break;
        case QuestionKind::Choice:
            blocks.push_back(std::make_unique<ChoiceBlock>(style, columns, number, question));
            break;
        case QuestionKind::Labelling: {
            auto found = pictures.find(question.picturePath);
            if (found == pictures.end()) {
                found = pictures.insert(question.picturePath,
                                        loadPicture(question.picturePath, document));
                if (found->missing)
                    report.missingPictures << question.picturePath;
            }
            blocks.push_back(
                std::make_unique<LabellingBlock>(style, columns, number, question, *found));
            break;
        }
        }
        ++report.printed;
        total += question.marks();
    }
    if (report.printed == 0)
        blocks.push_back(
            std::make_unique<ClosingBlock>(style, QStringLiteral("This test has no questions."),
                                           style.italic, width, Qt::AlignLeft, false));
    blocks.push_back(std::make_unique<ClosingBlock>(
        style,
        total == 1 ? QStringLiteral("Total: 1 mark") : QStringLiteral("Total: %1 marks").arg(total),
        style.strong, width, Qt::AlignRight, true));

    // Pages: a block goes on the page it fits on whole; one taller than a
    // page gets a page to itself, scaled down to fit it.
    const QFontMetricsF footerMetrics = style.metrics(style.small);
    const qreal footerHeight = footerMetrics.height() + style.pt(10);
    const qreal room = std::max(style.pt(72), pageHeight - footerHeight);
    const qreal gap = style.pt(18);
    std::vector<Placement> placements;
    int page = 0;
    qreal y = 0;
    for (const auto &block : blocks) {
        qreal height = block->height();
        qreal scale = 1;
        if (height > room) {
            scale = room / height;
            height = room;
        }
        if (y > 0 && y + height > room) {
            ++page;
            y = 0;
        }
        placements.push_back({ block.get(), page, y, scale });
        y += height + gap;
    }
    report.pages = page + 1;

    const QString footerTitle = sheet == Sheet::AnswerKey
        ? QStringLiteral("%1 \u2013 answer key").arg(document.title)
        : document.title;
    auto placed = placements.cbegin();
    for (int current = 0; current < report.pages; ++current) {
        if (current > 0 && !device.newPage()) {
            report.error = QStringLiteral("page %1 could not be started").arg(current + 1);
            return report;
        }
        for (; placed != placements.cend() && placed->page == current; ++placed) {
            painter.save();
            painter.translate(0, placed->top);
            painter.scale(placed->scale, placed->scale);
            placed->block->paint(painter, sheet);
            painter.restore();
        }
        // The footer: the title on the left, the page on the right.
        const QString pageText = QStringLiteral("Page %1 of %2").arg(current + 1).arg(report.pages);
        const qreal pageTextWidth = footerMetrics.horizontalAdvance(pageText);
        const qreal baseline = pageHeight - footerMetrics.descent();
        painter.setFont(style.small);
        painter.setPen(Quiet);
        painter.drawText(QPointF(0, baseline),
                         footerMetrics.elidedText(footerTitle, Qt::ElideRight,
                                                  width - pageTextWidth - style.pt(24)));
        painter.drawText(QPointF(width - pageTextWidth, baseline), pageText);
    }
    return report;
}

QString notes(const Report &report)
{
    QStringList sentences;
    if (report.leftOut == 1)
        sentences << QStringLiteral("1 unreadable entry of the test is left out.");
    else if (report.leftOut > 1)
        sentences << QStringLiteral("%1 unreadable entries of the test are left out.")
                         .arg(report.leftOut);
    const auto missing = report.missingPictures.size();
    if (missing == 1)
        sentences << QStringLiteral("1 picture could not be loaded: %1.")
                         .arg(report.missingPictures.first());
    else if (missing > 1)
        sentences << QStringLiteral("%1 pictures could not be loaded: %2.")
                         .arg(missing)
                         .arg(report.missingPictures.join(QStringLiteral(", ")));
    return sentences.join(u' ');
}

QPageLayout defaultPageLayout()
{
    // Britain measures in inches too, but on A4 paper.
    const bool letter = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
    return QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(18, 15, 18, 12), QPageLayout::Millimeter);
}

bool writePdf(QIODevice *device, const Document &document, Sheet sheet, Report *report,
              QString *error)
{
    QPdfWriter writer(device);
    writer.setPageLayout(defaultPageLayout());
    writer.setCreator(QStringLiteral("Quizmo"));
    writer.setTitle(sheet == Sheet::AnswerKey
                        ? QStringLiteral("%1 \u2013 answer key").arg(document.title)
                        : document.title);
    QPainter painter;
    if (!painter.begin(&writer)) {
        *error = QStringLiteral("the PDF could not be started");
        return false;
    }
    const Report done = paint(document, sheet, writer, painter);
    painter.end(); // writes the file's end
    if (report)
        *report = done;
    if (!done.error.isEmpty()) {
        *error = done.error;
        return false;
    }
    return true;
}

} // namespace Printing
