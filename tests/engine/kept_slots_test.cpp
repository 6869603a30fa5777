// The slots a step keeps its lookups' answers in: an answer is found again
// only in its own slot, for the very key it was kept with, and only until
// keeping is turned on or off again; while keeping is off nothing is kept.
#include <gtest/gtest.h>

#include "engine/kept_slots.h"

namespace tovak {
namespace {

struct Key {
    DepthBits x, xv;
    bool operator==(const Key&) const = default;
};
struct Answer {
    bool found = false;
    double value = 0.0;
};
using Slots = KeptSlots<Key, Answer, 5>;

// Slot i keeps `value` for the depths (x, xv).
void Keep(Slots& slots, int i, double x, double xv, double value) {
    Answer* a = slots.Take(i, {DepthBits(x), DepthBits(xv)});
    ASSERT_NE(a, nullptr);
    *a = {true, value};
}

const Answer* Find(const Slots& slots, int i, double x, double xv) {
    return slots.Find(i, {DepthBits(x), DepthBits(xv)});
}

TEST(KeptSlots, AnAnswerIsFoundOnlyInItsSlotForItsKeyUntilTheNextStart) {
    Slots slots;
    slots.Start(true);
    Keep(slots, 2, 12.0, 10.0, 7.5);
    Keep(slots, 5, 48.0, 46.0, 9.0);
    struct Case {
        const char* name;
        int i;
        double x, xv;
        bool found;
    };
    const Case cases[] = {
        {"its slot, its key", 2, 12.0, 10.0, true},
        {"the last slot", 5, 48.0, 46.0, true},
        {"another slot", 3, 12.0, 10.0, false},
        {"one depth moved", 2, 12.0, 10.5, false},
        {"the other depth moved", 2, 12.5, 10.0, false},
        {"the depths swapped", 2, 10.0, 12.0, false},
        {"a depth of another sign, equal as a number", 1, -0.0, 0.0, false},
        {"below the slots", 0, 12.0, 10.0, false},
        {"above the slots", 6, 12.0, 10.0, false},
    };
    Keep(slots, 1, 0.0, 0.0, 1.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Answer* a = Find(slots, c.i, c.x, c.xv);
        EXPECT_EQ(a != nullptr, c.found);
    }
    EXPECT_EQ(Find(slots, 2, 12.0, 10.0)->value, 7.5);
    EXPECT_EQ(slots.Take(0, {}), nullptr);
    EXPECT_EQ(slots.Take(6, {}), nullptr);

    // A slot handed out for other depths is emptied: nothing of the answer
    // of the old depths is left in it, and the old depths find nothing.
    Answer* moved = slots.Take(2, {DepthBits(13.0), DepthBits(11.0)});
    ASSERT_NE(moved, nullptr);
    EXPECT_FALSE(moved->found);
    EXPECT_EQ(moved->value, 0.0);
    EXPECT_EQ(Find(slots, 2, 12.0, 10.0), nullptr);
    // Handed out again for its own key, a slot keeps what it holds.
    EXPECT_EQ(slots.Take(5, {DepthBits(48.0), DepthBits(46.0)})->value, 9.0);

    // Every start empties every slot, and while keeping is off none is handed out.
    slots.Start(true);
    EXPECT_EQ(Find(slots, 5, 48.0, 46.0), nullptr);
    EXPECT_FALSE(slots.Take(5, {DepthBits(48.0), DepthBits(46.0)})->found);
    slots.Start(false);
    EXPECT_EQ(Find(slots, 5, 48.0, 46.0), nullptr);
    EXPECT_EQ(slots.Take(3, {DepthBits(1.0), DepthBits(1.0)}), nullptr);
    EXPECT_EQ(slots.Take(0, {}), nullptr);
}

}  // namespace
}  // namespace tovak
