#include "core/choicerecord.h"
#include "core/teststate.h"

#include <QTest>

#include <memory>

class ChoiceRecordTest : public QObject
{
    Q_OBJECT

private slots:
    void readsChoices_data();
    void readsChoices();
    void recordAtTheEndOfTheList();
};

void ChoiceRecordTest::readsChoices_data()
{
    // The slots from the first choice on, as they stand in the list, with
    // whatever follows the record.
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<int>("rightChoice");
    QTest::addColumn<int>("length"); // slots the record takes from its first choice

    const QString R = Marker::Right;
    QTest::addRow("second right") << 3 << QStringList { "a", "b", R, "c", "[AQ]" }
                                  << QStringList { "a", "b", "c" } << 1 << 4;
    QTest::addRow("first right") << 3 << QStringList { "a", R, "b", "c", "|" }
                                 << QStringList { "a", "b", "c" } << 0 << 4;
    QTest::addRow("last right") << 3 << QStringList { "a", "b", "c", R, "[MC]" }
                                << QStringList { "a", "b", "c" } << 2 << 4;
    QTest::addRow("one choice") << 1 << QStringList { "a", R, "" } << QStringList { "a" } << 0 << 2;
    QTest::addRow("choices that look like markers")
        << 3 << QStringList { "[AQ]", R, "|", "x", "[MC]" } << QStringList { "[AQ]", "|", "x" } << 0
        << 4;

    // Made without a tick: the record ends after its last choice.
    QTest::addRow("no Right, a record follows")
        << 3 << QStringList { "a", "b", "c", "[AQ]", "Q", "x" } << QStringList { "a", "b", "c" }
        << -1 << 3;
    QTest::addRow("no Right, the end follows")
        << 2 << QStringList { "a", "b", "|" } << QStringList { "a", "b" } << -1 << 2;
    QTest::addRow("no Right, a leftover follows")
        << 2 << QStringList { "a", "b", "old" } << QStringList { "a", "b" } << -1 << 2;
    QTest::addRow("no Right, twelve choices")
        << 12
        << QStringList { "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "[MC]" }
        << QStringList { "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12" } << -1
        << 12;

    // More than one "Right": the last one that follows a choice counts.
    QTest::addRow("two Rights") << 3 << QStringList { "a", R, "b", R, "[AQ]" }
                                << QStringList { "a", "b" } << 1 << 4;
    QTest::addRow("Right after Right")
        << 3 << QStringList { "a", R, R, "b", "[AQ]" } << QStringList { "a", "b" } << 0 << 4;
    QTest::addRow("Right before any choice")
        << 2 << QStringList { R, "a", "b", "[AQ]" } << QStringList { "a", "b" } << -1 << 3;
    // A choice typed "Right" and no tick: the next record's marker is not
    // taken for a choice.
    QTest::addRow("typed Right, a record follows")
        << 3 << QStringList { "a", R, "b", "[L]" } << QStringList { "a", "b" } << 0 << 3;
}

void ChoiceRecordTest::readsChoices()
{
    QFETCH(int, count);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, choices);
    QFETCH(int, rightChoice);
    QFETCH(int, length);

    auto items = std::make_unique<ItemList>();
    const int first = 10;
    for (int i = 0; i < texts.size(); ++i)
        (*items)[first + i] = texts[i];

    const ChoiceRecord::Choices read = ChoiceRecord::readChoices(items->view(), first, count);
    QCOMPARE(read.texts, choices);
    QCOMPARE(read.rightChoice, rightChoice);
    QCOMPARE(read.lastSlot, first + length - 1);
}

void ChoiceRecordTest::recordAtTheEndOfTheList()
{
    // A record without "Right" whose last choice is slot 5000 is read
    // without looking past the list.
    auto items = std::make_unique<ItemList>();
    (*items)[4999] = QStringLiteral("a");
    (*items)[5000] = QStringLiteral("b");
    const ChoiceRecord::Choices read = ChoiceRecord::readChoices(items->view(), 4999, 2);
    QCOMPARE(read.texts, QStringList({ "a", "b" }));
    QCOMPARE(read.rightChoice, -1);
    QCOMPARE(read.lastSlot, 5000);
}

QTEST_GUILESS_MAIN(ChoiceRecordTest)
#include "tst_choicerecord.moc"
