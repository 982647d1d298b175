#pragma once

// Start-up probe shared by the two start-up programs: reports the time from
// process start to the first frame of the main window, and peak memory.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace StartupProbe {

// Each window asks to open maximised, but the virtual display the start-up
// is measured on has no window manager to do it: each first paints at the
// size it has when not maximised. Quizmo's is its 446 x 276 client
// area under a menu bar; the other windows take the same size, so that all
// of them paint the same area.
inline constexpr QSize WindowSize(446, 300);

// Seconds since the process started, from the kernel's start time.
inline double secondsSinceProcessStart()
{
    std::ifstream stat("/proc/self/stat");
    std::string content((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // Field 22 (starttime, clock ticks since boot) follows the ')' of field 2.
    const auto close = content.rfind(')');
    std::size_t pos = close + 2;
    for (int field = 3; field < 22; ++field)
        pos = content.find(' ', pos) + 1;
    const double startTicks = std::stod(content.substr(pos));
    timespec now {};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return now.tv_sec + now.tv_nsec / 1e9 - startTicks / double(sysconf(_SC_CLK_TCK));
}

// Prints "seconds peak-KiB" once the window has painted its first frame,
// then quits.
class Watcher : public QObject
{
public:
    explicit Watcher(QWidget *window) : m_window(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            QTimer::singleShot(0, qApp, [] {
                const double seconds = secondsSinceProcessStart();
                rusage usage {};
                getrusage(RUSAGE_SELF, &usage);
                std::printf("%.6f %ld\n", seconds, usage.ru_maxrss);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    QWidget *m_window;
    bool m_done = false;
};

} // namespace StartupProbe
