/*
 * Drives a ReviewWindow with made-up transcripts and checks what it shows and how it closes. The
 * display tests hand over a transcript, then read the table, the ending line, the totals and the
 * retry button's state directly from the window. The closing tests run the window with exec(),
 * which blocks, so the mouse click or key press is arranged beforehand and carried out from inside
 * the dialog's own event loop. No state is shared between tests: each builds its own window.
 */
#include "support/guitest.h"

#include "core/summary.h"
#include "gui/results/answertable.h"
#include "gui/results/reviewwindow.h"
#include "support/resultstesting.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace ResultsTest;

class TestReviewWindow : public QObject
{
    Q_OBJECT

    // Each row of the table: its six cells' texts.
    static QList<QStringList> rows(const AnswerTable *table)
    {
        // Calls text() on the item of each cell without a null check, so the table must have set
        // an item in every cell, blank ones included.
        QList<QStringList> texts;
        for (int row = 0; row < table->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < table->columnCount(); ++column)
                cells << table->item(row, column)->text();
            texts << cells;
        }
        return texts;
    }

    // The colour is read from the item's own background brush, not from painted pixels, so themes
    // and selection do not affect it.
    static QColor resultColour(const AnswerTable *table, int row)
    {
        return table->item(row, AnswerTable::Result)->background().color();
    }

