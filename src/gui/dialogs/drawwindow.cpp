/*
 * A modal dialog for drawing freehand with the mouse and saving the sheet as a BMP picture in the
 * current directory. Strokes are painted into an image the canvas keeps, and paintEvent copies
 * that image to the screen, so shading added there never reaches the saved picture. The colour and
 * width boxes push their choice to the canvas through updatePen. Saving checks the name, encodes
 * the image in memory and writes the bytes; the dialog is accepted, with the name recorded, only
 * after the write succeeds.
 */
#include "gui/dialogs/drawwindow.h"

#include "core/safefile.h"
#include "gui/widgets/messages.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

DrawCanvas::DrawCanvas(QWidget *parent) : QWidget(parent), m_image(SheetSize, QImage::Format_RGB32)
{
    setObjectName(QStringLiteral("canvas"));
    setFixedSize(SheetSize);
    setCursor(Qt::CrossCursor);
    // Qt need not erase the background first, because paintEvent covers the whole widget with the
    // image, which is exactly as large. The equal size also lets mouse positions serve as image
    // positions unconverted.
    setAttribute(Qt::WA_OpaquePaintEvent);
    clear();
}

void DrawCanvas::setPen(const QColor &colour, int width)
{
    // Takes effect from the next segment; strokes already in the image keep their look.
    m_colour = colour;
    m_width = width;
}

void DrawCanvas::clear()
{
    m_image.fill(Qt::white);
    update();
}

void DrawCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
    // Shade, on screen only, the rows that the main window's toolbar will
    // cover, so that nothing important is drawn there.
    const QRect band(0, 0, width(), HiddenRows);
    painter.fillRect(band, QColor(128, 128, 128, 60));
    painter.setPen(QColor(90, 90, 90));
    painter.drawText(band.adjusted(6, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     tr("hidden under the toolbar when labelling"));
    painter.setPen(QPen(QColor(90, 90, 90), 1, Qt::DashLine));
    // The band fills rows 0 to HiddenRows - 1, so this line lies on the first row that stays
    // visible.
    painter.drawLine(0, HiddenRows, width(), HiddenRows);
}

// Adds one segment, from m_last to the given point, to the image and asks for a repaint. m_last
// then moves on, so successive calls join into one stroke.
void DrawCanvas::drawTo(const QPointF &point)
{
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_colour, m_width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (point == m_last)
        painter.drawPoint(point); // a click alone leaves a dot
    else
        painter.drawLine(m_last, point);
    m_last = point;
    update();
}

void DrawCanvas::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_drawing = true;
    // Set before drawTo so that both ends are equal and the press leaves a dot instead of a line
    // from the end of the previous stroke.
    m_last = event->position();
    drawTo(event->position());
}

void DrawCanvas::mouseMoveEvent(QMouseEvent *event)
{
    // The button state is tested as well as m_drawing, so a stroke whose release never arrived
    // does not go on with the button up.
    if (m_drawing && (event->buttons() & Qt::LeftButton))
        drawTo(event->position());
}

void DrawCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_drawing) {
        // Draws the last piece, from the latest move to where the button came up.
        drawTo(event->position());
        m_drawing = false;
    }
}

