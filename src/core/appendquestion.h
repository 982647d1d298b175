#pragma once

struct Question;
struct TestState;

// Appends `question`'s record after LastItem and adds its marks to Possible,
// when the test has room for both (TestRoom); otherwise changes nothing and
// returns false. What the dialogs make, and the main window's labelling,
// come into the test this way only.
bool appendQuestion(TestState &state, const Question &question);