private slots:
    void aFinishedRun()
    {
        ReviewWindow review;
        review.setTranscript(mixedRun(true));
        review.show();
        QVERIFY(QTest::qWaitForWindowExposed(&review));
        QCOMPARE(review.windowTitle(), QStringLiteral("Review"));
        QCOMPARE(review.ending->text(), QStringLiteral("The run finished: 3 questions asked."));
        const QList<QStringList> expected = {
            { "1", "Capital of France?", "paris", "paris", "\u2714 Right", "1 / 1" },
            { "2", "2 + 2 = ?", "5", "4", "\u2718 Wrong", "0 / 1" },
            { "3", "Labels on tree.bmp", "\u2714 leaf\n\u2718 bark\n\u2714 root",
              "leaf\ntrunk\nroot", "\u2718 Partly right", "2 / 3" },
        };
        // One comparison covers row count, column count, order and texts, so an added or moved
        // column fails here first. The marks column adds up to the totals below: 1 + 0 + 2 = 3
        // gained, 1 + 1 + 3 = 5 possible.
        QCOMPARE(rows(review.answers), expected);
        // Colour as well as the sign.
        QCOMPARE(resultColour(review.answers, 0), AnswerTable::rightBackground());
        QCOMPARE(resultColour(review.answers, 1), AnswerTable::wrongBackground());
        QCOMPARE(resultColour(review.answers, 2), AnswerTable::partlyBackground());
        // The totals read as the summary did.
        QCOMPARE(review.totals->text(), Summary::text(3, 5));
        // The literal sentence is checked as well, since comparing with Summary::text() alone
        // would pass if both changed together. 3 of 5 gives the 60%.
        QCOMPARE(review.totals->text(),
                 QStringLiteral("You got 3 marks out of a possible 5 marks! thats 60%!"));
        QVERIFY(review.retryButton->isEnabled());
        // Every line of a multi-line answer is on show.
        const int lineHeight = review.answers->fontMetrics().height();
        // Row 2 holds three labels, one to a line, so it needs at least three line heights.
        QVERIFY(review.answers->rowHeight(2) >= 3 * lineHeight);
        // And no more: heights follow the columns' widths once the window
        // is laid out, so a one-line question takes one line, however
        // narrow its column was when the answers came in.
        QTRY_VERIFY(review.answers->rowHeight(0) < 2 * lineHeight);
    }

    void aStoppedRun()
    {
        ReviewWindow review;
        // Stopped after two questions of a test of 6 marks; nothing was
        // chosen on the second, whose record marks no choice right.
        review.setTranscript(
            run({ direct(QStringLiteral("Sky?"), QStringLiteral("blue"), QStringLiteral("blue")),
                  choice(QStringLiteral("Pick"), { QStringLiteral("a"), QStringLiteral("b") }, -1,
                         -1) },
                false, 6));
        review.show();
        QVERIFY(QTest::qWaitForWindowExposed(&review));
        QCOMPARE(review.ending->text(), QStringLiteral("The run was stopped after 2 questions."));
        const QList<QStringList> expected = {
            { "1", "Sky?", "blue", "blue", "\u2714 Right", "1 / 1" },
            { "2", "Pick", "(no answer)", "(none)", "\u2718 Wrong", "0 / 1" },
        };
        QCOMPARE(rows(review.answers), expected);
        // The possible marks are the whole test's 6, not the 2 of the questions asked: 1 / 6 gives
        // 16.66667%.
        QCOMPARE(review.totals->text(),
                 QStringLiteral("You got 1 marks out of a possible 6 marks! thats 16.66667%!"));
        QVERIFY(review.retryButton->isEnabled());
    }

    void nothingToRetryWhenEveryAnswerWasRight()
    {
        ReviewWindow review;
        // One right answer out of 3 possible marks: marks were lost by stopping early, but no
        // question that was asked was missed.
        review.setTranscript(
            run({ direct(QStringLiteral("Sky?"), QStringLiteral("blue"), QStringLiteral("blue")) },
                false, 3));
        // One question takes the singular, unlike the two of a stopped run above.
        QCOMPARE(review.ending->text(), QStringLiteral("The run was stopped after 1 question."));
        QVERIFY(!review.retryButton->isEnabled());

        // A run that asked nothing at all.
        review.setTranscript(run({}, true));
        // The same window is filled a second time, so this also shows that the earlier
        // transcript's row was cleared.
        QCOMPARE(review.answers->rowCount(), 0);
        // With 0 marks possible there is no percentage to work out, so the sentence ends without
        // one.
        QCOMPARE(review.totals->text(),
                 QStringLiteral("You got 0 marks out of a possible 0 marks!"));
        QVERIFY(!review.retryButton->isEnabled());
    }

    void retryAsksForTheRetry_data()
    {
        // Qt Test runs the function of the same name without _data once for each row added here.
        QTest::addColumn<bool>("byKey");
        QTest::addRow("mouse") << false;
        QTest::addRow("Alt+R") << true;
    }

    void retryAsksForTheRetry()
    {
        QFETCH(bool, byKey);
        ReviewWindow review;
        review.setTranscript(mixedRun(true));
        // The spy must be connected before exec(), as the signal is sent while the window is still
        // running.
        QSignalSpy retries(&review, &ReviewWindow::retryRequested);
        GuiTest::whenModal<ReviewWindow>([byKey](ReviewWindow *window) {
            if (byKey) {
                // An access key reaches only the active window.
                window->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(window));
                QTest::keyClick(window, Qt::Key_R, Qt::AltModifier);
            } else
                QTest::mouseClick(window->retryButton, Qt::LeftButton);
        });
        // exec() returns a plain int and QCOMPARE wants both sides of one type, hence the cast.
        QCOMPARE(review.exec(), int(ReviewWindow::RetryMissed));
        QCOMPARE(retries.size(), 1);
    }

    void enterAndEscapeCloseWithoutARetry_data()
    {
        QTest::addColumn<int>("key");
        QTest::addRow("Enter") << int(Qt::Key_Return);
        QTest::addRow("Escape") << int(Qt::Key_Escape);
    }

    void enterAndEscapeCloseWithoutARetry()
    {
        QFETCH(int, key);
        ReviewWindow review;
        review.setTranscript(mixedRun(true));
        QSignalSpy retries(&review, &ReviewWindow::retryRequested);
        GuiTest::whenModal<ReviewWindow>([key](ReviewWindow *window) {
            // Sent to the widget holding the focus, as a real key press would be, so a focused
            // button that reacts to Enter is tested too. The window itself stands in when nothing
            // has the focus.
            QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key(key));
        });
        // Both keys must end in the ordinary Rejected result, which tells the caller apart from
        // RetryMissed that no retry is wanted.
        QCOMPARE(review.exec(), int(QDialog::Rejected));
        QCOMPARE(retries.size(), 0);
    }
};

QTEST_MAIN(TestReviewWindow)
#include "tst_reviewwindow.moc"
