#pragma once

#include "state/transcript.h"

#include <QStringList>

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

} // namespace Retry
