/*
 * Shows a picture with its labels, lets them be moved by mouse or keys, and edits their texts and
 * the picture's path. A label is a line from a free end (X1, Y1) to an anchor (X2, Y2), with a
 * text box beside the free end. The canvas holds the labels being edited; the form's line edits
 * match them by index and pass on each change of text. The choice of a label runs both ways: focus
 * in a line edit chooses it on the canvas, and currentChanged sets its line edit bold. edited()
 * joins the two at the end.
 */
#include "gui/editor/labelform.h"
#include "gui/widgets/messages.h"
#include "print/picturefile.h"

#include "core/textnum.h"
#include "gui/dialogs/drawwindow.h"
#include "gui/widgets/keeplowercase.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

// --- the canvas ---

LabelCanvas::LabelCanvas(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("labelCanvas"));
    setFocusPolicy(Qt::StrongFocus);
    // Qt does not clear the background then, so paintEvent() has to fill the whole area it is
    // asked for.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Picture with its labels"));
}

void LabelCanvas::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    // The scroll area leaves the size to the canvas, so a change that can move the outer edge has
    // to resize it, or part of it could not be scrolled to.
    resize(sizeHint());
    update();
}

void LabelCanvas::setLabels(const QList<LabelRecord::Label> &labels)
{
    m_labels = labels;
    resize(sizeHint());
    update();
}

void LabelCanvas::setLabelText(int n, const QString &text)
{
    if (n < 0 || n >= m_labels.size())
        return;
    m_labels[n].text = text;
    // Boxes have one fixed size whatever the text, so the canvas keeps its size and only the box
    // with its frame is drawn anew.
    update(boxRect(m_labels[n]).adjusted(-2, -2, 2, 2));
}

// A label already chosen sends no signal; -1 passes the range test and chooses none.
void LabelCanvas::setCurrent(int n)
{
    if (n == m_current || n >= m_labels.size())
        return;
    m_current = n;
    update();
    emit currentChanged(n);
}

QRect LabelCanvas::boxRect(const LabelRecord::Label &label)
{
    return { QPoint(TextNum::toInt16(label.left), TextNum::toInt16(label.top)), BoxSize };
}

QPoint LabelCanvas::anchor(const LabelRecord::Label &label)
{
    return { TextNum::toInt16(label.X2), TextNum::toInt16(label.Y2) };
}

// Covers the picture (480 x 400 without one), the boxes and the anchors, plus a margin in which an
// anchor at the edge can still be gripped. With a 300 x 200 picture and one label whose box lies
// inside it, an anchor at (350, 100) gives 351 x 200 before the margin. Parts left of or above the
// origin add nothing.
QSize LabelCanvas::sizeHint() const
{
    QRect extent(QPoint(0, 0), m_picture.isNull() ? QSize(480, 400) : m_picture.size());
    for (const LabelRecord::Label &label : m_labels)
        extent |= boxRect(label) | QRect(anchor(label), QSize(1, 1));
    extent.setTopLeft({ 0, 0 }); // the picture's corner stays at the origin
    return extent.size() + QSize(AnchorReach, AnchorReach);
}

// Sets left and top anew from the free end, so whatever they held is lost. The int casts cut off
// fractions, so callers make X1 and Y1 whole first.
void LabelCanvas::placeBox(LabelRecord::Label &label)
{
    // As placing puts it: beside the free end, away from the anchor.
    const QPoint place = LabelRecord::dragBoxPlace(int(label.X1), int(label.Y1), label.X2,
                                                   BoxSize.width(), BoxSize.height());
    label.left = float(place.x());
    label.top = float(place.y());
}

// The free end moves and the box follows; the anchor stays, so the line between them changes. An n
// out of range changes nothing and sends no signal.
void LabelCanvas::moveBox(int n, int dx, int dy)
{
    if (n < 0 || n >= m_labels.size())
        return;
    LabelRecord::Label &label = m_labels[n];
    label.X1 = float(TextNum::toInt16(label.X1 + dx));
    label.Y1 = float(TextNum::toInt16(label.Y1 + dy));
    placeBox(label);
    resize(sizeHint());
    update();
    emit labelsChanged();
}

void LabelCanvas::moveAnchor(int n, int dx, int dy)
{
    if (n < 0 || n >= m_labels.size())
        return;
    LabelRecord::Label &label = m_labels[n];
    label.X2 = float(TextNum::toInt16(label.X2 + dx));
    label.Y2 = float(TextNum::toInt16(label.Y2 + dy));
    // The box stays at its free end, on whichever side the anchor now
    // leaves it.
    label.X1 = float(TextNum::toInt16(label.X1));
    label.Y1 = float(TextNum::toInt16(label.Y1));
    placeBox(label);
    resize(sizeHint());
    update();
    emit labelsChanged();
}

