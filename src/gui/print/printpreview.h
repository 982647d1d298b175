#pragma once

#include "print/testsheet.h"

#include <QPrinter>

#include <memory>

class QComboBox;
class QLabel;
class QPrintPreviewDialog;
class QWidget;
struct TestState;

// The print preview of a test: Qt's preview dialog with a choice of the test
// sheet or the answer key in its toolbar, and a line under it naming what
// could not be printed. From there the teacher prints, or saves a PDF
// through the print dialog's "Print to File". Made for one showing:
//     PrintPreview preview(document, window);
//     preview.dialog()->exec();
class PrintPreview
{
public:
    PrintPreview(const Printing::Document &document, QWidget *parent);
    // Tools > Print...: the test in `state` as it stands, in a preview modal
    // over `parent`; returns once the preview is closed.
    static void showTest(QWidget *parent, const TestState &state);
    ~PrintPreview();
    PrintPreview(const PrintPreview &) = delete;
    PrintPreview &operator=(const PrintPreview &) = delete;

    QPrintPreviewDialog *dialog() const { return m_dialog.get(); }
    QPrinter *printer() { return &m_printer; }
    Printing::Sheet sheet() const;

private:
    void paintOn(QPrinter *printer);
    void sheetChosen();

    Printing::Document m_document;
    QPrinter m_printer; // before the dialog, which paints on it
    std::unique_ptr<QPrintPreviewDialog> m_dialog;
    QComboBox *m_sheet = nullptr;
    QLabel *m_notes = nullptr;
};
