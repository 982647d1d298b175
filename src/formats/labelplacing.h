#pragma once

// Where the labels of an imported labelling question go. Moodle keeps only
// the point each label belongs to; the box and its line are placed here, as
// pinning with the mouse would have left them.

#include "core/labelrecord.h"

#include <QList>
#include <QPointF>
#include <QSize>
#include <QStringList>

namespace Exchange {

// Labels with their texts at the given anchors on a picture of the given
// size (invalid when unknown): each box near its anchor, inside the picture
// (below the toolbar) as far as it fits, clear of the other boxes and of the
// anchors where it can be, and its line from the box's near side to the
// anchor, as pinning with the mouse leaves it.
QList<LabelRecord::Label> placeLabels(const QList<QPointF> &anchors, const QStringList &texts,
                                      QSize picture);

} // namespace Exchange