void LabelCanvas::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().base());
    if (!m_picture.isNull())
        painter.drawPixmap(0, 0, m_picture);
    // The rows the main window's toolbar covers while the question is up.
    const QRect band(0, 0, width(), HiddenRows);
    painter.fillRect(band, QColor(128, 128, 128, 60));
    painter.setPen(QPen(QColor(90, 90, 90), 1, Qt::DashLine));
    painter.drawLine(0, HiddenRows, width(), HiddenRows);

    const QColor highlight = palette().color(QPalette::Highlight);
    for (qsizetype n = 0; n < m_labels.size(); ++n) {
        const LabelRecord::Label &label = m_labels[n];
        const bool chosen = n == m_current;
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(chosen ? highlight : QColor(Qt::black), chosen ? 2 : 1));
        painter.drawLine(QPointF(label.X1, label.Y1), QPointF(label.X2, label.Y2));
        const QRect box = boxRect(label);
        painter.fillRect(box, Qt::white);
        painter.setPen(QPen(chosen ? highlight : QColor(Qt::darkGray), chosen ? 2 : 1));
        // A one-pixel frame reaches one pixel past a rectangle's right and bottom edge in
        // QPainter; the cut keeps it within the box.
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        painter.setPen(Qt::black);
        // The text is put in last, so a %1 typed in a label is shown as it is.
        const QString text = QStringLiteral("%1 %2").arg(n + 1).arg(label.text);
        painter.drawText(box.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         painter.fontMetrics().elidedText(text, Qt::ElideRight, box.width() - 6));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(chosen ? highlight : QColor(Qt::red));
        painter.setPen(QPen(Qt::white, 1));
        painter.drawEllipse(QPointF(anchor(label)), 3.5, 3.5);
        // Without this, drawRect() for the next label would fill its white box with the dot's
        // colour.
        painter.setBrush(Qt::NoBrush);
    }
}

// Both searches run from the last label to the first, since later ones are painted on top. A press
// that hits nothing leaves m_drag at None and the chosen label as it was.
void LabelCanvas::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF at = event->position();
    // Anchors first: they are the smaller marks, and one may lie on a box.
    for (qsizetype n = m_labels.size() - 1; n >= 0; --n) {
        if (QLineF(at, anchor(m_labels[n])).length() <= AnchorReach) {
            m_drag = Drag::Anchor;
            setCurrent(int(n));
            break;
        }
    }
    if (m_drag == Drag::None) {
        for (qsizetype n = m_labels.size() - 1; n >= 0; --n) {
            if (boxRect(m_labels[n]).contains(at.toPoint())) {
                m_drag = Drag::Box;
                setCurrent(int(n));
                break;
            }
        }
    }
    if (m_drag != Drag::None) {
        m_dragStart = at;
        m_before = m_labels[m_current];
        setCursor(Qt::ClosedHandCursor);
    }
}

// Puts the label back as it was at the press, then moves it by the whole distance since. Were each
// offset added to the last result, they would pile up: taken at x 100 with X1 at 50, then dragged
// to 103 and 105, the free end goes to 53 and 55, not 58.
void LabelCanvas::dragTo(const QPointF &position)
{
    // Whole pixels from where the label was taken, as placing stores them.
    const int dx = TextNum::toInt16(position.x() - m_dragStart.x());
    const int dy = TextNum::toInt16(position.y() - m_dragStart.y());
    LabelRecord::Label &label = m_labels[m_current];
    const LabelRecord::Label before = m_before;
    label = before;
    if (m_drag == Drag::Box)
        moveBox(m_current, dx, dy);
    else
        moveAnchor(m_current, dx, dy);
}

void LabelCanvas::mouseMoveEvent(QMouseEvent *event)
{
    if (m_drag != Drag::None && (event->buttons() & Qt::LeftButton))
        dragTo(event->position());
}

void LabelCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_drag == Drag::None || event->button() != Qt::LeftButton)
        return;
    // The last position may not have had a move event of its own. A plain click comes here too,
    // with an offset of 0.
    dragTo(event->position());
    m_drag = Drag::None;
    unsetCursor();
}

