// libFuzzer target: arbitrary bytes, one slot a line, read as a list of
// questions. Whatever the slots hold:
// - the list writes back to exactly the same slots;
// - each question read from its own slots alone reads the same again, and a
//   question written afresh (as after an edit) reads back to what was written;
// - a run over the same slots asks exactly the readable questions, in order
//   and at the same slots, up to the first entry that ends a run, and never
//   reads what lies beyond the test's last slot.
#include "core/labelrecord.h"
#include "core/questionlist.h"
#include "core/runengine.h"
#include "core/teststate.h"

#include <cstdlib>
#include <memory>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

QList<Question> readAlone(const QStringList &record)
{
    return QuestionList::fromSlots(record);
}

void checkEntry(const Question &entry)
{
    const QStringList written = QuestionList::recordSlots(entry);
    check(!written.isEmpty());
    if (entry.kind == QuestionKind::Unreadable) {
        check(written == entry.keptSlots);
        check(entry.betweenRecords ? entry.problem.isEmpty() : !entry.problem.isEmpty());
        return;
    }
    // Its own slots alone read as the same question.
    const QList<Question> alone = readAlone(written);
    check(alone.size() == 1 && alone[0] == entry);

    if (entry.kind == QuestionKind::Labelling) {
        check(LabelRecord::places(written).size() == entry.labels.size());
        check(int(entry.labels.size()) <= LabelRecord::MaxLabels);
    }
    if (entry.kind == QuestionKind::Choice) {
        check(entry.choices.size() <= 12);
        check(!entry.choices.contains(Marker::Right));
        check(entry.rightChoice >= -1 && entry.rightChoice < entry.choices.size());
        // The dialog makes no question without choices (a record whose only
        // choice slot is "Right" reads so) and no choice that reads as a
        // marker; such a question is only ever written back as it was read.
        if (entry.choices.isEmpty())
            return;
        for (const QString &choice : entry.choices) {
            if (QuestionList::opensRecord(choice) || choice == Marker::End)
                return;
        }
    }

    // Written afresh and read back, then written afresh again: the same.
    Question edited = entry;
    edited.keptSlots.clear();
    const QStringList fresh = QuestionList::recordSlots(edited);
    const QList<Question> back = readAlone(fresh);
    check(back.size() == 1 && back[0].kind == entry.kind && back[0].keptSlots.isEmpty());
    check(QuestionList::recordSlots(back[0]) == fresh);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    QStringList items = text.split(QLatin1Char('\n'));
    if (items.size() > ItemList::LastSlot)
        items.resize(ItemList::LastSlot);
    if (size == 0)
        items.clear();

    const QList<Question> entries = QuestionList::fromSlots(items);
    check(QuestionList::toSlots(entries) == items);
    for (const Question &entry : entries)
        checkEntry(entry);

    // The questions a run must ask, at their slots (slot 1 first).
    struct Asked
    {
        Question question;
        int first, last;
    };
    QList<Asked> expected;
    int slot = 1;
    for (const Question &entry : entries) {
        if (QuestionList::endsRun(entry))
            break;
        const int length = int(QuestionList::recordSlots(entry).size());
        if (entry.kind != QuestionKind::Unreadable)
            expected.append({ entry, slot, slot + length - 1 });
        slot += length;
    }

    // One state for every input; an earlier input's slots are emptied.
    static auto state = std::make_unique<TestState>();
    static int used = 0;
    for (int i = 0; i <= used && i <= ItemList::LastSlot; ++i)
        state->Items[i].clear();
    state->startUp();
    state->Score = 0; // no input's marks carry into the next
    state->LastItem = qint16(items.size());
    for (int i = 0; i < items.size(); ++i)
        state->Items[i + 1] = items[i];
    // Beyond the test: what a longer test could have left there.
    used = std::min<int>(ItemList::LastSlot, int(items.size()) + 40);
    for (int i = int(items.size()) + 2; i <= used; ++i)
        state->Items[i] = (i % 3 == 0) ? QStringLiteral("[AQ]") : QStringLiteral("1");

    RunEngine run(*state);
    qsizetype asked = 0;
    for (bool up = run.start(); up; up = run.next()) {
        check(asked < expected.size());
        const RunEngine::Shown &shown = run.current();
        check(shown.question == expected[asked].question);
        check(shown.firstSlot == expected[asked].first && shown.lastSlot == expected[asked].last);
        check(state->RunPos == shown.lastSlot && shown.lastSlot <= state->LastItem);
        const Verdict verdict = run.mark(RunEngine::Answer::labelTexts({ QString() }));
        check(verdict.gained <= verdict.possible);
        ++asked;
    }
    check(asked == expected.size());
    check(run.transcript().entries.size() == asked);
    check(run.ended() && state->RunPos == 0);
    return 0;
}
