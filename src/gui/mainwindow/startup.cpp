#include "gui/mainwindow/startup.h"

#include "core/language.h"
#include "core/teststate.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/results/resultssettings.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QIconEngine>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

#include <QTimer>

#include <QSessionManager>
#include <QSocketNotifier>

#include <csignal>
#include <dlfcn.h>
#include <sys/socket.h>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

const char *const Description = QT_TRANSLATE_NOOP(
    "Startup",
    "Makes and takes short tests. Tests are .tst files; one named on the command "
    "line is opened at start, and its folder becomes the current directory.");

void describe(QCommandLineParser &parser)
{
    // "-platform" and Qt's other one-dash options stay whole words.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate("Startup", Description));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        QStringLiteral("pupil"),
        QCoreApplication::translate("Startup",
                                    "Store this session's runs under <name> (by default, the "
                                    "account's full name)."),
        QCoreApplication::translate("Startup", "name")));
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QCoreApplication::translate("Startup", "A test to open."),
                                 QStringLiteral("[file]"));
}

void setNames()
{
    QCoreApplication::setApplicationName(QStringLiteral("Quizmo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUIZMO_VERSION));
}

// An icon made the first time it is drawn or asked about.
class DeferredIcon : public QIconEngine
{
public:
    explicit DeferredIcon(std::function<QIcon()> make) : m_make(std::move(make)) { }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QIconEngine *clone() const override { return new DeferredIcon(*this); }
    QString key() const override { return QStringLiteral("DeferredIcon"); }

private:
    const QIcon &icon()
    {
        if (m_make) {
            m_icon = m_make();
            m_make = nullptr;
        }
        return m_icon;
    }

    std::function<QIcon()> m_make;
    QIcon m_icon;
};

// The desktop's style as it is, except for one picture fetched later. A menu
// bar and a toolbar each make an overflow button (shown only on a window too
// narrow for them) with the style's picture for it, and finding that
// picture's format loads every picture plug-in on the system: a good part of
// what start-up would spend on pictures. The buttons now fetch it when they
// are first drawn.
class StartupStyle : public QProxyStyle
{
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption *option,
                       const QWidget *widget) const override
    {
        if (which != SP_ToolBarHorizontalExtensionButton
            && which != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(which, option, widget);
        // Right to left takes the mirrored picture; that is settled now.
        const Qt::LayoutDirection direction = option ? option->direction
            : widget                                 ? widget->layoutDirection()
                                                     : QGuiApplication::layoutDirection();
        const QPointer<QStyle> base = baseStyle();
        return QIcon(new DeferredIcon([base, which, direction] {
            if (!base)
                return QIcon();
            QStyleOption option;
            option.direction = direction;
            return base->standardIcon(which, &option);
        }));
    }
};

} // namespace

namespace Startup {

void answerHelpAndVersion(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    describe(parser);
    // Qt's own options are not known here; only these two answers matter.
    parser.parse(arguments);
    const bool help
        = parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"));
    if (!help && !parser.isSet(QStringLiteral("version")))
        return;
    // A core application is enough to print them, and needs no display.
    QCoreApplication core(argc, argv);
    setNames();
    installLanguage();
    if (help) {
        // Described again, now in the language just installed.
        QCommandLineParser told;
        describe(told);
        told.parse(arguments);
        told.showHelp(); // ends the program
    }
    parser.showVersion(); // ends the program
}

FontWarmUp::FontWarmUp()
{
    // Qt's GUI library brings fontconfig in wherever it uses it; where it is
    // not loaded there is nothing to warm up. Reading its set-up twice at
    // once is safe (the second reader's copy is dropped), only wasteful.
    void *library = dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return;
    using Init = int (*)();
    const auto init = reinterpret_cast<Init>(dlsym(library, "FcInit"));
    if (!init) {
        dlclose(library);
        return;
    }
#ifdef __GLIBC__
    // A second thread would get a memory pool (malloc arena) of its own, and
    // the pages that the reading uses for a moment and frees there (parsed
    // XML, file names) would stay with the pool, out of the main thread's
    // reach: about 170 KiB more at the first frame. While the thread runs
    // there is one pool, shared; wait() lifts the limit again.
    mallopt(M_ARENA_MAX, 1);
    m_limitedPools = true;
#endif
    m_thread = std::thread([init, library] {
        init();
        dlclose(library);
    });
}

void FontWarmUp::wait()
{
    if (m_thread.joinable())
        m_thread.join();
#ifdef __GLIBC__
    if (m_limitedPools) {
        // glibc's own limit when none is set: eight pools per processor.
        const unsigned processors = std::max(1u, std::thread::hardware_concurrency());
        mallopt(M_ARENA_MAX, int(8 * processors));
        m_limitedPools = false;
    }
#endif
}

QString installLanguage()
{
    return Language::installChosen();
}

void setUpApplication()
{
    setNames();
    installLanguage();
    QGuiApplication::setDesktopFileName(QStringLiteral("quizmo"));
    QApplication::setStyle(new StartupStyle);
}

void setIconOnceShown(QWidget &window)
{
    class FirstPaint : public QObject
    {
    public:
        using QObject::QObject;

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint) {
                watched->removeEventFilter(this);
                // After this frame is on screen, not in the middle of it.
                QTimer::singleShot(0, qApp, [] {
                    QIcon icon;
                    for (int size : { 32, 64, 128 })
                        icon.addFile(QStringLiteral(":/icon/quizmo-%1.png").arg(size),
                                     QSize(size, size));
                    QApplication::setWindowIcon(icon);
                });
                deleteLater();
            }
            return false;
        }
    };
    window.installEventFilter(new FirstPaint(&window));
}

