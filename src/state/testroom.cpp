/*
 * Subtracts LastItem and Possible from their upper limits, in int throughout.
 */
#include "testroom.h"

#include "teststate.h"

#include <limits>

TestRoom TestRoom::of(const TestState &state)
{
    return { ItemList::LastSlot - int(state.LastItem),
             std::numeric_limits<qint16>::max() - int(state.Possible) };
}