void LabelCanvas::keyPressEvent(QKeyEvent *event)
{
    // Arrows move the chosen label's box, Ctrl+arrows its anchor; with
    // Shift, ten pixels at a time.
    int dx = 0, dy = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        dx = -1;
        break;
    case Qt::Key_Right:
        dx = 1;
        break;
    case Qt::Key_Up:
        dy = -1;
        break;
    case Qt::Key_Down:
        dy = 1;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // With nothing chosen, the first arrow key only chooses the first label; moving starts with
    // the next press.
    if (m_current < 0) {
        setCurrent(m_labels.isEmpty() ? -1 : 0);
        return;
    }
    // Ctrl+Shift+Left gives dx -1 and step 10: the anchor goes 10 pixels left.
    const int step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
    if (event->modifiers() & Qt::ControlModifier)
        moveAnchor(m_current, dx * step, dy * step);
    else
        moveBox(m_current, dx * step, dy * step);
}

// --- the form ---

LabelForm::LabelForm(const Question &question, Check check, QWidget *parent)
    : QuestionForm(question, std::move(check), parent)
{
    setObjectName(QStringLiteral("labelForm"));
    setWindowTitle(tr("Edit Labelling Question"));
    setSizeGripEnabled(true);

    pathBox = new QLineEdit(question.picturePath, this);
    pathBox->setObjectName(QStringLiteral("pathBox"));
    auto *pathLabel = new QLabel(tr("&Picture:"), this);
    pathLabel->setBuddy(pathBox);
    browseButton = new QPushButton(tr("&Browse..."), this);
    browseButton->setObjectName(QStringLiteral("browse"));
    browseButton->setAutoDefault(false);
    drawButton = new QPushButton(tr("D&raw..."), this);
    drawButton->setObjectName(QStringLiteral("draw"));
    drawButton->setAutoDefault(false);
    connect(browseButton, &QPushButton::clicked, this, &LabelForm::browse);
    connect(drawButton, &QPushButton::clicked, this, &LabelForm::draw);

    pictureProblem = new QLabel(this);
    pictureProblem->setObjectName(QStringLiteral("pictureProblem"));
    pictureProblem->setWordWrap(true);
    pictureProblem->setTextFormat(Qt::PlainText); // the path as typed
    pictureProblem->hide();

    // Made without a parent: setWidget() below hands it to the scroll area, which then owns it.
    canvas = new LabelCanvas;
    canvas->setLabels(question.labels);
    pictureArea = new QScrollArea(this);
    pictureArea->setObjectName(QStringLiteral("pictureArea"));
    pictureArea->setWidget(canvas);
    pictureArea->setBackgroundRole(QPalette::Dark);
    pictureArea->setFocusPolicy(Qt::NoFocus);

    // The labels' texts, one box each, numbered as on the picture.
    auto *texts = new QGridLayout;
    auto *textsTitle = new QLabel(tr("Label texts:"), this);
    texts->addWidget(textsTitle, 0, 0, 1, 2);
    // One line edit for each label, in the same order. The form neither adds nor removes labels,
    // so n stays valid for both lists while it is open.
    for (qsizetype n = 0; n < question.labels.size(); ++n) {
        auto *box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("labelText%1").arg(n));
        keepLowerCase(box);
        box->setText(question.labels[n].text);
        box->installEventFilter(this);
        auto *number = new QLabel(QString::number(n + 1), this);
        number->setBuddy(box);
        texts->addWidget(number, int(n) + 1, 0);
        texts->addWidget(box, int(n) + 1, 1);
        connect(box, &QLineEdit::textChanged, this,
                [this, n](const QString &text) { canvas->setLabelText(int(n), text); });
        textBoxes << box;
    }
    if (question.labels.isEmpty())
        texts->addWidget(new QLabel(tr("(This question has no labels.)"), this), 1, 0, 1, 2);
    texts->setRowStretch(int(question.labels.size()) + 1, 1);
    connect(canvas, &LabelCanvas::currentChanged, this, [this](int n) {
        for (qsizetype i = 0; i < textBoxes.size(); ++i) {
            QFont font = textBoxes[i]->font();
            font.setBold(i == n);
            textBoxes[i]->setFont(font);
        }
    });

    auto *hint = new QLabel(tr("Drag a label's box, or its anchor (the dot), to move it. With the "
                               "picture chosen, the arrow keys move the chosen label's box and "
                               "Ctrl+arrows its anchor (Shift: ten pixels)."),
                            this);
    hint->setWordWrap(true);

    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(pathLabel);
    pathRow->addWidget(pathBox, 1);
    pathRow->addWidget(browseButton);
    pathRow->addWidget(drawButton);
    auto *body = new QHBoxLayout;
    body->addWidget(pictureArea, 1);
    body->addLayout(texts);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(pathRow);
    layout->addWidget(pictureProblem);
    layout->addLayout(body, 1);
    layout->addWidget(hint);
    layout->addWidget(buttons);

    QWidget *previous = drawButton;
    setTabOrder(pathBox, browseButton);
    setTabOrder(browseButton, drawButton);
    for (QLineEdit *box : std::as_const(textBoxes)) {
        setTabOrder(previous, box);
        previous = box;
    }
    setTabOrder(previous, canvas);

    // The path was filled in before this connection, so the first picture needs the call below.
    // After that each change of the text, even by one letter, tries the file again.
    connect(pathBox, &QLineEdit::textChanged, this, &LabelForm::loadPicture);
    loadPicture();
    if (!textBoxes.isEmpty()) {
        textBoxes.first()->setFocus();
        // Chosen here because the FocusIn that would do it through eventFilter() comes only once
        // the window is active.
        canvas->setCurrent(0);
    } else {
        pathBox->setFocus();
    }
    resize(860, 600);
}

