// libFuzzer target: arbitrary bytes go to the .tst reader. The reader must
// never crash; whatever it accepts must write out and read back unchanged,
// and writing that again must give the same bytes.
#include "core/teststate.h"
#include "formats/tstformat.h"

#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const TstFormat::ReadResult first = TstFormat::parse(bytes);
    if (!first.ok) {
        if (first.error.isEmpty())
            std::abort(); // a refusal must say why
        return 0;
    }

    const QByteArray written = TstFormat::write(first.content);
    const TstFormat::ReadResult second = TstFormat::parse(written);
    if (!second.ok || second.content.items != first.content.items
        || second.content.score != first.content.score
        || second.content.possible != first.content.possible)
        std::abort();
    if (TstFormat::write(second.content) != written)
        std::abort();

    // The reader's steps must stay inside the list whatever the file held.
    static auto state = std::make_unique<TestState>();
    TstFormat::load(first.content, QStringLiteral("fuzz.tst"), *state);
    if (state->LastItem != first.content.items.size())
        std::abort();
    return 0;
}
