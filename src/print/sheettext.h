#pragma once

// The text of a printed sheet: its ink, its fonts and units on one paint
// device, and text laid out once and drawn as text. Shared by the blocks of
// the sheet within quizmo_print.

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <QString>
#include <QTextLayout>

#include <memory>

class QPaintDevice;
class QPainter;

namespace Printing {

// The main window measures labels in screen pixels; on paper a pixel is a
// 96th of an inch, the size a picture has on a common screen.
constexpr qreal PixelsPerInch = 96;

// Dark blue for the answers: clearly apart from the black print in colour,
// and still dark (about 25 % grey) on a grey-scale printer.
inline const QColor AnswerColour(0, 60, 150);
inline const QColor Ink(Qt::black);
// Marks, rules and the footer: lighter than the text, yet printed clearly.
inline const QColor Quiet(85, 85, 85);

// Fonts and units for one paint device. Lengths on the page are in the
// device's pixels; pt() and px() convert from points and from screen pixels.
struct Style
{
    explicit Style(QPaintDevice &paintDevice);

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

// Text wrapped into a width, laid out once and drawn as text (so that a PDF
// holds real, searchable text and fallback fonts supply missing glyphs).
class TextBlock
{
public:
    TextBlock() = default;

    // Lines one under the other.
    TextBlock(const QString &text, const QFont &font, qreal width, const Style &style,
              Qt::Alignment alignment = Qt::AlignLeft);

    // Lines on ruled rows of `rowHeight`, each line's baseline `lift` above
    // the rule at the bottom of its row; at least one row.
    static TextBlock onRows(const QString &text, const QFont &font, qreal width, const Style &style,
                            qreal rowHeight, qreal lift);

    qreal height() const { return m_height; }
    int lines() const { return m_layout ? m_layout->lineCount() : 0; }
    qreal firstAscent() const { return lines() > 0 ? m_layout->lineAt(0).ascent() : 0; }
    qreal firstLineHeight() const { return lines() > 0 ? m_layout->lineAt(0).height() : 0; }

    // Drawn in the painter's pen colour.
    void draw(QPainter &painter, QPointF topLeft) const;

private:
    template<typename Place>
    void layOut(const QString &text, const QFont &font, qreal width, const Style &style,
                Qt::Alignment alignment, Place place);

    std::shared_ptr<QTextLayout> m_layout;
    qreal m_height = 0;
};

// A thin rule across from x1 to x2, to write on.
void rule(QPainter &painter, const Style &style, qreal x1, qreal x2, qreal y);

} // namespace Printing
