// libFuzzer target: arbitrary bytes go to the Moodle XML reader. The reader
// must never crash; a refusal must say why; every question it takes in must
// be one the test can hold; and what it took in, written out as Moodle XML
// with nothing skipped or changed, must read back the same, labels' places
// and pictures included.
#include "core/teststate.h"
#include "core/textnum.h"
#include "formats/moodlexml.h"

#include <QHash>

#include <cstdlib>

namespace {

void checkHoldable(const Question &q)
{
    switch (q.kind) {
    case QuestionKind::Direct:
        if (q.answer != TextNum::lowerCase(q.answer))
            std::abort();
        break;
    case QuestionKind::Choice:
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
    case QuestionKind::Labelling:
        if (q.labels.isEmpty() || q.labels.size() > 12 || q.picturePath.isEmpty()
            || q.picturePath.contains(u'/'))
            std::abort();
        for (const LabelRecord::Label &l : q.labels) {
            if (l.text != TextNum::lowerCase(l.text))
                std::abort();
        }
        break;
    case QuestionKind::Unreadable:
        std::abort();
    }
}

bool same(const Question &a, const Question &b)
{
    if (a.kind != b.kind || a.text != b.text || a.answer != b.answer || a.choices != b.choices
        || a.rightChoice != b.rightChoice || a.picturePath != b.picturePath
        || a.labels.size() != b.labels.size())
        return false;
    for (qsizetype i = 0; i < a.labels.size(); ++i) {
        const LabelRecord::Label &l = a.labels[i];
        const LabelRecord::Label &m = b.labels[i];
        // As the test file writes them.
        for (auto [x, y] : { std::pair { l.top, m.top },
                             { l.left, m.left },
                             { l.X1, m.X1 },
                             { l.Y1, m.Y1 },
                             { l.X2, m.X2 },
                             { l.Y2, m.Y2 } }) {
            if (TextNum::singleText(x) != TextNum::singleText(y))
                return false;
        }
        if (l.text != m.text)
            return false;
    }
    return true;
}

// A picture's size from its first two bytes, so that the fuzzer tries tiny
// and odd pictures too.
QSize sizeOf(const QByteArray &bytes)
{
    if (bytes.size() < 2)
        return QSize();
    return QSize(uchar(bytes[0]) * 3, uchar(bytes[1]) * 2);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const Exchange::ImportResult in = MoodleXml::read(bytes, sizeOf);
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
    QHash<QString, QByteArray> pictures;
    for (qsizetype i = 0; i < in.questions.size(); ++i) {
        const Question &q = in.questions[i];
        checkHoldable(q);
        if (q.kind == QuestionKind::Labelling) {
            if (in.pictures[i].bytes.isEmpty())
                std::abort();
            if (pictures.contains(q.picturePath) && pictures[q.picturePath] != in.pictures[i].bytes)
                return 0; // two pictures of one name: the check below cannot tell them apart
            pictures.insert(q.picturePath, in.pictures[i].bytes);
        }
    }

    const Exchange::ExportResult out
        = MoodleXml::write(in.questions, [&](const QString &path) -> std::optional<QByteArray> {
              if (!pictures.contains(path))
                  return std::nullopt;
              return pictures[path];
          });
    if (out.written + out.skipped.size() != in.questions.size())
        std::abort();
    if (!out.skipped.isEmpty() || !out.changed.isEmpty())
        return 0;
    const Exchange::ImportResult again = MoodleXml::read(out.bytes, sizeOf);
    if (!again.ok || !again.skipped.isEmpty() || !again.changed.isEmpty()
        || again.questions.size() != in.questions.size())
        std::abort();
    for (qsizetype i = 0; i < in.questions.size(); ++i) {
        if (!same(in.questions[i], again.questions[i])
            || again.pictures[i].bytes != in.pictures[i].bytes)
            std::abort();
    }
    return 0;
}
