/*
 * Walks a test's entries for the export writers and words the notes of their summaries.
 * forEachQuestion() keeps its place with itemCount(), hands readable questions to the callback and
 * turns the rest into notes through itemsName() and unreadableReason().
 */
#include "formats/exchange.h"

#include "core/teststate.h"

#include <QCoreApplication>
#include <algorithm>

namespace Exchange {

QString questionName(int number)
{
    return QStringLiteral("Q%1").arg(number);
}

QString itemsName(int first, int count)
{
    if (count <= 1)
        return QCoreApplication::translate("Exchange", "item %1").arg(first);
    return QCoreApplication::translate("Exchange", "items %1 to %2")
        .arg(first)
        .arg(first + count - 1);
}

int itemCount(const Question &entry)
{
    // Kept slots decide the size whatever the kind; the sizes below are worked out only for a
    // question without them. Four choices with one marked right take 3 + 4 + 1 = 8 items.
    if (!entry.keptSlots.isEmpty() || entry.kind == QuestionKind::Unreadable)
        return int(entry.keptSlots.size());
    switch (entry.kind) {
    case QuestionKind::Direct:
        return RecordSize::Direct;
    case QuestionKind::Choice:
        return RecordSize::choice(int(entry.choices.size()), entry.rightChoice >= 0);
    case QuestionKind::Labelling:
        return RecordSize::labelling(int(entry.labels.size()));
    case QuestionKind::Unreadable:
        break;
    }
    return int(entry.keptSlots.size());
}

namespace {
// Why an entry is no question, as a summary's reason.
QString unreadableReason(const Question &entry)
{
    if (entry.betweenRecords)
        return QCoreApplication::translate("Exchange", "text that stands between questions");
    if (entry.problem.isEmpty())
        return QCoreApplication::translate("Exchange", "not a question the test can read");
    // "The direct question is cut short..." as "the direct question is cut short...".
    QString reason = entry.problem;
    if (reason.endsWith(u'.'))
        reason.chop(1);
    // The reason follows a name and a colon in noteLine(), so only a leading "The " loses its
    // capital.
    if (reason.startsWith(QStringLiteral("The ")))
        reason[0] = u't';
    return reason;
}
} // namespace

void forEachQuestion(const QList<Question> &entries, QList<Note> *skipped,
                     const std::function<void(const Question &, const QString &name)> &question)
{
    // `item` moves on by every entry's size, skipped ones included, while `number` counts readable
    // questions only. After one blank item and a direct question (items 2 to 4, "Q1"), an
    // unreadable entry of two slots is "items 5 to 6".
    int item = 1;
    int number = 0;
    for (const Question &entry : entries) {
        const int items = itemCount(entry);
        if (entry.kind != QuestionKind::Unreadable) {
            question(entry, questionName(++number));
        } else if (std::any_of(entry.keptSlots.cbegin(), entry.keptSlots.cend(),
                               [](const QString &slot) { return !slot.isEmpty(); })) {
            skipped->append({ itemsName(item, items), unreadableReason(entry) });
        }
        item += items;
    }
}

QString quoted(const QString &text)
{
    return u'"' + text + u'"';
}

QString noteLine(const Note &note)
{
    return note.name + QStringLiteral(": ") + note.reason;
}

} // namespace Exchange
