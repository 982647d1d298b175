#pragma once

#include <QSize>

class QWidget;

// Windows new to the program open within the screen they are on: never
// larger than its available area (the screen less panels and docks), and
// wholly on it. On a small or scaled screen a window whose wanted size does
// not fit gets what there is, rather than buttons off screen.
namespace ScreenFit {

// Resizes `window` to `wanted`, bounded by the available area of the screen
// of `window` (or of its parent, before it is shown), and moves it inside
// that area.
void resizeWithin(QWidget *window, const QSize &wanted);

} // namespace ScreenFit
