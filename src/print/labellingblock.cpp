#include "print/labellingblock.h"

#include "core/labelrecord.h"
#include "print/picturefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace Printing {

namespace {

// A picture is never sent to the printer finer than this; a large photo is
// scaled down to it first, which keeps files small and printing quick.
constexpr qreal MaxPictureDpi = 300;
constexpr qreal LabelBoxWidth = LabelRecord::BoxWidth;
constexpr qreal LabelBoxHeight = LabelRecord::BoxHeight;

// The picture with each label's line drawn from its anchor to an empty
// numbered box where the label stands, then numbered lines to write the
// labels on. The key writes each label in its box and on its line.
class LabellingBlock : public QuestionBlock
{
public:
    LabellingBlock(const Style &style, const Columns &columns, int number, const Question &question,
                   const LoadedPicture &picture)
        : QuestionBlock(style, columns, number, question.marks()), m_labels(question.labels)
    {
        qreal y = 0;
        if (!m_labels.isEmpty()) {
            m_intro = TextBlock(QCoreApplication::translate(
                                    "TestSheet",
                                    "Write the label for each numbered box on the line with its "
                                    "number."),
                                style.italic, columns.bodyWidth, style);
            y = m_intro.height() + style.pt(6);
        }
        layOutDrawing(question, picture);
        if (m_area.isEmpty()) {
            m_note = TextBlock(
                QCoreApplication::translate("TestSheet", "This question has no picture."),
                style.italic, columns.bodyWidth, style);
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
    void layOutDrawing(const Question &question, const LoadedPicture &picture)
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
                = TextBlock(QCoreApplication::translate("TestSheet", "Picture %1: %2")
                                .arg(picture.problem.isEmpty()
                                         ? QCoreApplication::translate("TestSheet", "not found")
                                         : picture.problem,
                                     question.picturePath),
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

} // namespace

LoadedPicture loadPicture(const QString &path, const Document &document)
{
    LoadedPicture picture;
    if (path.isEmpty())
        return picture;
    if (document.pictureBytes) {
        const std::optional<QByteArray> bytes = document.pictureBytes(path);
        if (bytes)
            picture.image = PictureFile::decode(*bytes, &picture.problem);
        else
            picture.problem = QStringLiteral("not found");
    } else {
        const QString folder = document.pictureFolder;
        picture.image = PictureFile::load(folder.isEmpty() ? path : QDir(folder).filePath(path),
                                          &picture.problem);
    }
    picture.missing = picture.image.isNull();
    return picture;
}

std::unique_ptr<Block> labellingBlock(const Style &style, const Columns &columns, int number,
                                      const Question &question, const LoadedPicture &picture)
{
    return std::make_unique<LabellingBlock>(style, columns, number, question, picture);
}

} // namespace Printing