QString testToOpen(const QStringList &arguments)
{
    QCommandLineParser parser;
    describe(parser);
    parser.process(arguments); // an unknown option ends the program with a message
    if (parser.isSet(QStringLiteral("pupil")))
        Pupil::setForSession(parser.value(QStringLiteral("pupil")));
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fputs(qPrintable(QCoreApplication::translate(
                       "Startup", "quizmo: one test at a time, please (try --help).\n")),
                   stderr);
        std::exit(EXIT_FAILURE);
    }
    return files.value(0);
}

void openTest(MainWindow &form, const QString &path)
{
    form.openTestAt(path);
}

namespace {
int signalPipe[2] = { -1, -1 };
// A signal came: the program ends, also when it came before the main event
// loop started (during a question at start-up).
bool endRequested = false;

void onSignal(int)
{
    const char byte = 1;
    // Only what is safe in a signal handler: the event loop does the rest.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}
} // namespace

void endOnSignals(MainWindow &form)
{
    // SIGTERM is what a logout or a shutdown sends, SIGHUP a closed
    // terminal: unsaved work is kept in the recovery file and a run under
    // way is stored as stopped, then the program ends as File > Exit would.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &form);
    QObject::connect(notifier, &QSocketNotifier::activated, &form, [&form] {
        char byte;
        [[maybe_unused]] const ssize_t read = ::read(signalPipe[0], &byte, 1);
        form.sessionEnding();
        endRequested = true;
        QCoreApplication::exit(0);
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
}

int run(int argc, char **argv)
{
    answerHelpAndVersion(argc, argv);
    FontWarmUp fonts;
    QApplication app(argc, argv);
    setUpApplication();
    const QString test = testToOpen(QApplication::arguments());

    TestState state; // the one test state, for the program's life
    fonts.wait();
    MainWindow form(state);
    endOnSignals(form);
    setIconOnceShown(form);
    form.show(); // maximised: the window sets that itself
    // Work a crash or a logout left unsaved comes first; restored, it stays
    // in the window rather than a test named on the command line.
    if (!form.offerRecovery() && !endRequested && !test.isEmpty())
        openTest(form, test);
    if (endRequested)
        return 0;
    // The desktop's session is ending: unsaved work is kept for next time,
    // and a run under way is stored as stopped.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &form,
                     [&form](QSessionManager &) { form.sessionEnding(); });
    return app.exec();
}

} // namespace Startup
