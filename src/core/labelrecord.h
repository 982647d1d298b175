#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <span>

struct Question;
struct RecordRead;

// The labelling record and the geometry of placing a label; no window needed.
namespace LabelRecord {

// A run asks at most this many labels: the main window has twelve boxes.
constexpr int MaxLabels = 12;

// The main window's label boxes, in its pixels: what the window puts up, the
// edit form shows, export places and the printout draws.
constexpr int BoxWidth = 113;
constexpr int BoxHeight = 19;
// The main window's toolbar lies over the top rows of its picture: neither a
// label nor a drawing goes there.
constexpr int ToolbarRows = 32;

// One label as stored: its box's top and left, its text and its line, from
// the free end (X1, Y1) at the box to the anchor (X2, Y2) on the picture.
struct Label
{
    float top = 0;
    float left = 0;
    QString text;
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;

    bool operator==(const Label &) const = default;
};

// Where a run puts a label up, in whole pixels: each position slot's
// numeric value rounded (halves to even) into 16 bits.
struct Place
{
    qint16 top = 0;
    qint16 left = 0;
    qint16 X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;

    bool operator==(const Place &) const = default;
};

// The slots of a labelling record: "[L]", the path as typed, the count, then
// seven slots per label with the text lower-cased and the positions as text.
QStringList recordSlots(const QString &path, const QList<Label> &labels);
// The same for a labelling question (its picture path and labels).
QStringList recordSlots(const Question &question);

// The labelling record whose marker is items[at], as a run reads it (see
// QuestionList::readRecord). The count is the numeric value of its slot
// rounded, halves to even; none or fewer is a question without labels.
RecordRead readRecord(std::span<const QString> items, qsizetype at);

// The places of the labels of a record (its slots from "[L]" on, as
// QuestionList::recordSlots gives them), computed from the slots' texts as a
// run puts them up.
QList<Place> places(const QStringList &record);

// Where the box goes while its free end follows the pointer: centred
// vertically on the free end, on the side of it away from the anchor (to the
// left only when the anchor lies to the right).
QPoint dragBoxPlace(int freeX, int freeY, double anchorX, int boxWidth, int boxHeight);

} // namespace LabelRecord
