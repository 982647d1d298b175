/*
 * Places one label after another, in the order of the anchors. For each it tries a fixed row of
 * free ends for the line, lets LabelRecord::dragBoxPlace() turn them into boxes and takes the
 * first box that is clear; failing that, it pushes a box inside the area. Boxes already placed are
 * not moved again, so the order of the anchors affects the result.
 */
#include "formats/labelplacing.h"

#include "core/textnum.h"

#include <QRect>

#include <algorithm>
#include <limits>
#include <optional>

namespace Exchange {

// Gives one label per anchor; text i belongs to anchor i, a missing text is empty and surplus
// texts are ignored.
QList<LabelRecord::Label> placeLabels(const QList<QPointF> &anchors, const QStringList &texts,
                                      QSize picture)
{
    // A quarter of the range, so that sums with these edges cannot overflow.
    constexpr int Unbounded = std::numeric_limits<int>::max() / 4;
    const bool known = picture.isValid() && !picture.isEmpty();
    // Where boxes may go: inside the picture, below the toolbar when the
    // picture is tall enough for that.
    const int right = known ? picture.width() : Unbounded;
    const int bottom = known ? picture.height() : Unbounded;
    const int top = bottom - LabelRecord::ToolbarRows >= LabelRecord::BoxHeight
        ? LabelRecord::ToolbarRows
        : 0;
    // QRect counts both corners as inside, hence the -1: a width of 100 covers 0 to 99.
    const QRect area(QPoint(0, top), QPoint(right - 1, bottom - 1));

    QList<QRect> boxes;
    QList<LabelRecord::Label> labels;
    for (qsizetype i = 0; i < anchors.size(); ++i) {
        const int ax = int(TextNum::roundHalfEven(anchors[i].x()));
        const int ay = int(TextNum::roundHalfEven(anchors[i].y()));
        auto boxFor = [&](int freeX, int freeY) {
            const QPoint place = LabelRecord::dragBoxPlace(freeX, freeY, ax, LabelRecord::BoxWidth,
                                                           LabelRecord::BoxHeight);
            return QRect(place, QSize(LabelRecord::BoxWidth, LabelRecord::BoxHeight));
        };
        // Leaves a margin around other boxes and a wider one around the anchors, those of labels
        // still to come included.
        auto clear = [&](const QRect &box) {
            if (!area.contains(box))
                return false;
            for (const QRect &other : boxes) {
                if (box.adjusted(-2, -2, 2, 2).intersects(other))
                    return false;
            }
            for (const QPointF &anchor : anchors) {
                if (box.adjusted(-3, -3, 3, 3).contains(anchor.toPoint()))
                    return false;
            }
            return true;
        };

        // The free end a little to the right of the anchor and above it,
        // then to the left, then below, then further away.
        std::optional<QPoint> chosen;
        // For an anchor at (100, 100) the tries begin (124, 76), (76, 76), (124, 124); there are
        // 30 in all.
        for (int distance : { 24, 48, 96 }) {
            for (int dy : { -24, 24, 0, -48, 48 }) {
                for (int side : { 1, -1 }) {
                    const QPoint freeEnd(ax + side * distance, ay + dy);
                    if (clear(boxFor(freeEnd.x(), freeEnd.y()))) {
                        chosen = freeEnd;
                        break;
                    }
                }
                if (chosen)
                    break;
            }
            if (chosen)
                break;
        }

        LabelRecord::Label label;
        label.text = i < texts.size() ? texts[i] : QString();
        label.X2 = float(ax);
        label.Y2 = float(ay);
        QRect box;
        int freeX, freeY;
        if (chosen) {
            freeX = chosen->x();
            freeY = chosen->y();
            box = boxFor(freeX, freeY);
        } else {
            // Nowhere clear: the first place, moved inside the picture as far
            // as it goes, the line's free end moving with the box.
            const bool boxOnRight
                = ax + 24 + 1 + LabelRecord::BoxWidth <= area.right() + 1 || ax < 24;
            box = boxFor(boxOnRight ? ax + 24 : ax - 24, ay - 24);
            // The outer max lets the left edge win when the picture is narrower than the box.
            box.moveLeft(std::max(area.left(),
                                  std::min(box.left(), area.right() + 1 - LabelRecord::BoxWidth)));
            box.moveTop(std::max(area.top(),
                                 std::min(box.top(), area.bottom() + 1 - LabelRecord::BoxHeight)));
            // Judged again from the moved box, so the line starts just outside the side facing the
            // anchor.
            const bool right = box.left() > ax;
            freeX = right ? box.left() - 1 : box.left() + LabelRecord::BoxWidth;
            freeY = box.top() + LabelRecord::BoxHeight / 2;
        }
        label.top = float(box.top());
        label.left = float(box.left());
        label.X1 = float(freeX);
        label.Y1 = float(freeY);
        // Kept even if it overlaps, so that later boxes avoid it.
        boxes.append(box);
        labels.append(label);
    }
    return labels;
}

} // namespace Exchange
