/*
 * Works out the room left by subtracting LastItem and Possible from their limits.
 */
#include "core/testroom.h"

#include "core/teststate.h"

#include <limits>

TestRoom TestRoom::of(const TestState &state)
{
    return { ItemList::LastSlot - int(state.LastItem),
             std::numeric_limits<qint16>::max() - int(state.Possible) };
}
