#include "gui/mainwindow/questionsurface.h"

#include "core/labelrecord.h"
#include "gui/widgets/feedback.h"
#include "gui/widgets/keeplowercase.h"
#include "print/picturefile.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace {
// Every shown option is a stop of its own in the Tab order. Qt makes an
// exclusive group a single stop by taking Tab focus away from all but the
// option that last had the focus; when a later question hid that option, the
// shown ones could no longer be reached with Tab at all.
class OptionButton : public QRadioButton
{
public:
    using QRadioButton::QRadioButton;

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        QRadioButton::focusInEvent(event);
        if (QButtonGroup *options = group()) {
            for (QAbstractButton *option : options->buttons())
                option->setFocusPolicy(Qt::StrongFocus);
        }
    }
};
} // namespace

QuestionSurface::QuestionSurface(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("surface"));
    setMouseTracking(true); // MouseMove comes with or without a button held
    setAutoFillBackground(true);
    buildControls();
    nameControls();
}

void QuestionSurface::buildControls()
{
    // Places are pixels in the client area; the toolbar covers its top 32.
    //: The design's placeholder caption of the question area, never seen in a
    //: run (each question replaces it): keep it as it is.
    Label1 = new QLabel(tr("Label1"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 40, 625, 81);
    Label1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAutoFillBackground(true); // opaque, like the other controls
    // Inside its frame a label keeps a small gap before the text on the left
    // and the top only; a long question would wrap right into the right
    // border. The same gap as a margin all round keeps it off every side.
    Label1->setMargin(Label1->fontMetrics().horizontalAdvance(u'x') / 2);

    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(8, 232, 625, 19);
    keepLowerCase(Text2);

    Command1 = new QPushButton(tr("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(272, 408, 89, 33);
    // Enter presses it from anywhere in the window (see pressOk()); the
    // button itself must not also act on Enter when it has the focus. (Not
    // made a QPushButton default either: that takes Enter even hidden.)
    Command1->setAutoDefault(false);

    Option1Group = new QButtonGroup(this);
    Option1Group->setExclusive(true);
    for (int i = 0; i < 12; ++i) {
        //: The design's placeholder caption of a choice, never seen in a run
        //: (each choice replaces it): keep it as it is.
        QRadioButton *option = new OptionButton(tr("Option1"), this);
        option->setObjectName(QStringLiteral("Option1_%1").arg(i));
        option->setGeometry(168, 136 + 16 * i, 353, 17);
        option->setAutoFillBackground(true);
        option->setBackgroundRole(QPalette::Button);
        Option1Group->addButton(option, i);
        Option1[i] = option;

        QLineEdit *box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text1_%1").arg(i));
        box->setGeometry(8, LabelRecord::ToolbarRows + 24 * i, LabelRecord::BoxWidth,
                         LabelRecord::BoxHeight);
        keepLowerCase(box);
        Text1[i] = box;

        Line1[i] = i == 0 ? LineShape { 104, 352, 216, 432, false }
                          : LineShape { 104, float(320 + 8 * i), 216, float(400 + 8 * i), false };
    }

    // Not the design's: under OK, for the pause of an answer a lesson keeps
    // on the desk until the school's server can mark it.
    KeptNote = new QLabel(this);
    KeptNote->setObjectName(QStringLiteral("keptNote"));
    KeptNote->setGeometry(8, 448, 625, 33);
    KeptNote->setAlignment(Qt::AlignCenter);
    KeptNote->setWordWrap(true);
    KeptNote->setTextFormat(Qt::PlainText);
    KeptNote->setAutoFillBackground(true);
    KeptNote->setFrameStyle(QFrame::Box | QFrame::Plain);
    Feedback::setBackground(KeptNote, Feedback::Kept);

    // Not the design's either: under the note, during a lesson with a time
    // limit only. A labelling question's picture may reach under it, and its
    // label boxes may sit there: it lets the picture show through, stays
    // under the boxes and lets clicks through to them.
    TimeLeft = new QLabel(this);
    TimeLeft->setObjectName(QStringLiteral("timeLeft"));
    TimeLeft->setGeometry(8, 488, 625, 25);
    TimeLeft->setAlignment(Qt::AlignCenter);
    TimeLeft->setTextFormat(Qt::PlainText);
    TimeLeft->setAttribute(Qt::WA_TransparentForMouseEvents);
    TimeLeft->lower();

    for (QWidget *control :
         std::initializer_list<QWidget *> { Label1, Text2, Command1, KeptNote, TimeLeft })
        control->hide();
    for (int i = 0; i < 12; ++i) {
        Option1[i]->hide();
        Text1[i]->hide();
    }

    // Tab order: Text1(0..9), Option1(0..11), Text1(10), Text1(11), Command1, Text2.
    QList<QWidget *> order;
    for (int i = 0; i < 10; ++i)
        order << Text1[i];
    for (int i = 0; i < 12; ++i)
        order << Option1[i];
    order << Text1[10] << Text1[11] << Command1 << Text2;
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
}

void QuestionSurface::nameControls()
{
    // The question label and the option buttons go by their texts (the
    // question, each choice) and OK by its caption, as Qt gives them; the
    // controls below show no text of their own.
    // The client area, where questions are put up and labels pinned.
    setAccessibleName(tr("Question area"));
    Text2->setAccessibleName(tr("Answer"));
    for (int i = 0; i < 12; ++i)
        Text1[i]->setAccessibleName(tr("Label %1").arg(i + 1));
}

void QuestionSurface::setTopBar(QWidget *bar)
{
    m_topBar = bar;
    // Beneath every control and first among them, for the eye and for
    // screen readers alike: the label boxes dragged up lie over it.
    m_topBar->lower();
    m_topBar->setGeometry(0, 0, width(), LabelRecord::ToolbarRows);
}

void QuestionSurface::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    update();
}

bool QuestionSurface::loadPicture(const QString &path)
{
    if (path.isEmpty()) {
        clearPicture();
        return true;
    }
    // Through the safe reader: a picture path naming a FIFO or a device
    // neither hangs the run nor reads without end.
    QString problem;
    const QImage picture = PictureFile::load(path, &problem);
    if (picture.isNull())
        return false;
    setPicture(QPixmap::fromImage(picture));
    return true;
}

bool QuestionSurface::pressOk()
{
    if (!Command1->isVisible() || !Command1->isEnabled())
        return false;
    Command1->click();
    return true;
}

void QuestionSurface::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_picture.isNull())
        painter.drawPixmap(0, 0, m_picture); // its own size, from the origin
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1));
    for (const LineShape &line : Line1) {
        if (line.Visible)
            painter.drawLine(QPointF(line.X1, line.Y1), QPointF(line.X2, line.Y2));
    }
}

bool QuestionSurface::isBare(const QPointF &position) const
{
    // Controls pass the mouse events they do not use (a label's, the
    // toolbar's gaps) on to the surface; those are not the surface's own.
    return childAt(position.toPoint()) == nullptr;
}

void QuestionSurface::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressed || isBare(event->position()))
        emit mouseMoved(event->position().x(), event->position().y());
}

void QuestionSurface::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton && isBare(event->position());
}

void QuestionSurface::mouseReleaseEvent(QMouseEvent *event)
{
    // A click is a press and release of the left button on the bare surface.
    const bool click = m_pressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}

void QuestionSurface::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The toolbar lies over the top 32 pixels, across the whole width.
    if (m_topBar)
        m_topBar->setGeometry(0, 0, width(), LabelRecord::ToolbarRows);
}