DrawWindow::DrawWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DrawWindow"));
    setWindowTitle(tr("Draw"));
    setModal(true);

    m_canvas = new DrawCanvas(this);
    m_canvas->setAccessibleName(tr("Drawing sheet")); // for screen readers

    m_colour = new QComboBox(this);
    m_colour->setObjectName(QStringLiteral("colour"));
    m_colour->addItem(tr("Black"), QColor(Qt::black));
    m_colour->addItem(tr("Red"), QColor(Qt::red));
    m_colour->addItem(tr("Green"), QColor(0, 160, 0));
    m_colour->addItem(tr("Blue"), QColor(Qt::blue));
    m_colour->addItem(tr("Brown"), QColor(140, 80, 20));
    auto *colourLabel = new QLabel(tr("&Colour:"), this);
    colourLabel->setBuddy(m_colour);

    m_width = new QComboBox(this);
    m_width->setObjectName(QStringLiteral("width"));
    m_width->addItem(tr("Thin"), 1);
    m_width->addItem(tr("Medium"), 3);
    m_width->addItem(tr("Thick"), 6);
    m_width->addItem(tr("Very thick"), 12);
    m_width->setCurrentIndex(1);
    auto *widthLabel = new QLabel(tr("&Width:"), this);
    widthLabel->setBuddy(m_width);

    auto *clear = new QPushButton(tr("C&lear"), this);
    clear->setObjectName(QStringLiteral("clear"));
    // Without auto-default, Enter pressed while this button has the focus goes to Save, the
    // default button.
    clear->setAutoDefault(false);

    m_name = new QLineEdit(freeName(), this);
    m_name->setObjectName(QStringLiteral("name"));
    auto *nameLabel = new QLabel(tr("&Name:"), this);
    nameLabel->setBuddy(m_name);
    auto *where = new QLabel(
        tr("saved as a BMP picture in %1").arg(QDir::toNativeSeparators(QDir::currentPath())),
        this);
    where->setObjectName(QStringLiteral("where"));
    where->setTextFormat(Qt::PlainText);

    m_save = new QPushButton(tr("&Save"), this);
    m_save->setObjectName(QStringLiteral("save"));
    m_save->setDefault(true);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setAutoDefault(false);

    auto *tools = new QHBoxLayout;
    tools->addWidget(colourLabel);
    tools->addWidget(m_colour);
    tools->addSpacing(12);
    tools->addWidget(widthLabel);
    tools->addWidget(m_width);
    tools->addStretch();
    tools->addWidget(clear);

    auto *naming = new QHBoxLayout;
    naming->addWidget(nameLabel);
    naming->addWidget(m_name, 1);
    naming->addWidget(m_save);
    naming->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(m_canvas, 0, Qt::AlignHCenter);
    layout->addLayout(naming);
    layout->addWidget(where);
    // Keeps the dialog at the size its contents ask for; the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(m_colour, m_width);
    setTabOrder(m_width, clear);
    setTabOrder(clear, m_name);
    setTabOrder(m_name, m_save);
    setTabOrder(m_save, cancel);

    connect(m_colour, &QComboBox::currentIndexChanged, this, &DrawWindow::updatePen);
    connect(m_width, &QComboBox::currentIndexChanged, this, &DrawWindow::updatePen);
    connect(clear, &QPushButton::clicked, m_canvas, &DrawCanvas::clear);
    connect(m_save, &QPushButton::clicked, this, &DrawWindow::save);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The boxes were filled before their signals were connected, so the starting choice, black and
    // 3 wide, has to be handed over here.
    updatePen();
    m_name->setFocus();
    m_name->selectAll();
}

void DrawWindow::updatePen()
{
    m_canvas->setPen(m_colour->currentData().value<QColor>(), m_width->currentData().toInt());
}

// The first of drawing1.bmp, drawing2.bmp, ... not yet in the current directory.
QString DrawWindow::freeName()
{
    // Gaps are filled: with drawing1.bmp and drawing3.bmp present, the result is drawing2.bmp.
    const QDir here = QDir::current();
    for (int n = 1;; ++n) {
        const QString name = QStringLiteral("drawing%1.bmp").arg(n);
        if (!here.exists(name))
            return name;
    }
}

// Every refusal returns with the dialog open and the drawing untouched, so another name can be
// tried.
void DrawWindow::save()
{
    auto tell = [this](const QString &text) {
        Messages::warn(this, QStringLiteral("drawMessage"), tr("Draw"), text);
        m_name->setFocus();
    };

    QString name = m_name->text().trimmed();
    if (name.isEmpty()) {
        tell(tr("Please type a name for the drawing."));
        return;
    }
    // Both separators are refused on every platform, which keeps the path built below inside the
    // current directory.
    if (name.contains(u'/') || name.contains(u'\\')) {
        tell(tr("Please type a name only: the drawing is saved in the current directory."));
        return;
    }
    // "cat" becomes "cat.bmp", "cat.BMP" stays as typed, and "cat.png" becomes "cat.png.bmp".
    if (!name.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive))
        name += QStringLiteral(".bmp");
    const QString path = QDir::current().absoluteFilePath(name);
    const QString shown = QDir::toNativeSeparators(path);

    // Tested before the question about replacing, since exists() is true for a folder too and
    // would offer to replace it.
    if (QFileInfo(path).isDir()) {
        tell(tr("The drawing could not be saved as \"%1\": a folder of that name is in the way.")
                 .arg(shown));
        return;
    }
    if (QFileInfo::exists(path)) {
        if (!Messages::askYesNo(this, QStringLiteral("replace"), tr("Draw"),
                                tr("\"%1\" already exists. Replace it?").arg(shown)))
            return;
    }

    // Written whole or not at all: a failed save leaves no half a picture.
    QByteArray bytes;
    // Encoding goes to memory first, so a picture that cannot be encoded fails before the file on
    // disk is touched.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QString error;
    if (!m_canvas->image().save(&buffer, "BMP")) {
        tell(tr("The drawing could not be saved as \"%1\": the picture could not be made.")
                 .arg(shown));
        return;
    }
    if (!SafeFile::write(path, bytes, &error)) {
        // Both values go in through one arg() call, so a "%2" within the path is not taken for the
        // place of the error text.
        tell(tr("The drawing could not be saved as \"%1\".\n\n%2").arg(shown, error));
        return;
    }
    // Named as it stands beside the test (the current folder is the test's):
    // the test copied elsewhere with its drawing still finds it.
    m_savedPath = name;
    accept();
}
