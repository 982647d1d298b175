#pragma once

// Shared by the labelling tests: picture fixtures, a main window on a fresh
// test state, and the mouse steps a teacher takes to place a label.

#include "core/teststate.h"
#include "gui/dialogs/labeldialog.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/mainwindow/questionsurface.h"
#include "support/guitest.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>

#include <memory>

namespace LabellingTest {

// A small picture painted here: sky, a brown trunk and a green crown.
inline QImage treePicture()
{
    QImage picture(320, 240, QImage::Format_RGB32);
    picture.fill(QColor(200, 230, 255));
    QPainter painter(&picture);
    painter.fillRect(150, 120, 20, 100, QColor(120, 70, 20));
    painter.setBrush(QColor(30, 160, 40));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPoint(160, 100), 70, 55);
    painter.fillRect(0, 220, 320, 20, QColor(90, 60, 30));
    return picture;
}

// The picture as a GIF file's bytes. Qt reads GIF but does not write it, so
// the fixture is encoded here: at most four colours, and a clear code after
// every second pixel so that every code stays three bits wide.
inline QByteArray gifBytes(const QImage &picture)
{
    QList<QRgb> colours;
    QByteArray indices;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb colour = picture.pixel(x, y) | 0xff000000u;
            qsizetype index = colours.indexOf(colour);
            if (index < 0) {
                index = colours.size();
                colours.append(colour);
            }
            indices.append(char(index));
        }
    }
    Q_ASSERT(colours.size() <= 4);
    while (colours.size() < 4)
        colours.append(0xff000000u);

    QByteArray gif("GIF89a");
    auto word = [&gif](int value) {
        gif.append(char(value & 0xff));
        gif.append(char(value >> 8));
    };
    word(picture.width());
    word(picture.height());
    gif.append(char(0x81)); // a global colour table of 4 entries
    gif.append('\0');
    gif.append('\0');
    for (QRgb colour : colours) {
        gif.append(char(qRed(colour)));
        gif.append(char(qGreen(colour)));
        gif.append(char(qBlue(colour)));
    }
    gif.append(',');
    word(0);
    word(0);
    word(picture.width());
    word(picture.height());
    gif.append('\0');
    gif.append(char(2)); // minimum code size: codes 0-3, clear 4, end 5

    QByteArray data;
    quint32 bits = 0;
    int bitCount = 0;
    auto code = [&](int value) {
        bits |= quint32(value) << bitCount;
        bitCount += 3;
        while (bitCount >= 8) {
            data.append(char(bits & 0xff));
            bits >>= 8;
            bitCount -= 8;
        }
    };
    for (qsizetype i = 0; i < indices.size(); ++i) {
        if (i % 2 == 0)
            code(4);
        code(indices[i]);
    }
    code(5);
    if (bitCount > 0)
        data.append(char(bits & 0xff));
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        gif.append(char(block.size()));
        gif.append(block);
    }
    gif.append('\0');
    gif.append(';');
    return gif;
}

struct Window
{
    TestState state;
    std::unique_ptr<MainWindow> form;

    Window()
    {
        form = std::make_unique<MainWindow>(state);
        form->resize(900, 650);
        form->show();
        form->activateWindow();
    }

    QuestionSurface *surface() const { return GuiTest::surface(*form); }

    // New Question > Labelling, the path typed into the emptied path box, OK.
    void startLabelling(const QString &path)
    {
        GuiTest::whenModal<LabelDialog>([path](LabelDialog *dialog) {
            dialog->Text1->selectAll();
            QTest::keyClick(dialog->Text1, Qt::Key_Delete);
            QTest::keyClicks(dialog->Text1, path);
            QTest::mouseClick(dialog->Command2, Qt::LeftButton);
        });
        GuiTest::item(*form, "Labelling")->trigger();
    }

    // A pointer move over the surface at a precise, possibly fractional, place.
    void move(QPointF at, Qt::MouseButtons held = Qt::NoButton) const
    {
        QMouseEvent event(QEvent::MouseMove, at, surface()->mapToGlobal(at), Qt::NoButton, held,
                          Qt::NoModifier);
        QApplication::sendEvent(surface(), &event);
    }

    // A teacher's label: point at the anchor and click, move to where the
    // box should go and click again, then type its text.
    void placeLabel(QPoint anchor, QPoint pointer, const QString &text = QString()) const
    {
        QTest::mouseMove(surface(), anchor);
        QTest::mouseClick(surface(), Qt::LeftButton, {}, anchor);
        QTest::mouseMove(surface(), pointer);
        QTest::mouseClick(surface(), Qt::LeftButton, {}, pointer);
        if (!text.isEmpty())
            QTest::keyClicks(form->focusWidget(), text);
    }

    void finishLabelling() const { GuiTest::item(*form, "LabelDone")->trigger(); }

    // The slots of the record from `first` to LastItem.
    QStringList slotsFrom(int first) const
    {
        QStringList slots_;
        for (int i = first; i <= state.LastItem; ++i)
            slots_ << state.Items[i];
        return slots_;
    }
};

} // namespace LabellingTest
