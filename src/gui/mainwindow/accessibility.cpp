// What screen readers and other assistive tools call the main window's
// controls.
#include "gui/mainwindow/mainwindow.h"
#include "gui/mainwindow/surface.h"

#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>

void MainWindow::nameControls()
{
    // The question label and the option buttons go by their texts (the
    // question, each choice) and OK by its caption, as Qt gives them; the
    // controls below show no text of their own.
    Toolbar1->setAccessibleName(tr("Toolbar"));
    // The toolbar's buttons are pictures only: each is named as its command
    // on the menu bar.
    const struct
    {
        const char *key;
        const char *name;
    } buttons[] = {
        { "new", QT_TR_NOOP("New") },
        { "open", QT_TR_NOOP("Open") },
        { "save", QT_TR_NOOP("Save") },
        { "exit", QT_TR_NOOP("Exit") },
        { "dq", QT_TR_NOOP("Direct Question") },
        { "mcq", QT_TR_NOOP("Multiple Choice") },
        { "lq", QT_TR_NOOP("Labelling") },
        { "run", QT_TR_NOOP("Run Test") },
    };
    for (const auto &button : buttons) {
        if (QToolButton *widget = toolbarButton(QLatin1String(button.key)))
            widget->setAccessibleName(tr(button.name));
    }
    // The client area, where questions are put up and labels pinned.
    surface->setAccessibleName(tr("Question area"));
    Text2->setAccessibleName(tr("Answer"));
    for (int i = 0; i < 12; ++i)
        Text1[i]->setAccessibleName(tr("Label %1").arg(i + 1));
}