// Brings the canvas and the notice under the path in line with the path box. An empty path counts
// as success: no file is tried, no error is left, and the canvas gets an empty picture.
bool LabelForm::loadPicture()
{
    const QString path = pathBox->text(); // as typed: no trimming
    QPixmap picture;
    m_pictureError.clear();
    if (!path.isEmpty())
        picture = QPixmap::fromImage(PictureFile::load(path, &m_pictureError));
    canvas->setPicture(picture);
    pictureProblem->setVisible(!m_pictureError.isEmpty());
    // Both values go in with one arg() call, so a %2 within the path is not taken for the place of
    // the reason.
    pictureProblem->setText(tr("The picture \"%1\" cannot be loaded (%2).")
                                .arg(QDir::toNativeSeparators(path), m_pictureError));
    return m_pictureError.isEmpty();
}

void LabelForm::accept()
{
    // As when a labelling question is made: a path that names no picture
    // is refused. A path left as it was is taken as it is, so that the
    // labels of a question whose picture has moved can still be changed.
    if (pathBox->text() != m_original.picturePath && !loadPicture()) {
        Messages::warn(this, QStringLiteral("pictureError"), windowTitle(),
                       tr("The picture \"%1\" could not be loaded (%2).\n\n"
                          "Check the path, or choose the picture with Browse.")
                           .arg(QDir::toNativeSeparators(pathBox->text()), m_pictureError));
        pathBox->setFocus();
        return;
    }
    QuestionForm::accept();
}

void LabelForm::browse()
{
    QFileDialog dialog(this, tr("Choose a Picture"), QDir::currentPath(),
                       tr("Pictures (*.bmp *.png *.jpg *.jpeg *.gif);;All files (*)"));
    dialog.setObjectName(QStringLiteral("choosePicture"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // A picture in the test's folder is named from there, so that the test
    // and its pictures can move together.
    const QString chosen = dialog.selectedFiles().first();
    const QString relative = QDir::current().relativeFilePath(chosen);
    // With /tests as the current folder, /tests/pics/a.png becomes pics/a.png, while /other/a.png
    // would be ../other/a.png and so keeps its full path. Setting the text also loads the picture,
    // through textChanged.
    pathBox->setText(relative.startsWith(QStringLiteral("..")) ? chosen : relative);
    pathBox->setFocus();
}

void LabelForm::draw()
{
    DrawWindow drawing(this);
    if (drawing.exec() == QDialog::Accepted) {
        pathBox->setText(drawing.savedPath());
        pathBox->setFocus();
    }
}

bool LabelForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        // The cast gives null for a watched object that is no line edit; null is not in the list,
        // so indexOf() gives -1. The event itself is passed on in either case.
        const qsizetype n = textBoxes.indexOf(qobject_cast<QLineEdit *>(watched));
        if (n >= 0)
            canvas->setCurrent(int(n));
    }
    return QuestionForm::eventFilter(watched, event);
}

// Starts from m_original, so fields the form does not show are carried over. The path goes in as
// typed, and the line edits have the last word on the texts.
Question LabelForm::edited() const
{
    Question question = m_original;
    question.keptSlots.clear();
    question.picturePath = pathBox->text();
    question.labels = canvas->labels();
    for (qsizetype n = 0; n < question.labels.size() && n < textBoxes.size(); ++n)
        question.labels[n].text = textBoxes[n]->text();
    return question;
}
