#pragma once

// The main window's parts, controls and commands, found by their object
// names as the tests and benchmarks find them (nothing outside the window
// holds pointers to its controls). No QTest here: the benchmarks use it too.

#include "gui/mainwindow/labelplacer.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/mainwindow/questionsurface.h"
#include "gui/mainwindow/runview.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace GuiTest {

// A name that is not there is logged, and the test's next use of it fails.
template<typename T> T *named(const QObject &parent, const QString &name)
{
    T *found = parent.findChild<T *>(name);
    if (!found)
        qWarning("No %s named \"%s\"", T::staticMetaObject.className(), qPrintable(name));
    return found;
}
inline QuestionSurface *surface(const MainWindow &form)
{
    return named<QuestionSurface>(form, QStringLiteral("surface"));
}
inline RunView *runView(const MainWindow &form)
{
    return named<RunView>(form, QStringLiteral("runView"));
}
inline LabelPlacer *placer(const MainWindow &form)
{
    return named<LabelPlacer>(form, QStringLiteral("labelPlacer"));
}
inline QLabel *Label1(const MainWindow &form)
{
    return named<QLabel>(*surface(form), QStringLiteral("Label1"));
}
inline QLineEdit *Text2(const MainWindow &form)
{
    return named<QLineEdit>(*surface(form), QStringLiteral("Text2"));
}
inline QPushButton *Command1(const MainWindow &form)
{
    return named<QPushButton>(*surface(form), QStringLiteral("Command1"));
}
inline QRadioButton *Option1(const MainWindow &form, qsizetype i)
{
    return named<QRadioButton>(*surface(form), QStringLiteral("Option1_%1").arg(i));
}
inline QLineEdit *Text1(const MainWindow &form, qsizetype i)
{
    return named<QLineEdit>(*surface(form), QStringLiteral("Text1_%1").arg(i));
}
inline const LineShape &Line1(const MainWindow &form, qsizetype i)
{
    return surface(form)->Line1.at(size_t(i));
}
inline QTimer *Timer1(const MainWindow &form)
{
    return named<QTimer>(form, QStringLiteral("Timer1"));
}
inline QToolBar *Toolbar1(const MainWindow &form)
{
    return named<QToolBar>(form, QStringLiteral("Toolbar1"));
}
// The toolbar button with the given key ("new", "open", ... "run").
inline QToolButton *toolbarButton(const MainWindow &form, const QString &key)
{
    return named<QToolButton>(*Toolbar1(form), key);
}
// A command of the menu bar or its menus; a menu's own item goes by the
// menu's name.
inline QAction *item(const MainWindow &form, const char *name)
{
    return named<QAction>(form, QLatin1String(name));
}
inline QMenu *menu(const MainWindow &form, const char *name)
{
    return named<QMenu>(form, QLatin1String(name));
}

} // namespace GuiTest
