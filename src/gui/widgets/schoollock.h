#pragma once

#include <QAnyStringView>

class QWidget;

// Settings the school's settings file locks (core/settings.h) are shown as
// they stand but cannot be changed.
namespace SchoolLock {

// When the school locks `key`: greys `control` for good (whatever would
// enable it again), and says "Set by the school." on a line right after
// it and as its tooltip. Otherwise does nothing.
void apply(QWidget *control, QAnyStringView key);

} // namespace SchoolLock
