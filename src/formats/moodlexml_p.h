#pragma once

// What the Moodle XML reader and writer agree on beyond Moodle's own
// elements: the elements this program adds, which Moodle passes over, and
// where a label's drop zone goes.

#include "core/textnum.h"

#include <QString>

#include <algorithm>

namespace MoodleXml {

// The element on each drop zone that keeps the label's box and line.
inline const QString LabelElement = QStringLiteral("quizmolabel");
// The element that keeps a multiple-choice question's count as typed.
inline const QString CountElement = QStringLiteral("quizmocount");

// Where a drop zone's top-left corner goes for an anchor: Moodle's places
// are whole pixels inside the picture. The reader takes a kept label back
// only while its anchor still gives the zone's place.
inline int zoneCoordinate(float anchor)
{
    return std::max(0, int(TextNum::toInt16(anchor)));
}

} // namespace MoodleXml
