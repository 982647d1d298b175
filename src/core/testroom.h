#pragma once

struct TestState;

// The room a test has left: slots after LastItem and marks before Possible
// reaches its 16-bit limit. A dialog that makes a question is handed this,
// not the test, so that it can refuse a question that would not fit before
// the teacher types it all.
struct TestRoom
{
    int freeSlots = 0;
    int freeMarks = 0;

    static TestRoom of(const TestState &state);

    bool hasSlots(int count) const { return count >= 0 && count <= freeSlots; }
    // A question of `count` slots giving `marks` marks fits.
    bool fits(int count, int marks) const { return hasSlots(count) && marks <= freeMarks; }
};
