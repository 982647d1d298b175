#pragma once

#include "core/runengine.h"
#include "core/transcript.h"

#include <QStringList>

#include <memory>

struct TestState;

// Retry Missed Questions: a run of only the questions a run did not get
// fully right, from a temporary copy of the test.
namespace Retry {

// Whether any question of the run was not fully right.
inline bool hasMissed(const Transcript &transcript)
{
    for (const TranscriptEntry &entry : transcript.entries) {
        if (!entry.verdict.allRight())
            return true;
    }
    return false;
}

// The item slots of the temporary test: the records of the questions not
// fully right, in the order they were asked.
QStringList missedSlots(const Transcript &transcript);

// Makes `copy` the temporary test: a new test holding those records, with
// the marks they give as Possible and no file.
void makeTest(const Transcript &transcript, TestState &copy);

// A retry under way: the temporary test of the missed questions and a run
// engine of its own that walks it, marks the answers and keeps the score
// there. The test the run came from is neither read nor written: it stays
// exactly as it was, its end marker slot and its run fields included.
class Run
{
public:
    explicit Run(const Transcript &transcript);

    RunEngine &engine() { return m_engine; }
    const RunEngine &engine() const { return m_engine; }
    // The temporary test.
    const TestState &test() const { return *m_test; }

private:
    std::unique_ptr<TestState> m_test; // 5001 slots: on the heap
    RunEngine m_engine;
};

} // namespace Retry
