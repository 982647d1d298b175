// libFuzzer target: arbitrary bytes go to the GIFT reader. The reader must
// never crash; a refusal must say why; every question it takes in must be
// one the test can hold; and what it took in, written out as GIFT with
// nothing skipped or changed, must read back the same.
#include "core/teststate.h"
#include "core/textnum.h"
#include "formats/gift.h"

#include <cstdlib>

namespace {

void checkHoldable(const Question &q)
{
    switch (q.kind) {
    case QuestionKind::Direct:
        if (q.answer != TextNum::lowerCase(q.answer))
            std::abort(); // answers are stored lower-case
        break;
    case QuestionKind::Choice: {
        if (q.choices.isEmpty() || q.choices.size() > 12)
            std::abort();
        if (q.rightChoice < 0 || q.rightChoice >= q.choices.size())
            std::abort();
        for (const QString &c : q.choices) {
            if (c == Marker::Right || c == Marker::Direct || c == Marker::Choice
                || c == Marker::Labelling || c == Marker::End)
                std::abort();
        }
        break;
    }
    case QuestionKind::Labelling:
    case QuestionKind::Unreadable:
        std::abort(); // GIFT has neither
    }
}

bool same(const Question &a, const Question &b)
{
    return a.kind == b.kind && a.text == b.text && a.answer == b.answer && a.choices == b.choices
        && a.rightChoice == b.rightChoice;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const Exchange::ImportResult in = Gift::read(bytes);
    if (!in.ok) {
        if (in.error.isEmpty() || !in.questions.isEmpty())
            std::abort();
        return 0;
    }
    if (in.pictures.size() != in.questions.size())
        std::abort();
    for (const Exchange::Note &note : in.skipped + in.changed) {
        if (note.name.isEmpty() || note.reason.isEmpty())
            std::abort();
    }
    for (const Question &q : in.questions)
        checkHoldable(q);

    const Exchange::ExportResult out = Gift::write(in.questions);
    if (out.written + out.skipped.size() != in.questions.size())
        std::abort();
    if (!out.skipped.isEmpty() || !out.changed.isEmpty())
        return 0;
    const Exchange::ImportResult again = Gift::read(out.bytes);
    if (!again.ok || !again.skipped.isEmpty() || again.questions.size() != in.questions.size())
        std::abort();
    for (qsizetype i = 0; i < in.questions.size(); ++i) {
        if (!same(in.questions[i], again.questions[i]))
            std::abort();
    }
    return 0;
}
