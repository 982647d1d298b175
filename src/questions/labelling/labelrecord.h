#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

// The labelling record and the geometry of placing a label; no window needed.
namespace LabelRecord {

// One label as stored: its box's top and left, its text and its line, from
// the free end (X1, Y1) at the box to the anchor (X2, Y2) on the picture.
struct Label
{
    float top = 0;
    float left = 0;
    QString text;
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// The slots of a labelling record: "[L]", the path as typed, the count, then
// seven slots per label with the text lower-cased and the positions as text.
QStringList recordSlots(const QString &path, const QList<Label> &labels);

// Where the box goes while its free end follows the pointer: centred
// vertically on the free end, on the side of it away from the anchor (to the
// left only when the anchor lies to the right).
QPoint dragBoxPlace(int freeX, int freeY, double anchorX, int boxWidth, int boxHeight);

} // namespace LabelRecord
