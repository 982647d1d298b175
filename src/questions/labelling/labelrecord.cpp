/*
 * Flattens placed labels into text slots and positions a label's box beside its line, from the
 * arguments alone.
 */
#include "labelrecord.h"

#include "state/teststate.h"
#include "state/textnum.h"

namespace LabelRecord {

QStringList recordSlots(const QString &path, const QList<Label> &labels)
{
    QStringList record { Marker::Labelling, path, TextNum::intText(int(labels.size())) };
    for (const Label &label : labels) {
        // ShowLabels reads these slots back in this same order, top before left.
        record << TextNum::singleText(label.top) << TextNum::singleText(label.left)
               << TextNum::lowerCase(label.text) << TextNum::singleText(label.X1)
               << TextNum::singleText(label.Y1) << TextNum::singleText(label.X2)
               << TextNum::singleText(label.Y2);
    }
    return record;
}

QPoint dragBoxPlace(int freeX, int freeY, double anchorX, int boxWidth, int boxHeight)
{
    const int halfHeight = int(TextNum::roundHalfEven(boxHeight)) / 2; // 19 gives 9
    const int top = freeY - halfHeight;
    // With freeX 100 and width 80, an anchor at 200 gives left 20; one at 100 or less gives 101.
    const int left = anchorX > freeX ? freeX - boxWidth : freeX + 1;
    return { left, top };
}

} // namespace LabelRecord
