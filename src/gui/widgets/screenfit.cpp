#include "gui/widgets/screenfit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ScreenFit {

void resizeWithin(QWidget *window, const QSize &wanted)
{
    QScreen *screen = window->parentWidget() ? window->parentWidget()->screen() : window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen) {
        window->resize(wanted);
        return;
    }
    const QRect available = screen->availableGeometry();
    // Room for the window manager's frame and title bar: the real one once
    // the window has been shown, a common one before.
    QSize decoration = window->frameGeometry().size() - window->size();
    if (!window->isVisible() || decoration.isEmpty())
        decoration = decoration.expandedTo(QSize(16, 40));
    const QSize size = wanted.boundedTo(available.size() - decoration).expandedTo(QSize(1, 1));
    window->resize(size);
    QRect frame(window->pos(), size + decoration);
    // Inside the available area, moved no further than it must be.
    if (frame.right() > available.right())
        frame.moveRight(available.right());
    if (frame.bottom() > available.bottom())
        frame.moveBottom(available.bottom());
    if (frame.left() < available.left())
        frame.moveLeft(available.left());
    if (frame.top() < available.top())
        frame.moveTop(available.top());
    window->move(frame.topLeft());
}

} // namespace ScreenFit
