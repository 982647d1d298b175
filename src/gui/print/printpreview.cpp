/*
 * Shows a test in Qt's print preview and paints the sheet chosen there, the test itself or its
 * answer key. The constructor sets up the printer and the dialog and then adds the sheet box and a
 * notes label to it. Each time the dialog asks for its pages, paintOn() draws the copied document
 * for the sheet the box shows and puts what went wrong in the notes. A new choice of sheet renames
 * the print job and has a visible preview painted again.
 */
#include "gui/print/printpreview.h"

#include "core/questionlist.h"
#include "core/teststate.h"
#include "formats/tstformat.h"

#include "gui/widgets/remembered.h"
#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QToolBar>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("PrintPreview", text);
}

} // namespace

void PrintPreview::showTest(QWidget *parent, const TestState &state)
{
    const QString title = state.HasFile ? TstFormat::titleOf(state.FilePath) : tr("New Test");
    // Pictures are found as the program finds them, from the current folder.
    const Printing::Document document { title,
                                        QuestionList::fromSlots(TstFormat::contentOf(state).items),
                                        QString() };
    PrintPreview preview(document, parent);
    preview.dialog()->exec();
    Remembered::saveGeometry(preview.dialog(), QStringLiteral("printPreview"));
    // Back to the window the preview stood over, so the next key lands there.
    if (parent)
        parent->window()->activateWindow();
}

// The document is copied, as the painting happens after the constructor has returned. The printer
// gets its page layout before the dialog is made on it, so the first preview already has the right
// page size.
PrintPreview::PrintPreview(const Printing::Document &document, QWidget *parent)
    : m_document(document), m_printer(QPrinter::HighResolution)
{
    m_printer.setPageLayout(Printing::defaultPageLayout());
    m_printer.setCreator(QStringLiteral("Quizmo"));
    m_dialog = std::make_unique<QPrintPreviewDialog>(&m_printer, parent);
    m_dialog->setObjectName(QStringLiteral("printPreview"));
    m_dialog->setWindowTitle(tr("Print %1").arg(document.title));

    // The choice of sheet, Alt+H from anywhere in the dialog.
    m_sheet = new QComboBox(m_dialog.get());
    m_sheet->setObjectName(QStringLiteral("sheetChoice"));
    m_sheet->addItem(tr("Test sheet"));
    m_sheet->addItem(tr("Answer key"));
    auto *label = new QLabel(tr("S&heet:"), m_dialog.get());
    label->setBuddy(m_sheet);
    label->setMargin(4);
    // First in the toolbar, so that a narrow window never folds it away.
    if (auto *toolbar = m_dialog->findChild<QToolBar *>();
        toolbar && !toolbar->actions().isEmpty()) {
        // Each insertion goes just before the action that was first, so the order from the left is
        // label, box, separator, then Qt's own actions.
        QAction *first = toolbar->actions().constFirst();
        toolbar->insertWidget(first, label);
        toolbar->insertWidget(first, m_sheet);
        toolbar->insertSeparator(first);
    } else if (auto *layout = qobject_cast<QBoxLayout *>(m_dialog->layout())) {
        auto *row = new QHBoxLayout;
        row->addWidget(label);
        row->addWidget(m_sheet);
        row->addStretch();
        layout->insertLayout(0, row);
    }
    m_notes = new QLabel(m_dialog.get());
    m_notes->setObjectName(QStringLiteral("printNotes"));
    m_notes->setWordWrap(true);
    // The notes name pictures by their paths, as typed.
    m_notes->setTextFormat(Qt::PlainText);
    m_notes->setMargin(6);
    m_notes->hide();
    if (auto *layout = qobject_cast<QBoxLayout *>(m_dialog->layout()))
        layout->addWidget(m_notes);

    QObject::connect(m_dialog.get(), &QPrintPreviewDialog::paintRequested, m_dialog.get(),
                     [this](QPrinter *printer) { paintOn(printer); });
    QObject::connect(m_sheet, &QComboBox::currentIndexChanged, m_dialog.get(),
                     [this] { sheetChosen(); });
    sheetChosen();

    Remembered::restorePreviewGeometry(m_dialog.get(), QStringLiteral("printPreview"));
}

// Defined here, where QPrintPreviewDialog is a complete type; the header only declares it, and the
// unique_ptr could not delete it there.
PrintPreview::~PrintPreview() = default;

Printing::Sheet PrintPreview::sheet() const
{
    // Index 1 is the second item added to the box, so this depends on the order of the addItem()
    // calls.
    return m_sheet->currentIndex() == 1 ? Printing::Sheet::AnswerKey : Printing::Sheet::Test;
}

void PrintPreview::sheetChosen()
{
    // The name a print job, or a PDF saved from the print dialog, goes by.
    m_printer.setDocName(sheet() == Printing::Sheet::AnswerKey
                             ? tr("%1 - answer key").arg(m_document.title)
                             : m_document.title);
    // The call at the end of the constructor comes before the dialog is shown, and then only the
    // job's name is set.
    if (m_dialog->isVisible()) {
        if (auto *preview = m_dialog->findChild<QPrintPreviewWidget *>())
            preview->updatePreview();
    }
}

void PrintPreview::paintOn(QPrinter *printer)
{
    QPainter painter;
    if (!painter.begin(printer)) {
        m_notes->setText(tr("The printer could not be started."));
        m_notes->show();
        return;
    }
    // The sheet is read at every painting, so preview and print both follow the box.
    const Printing::Report report = Printing::paint(m_document, sheet(), *printer, painter);
    painter.end();
    QString notes = Printing::notes(report);
    // With the error "out of paper" and no other notes this gives "Printing stopped: out of paper.
    // "; the trimming below takes off the last space.
    if (!report.error.isEmpty())
        notes = tr("Printing stopped: %1.").arg(report.error) + u' ' + notes;
    m_notes->setText(notes.trimmed());
    m_notes->setVisible(!m_notes->text().isEmpty());
}
