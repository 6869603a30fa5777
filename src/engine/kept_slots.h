/*
** Answers kept per slot through the iterations of a step.
**
** A lookup made for every node at every iteration, whose answer cannot
** change while the step runs, keeps its answer in the node's slot with the
** key it was found for, and finds it there again only while the key is the
** same. The key holds every input of the answer that may differ from one
** lookup of the slot to the next (a node's depths, bit for bit); what a step
** never changes (the pile, the soil, the moment-curvature tables) is left
** out of it, which is why keeping is on only around the iterations of a step
** and every slot is emptied each time it is turned on or off. Each lookup
** that keeps its answer here says, where it keeps it, what the answer
** depends on.
**
** A table has a slot for every index up to the node capacity, and a run of
** few nodes hands out few: the emptying stops at the highest slot handed out
** since the last, so that it touches only the pages the run touched. The
** whole table is zero bytes at load.
*/
#ifndef TOVAK_ENGINE_KEPT_SLOTS_H
#define TOVAK_ENGINE_KEPT_SLOTS_H

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace tovak {

// A depth in a key, bit for bit: an answer is found again only at the very
// double it was made at.
struct DepthBits {
    std::uint64_t bits = 0;
    constexpr DepthBits() = default;
    constexpr explicit DepthBits(double depth) : bits(std::bit_cast<std::uint64_t>(depth)) {}
    bool operator==(const DepthBits&) const = default;
};

// The key of an answer that depends on nothing a step changes: one answer
// per slot, emptied with the step.
struct FixedThroughStep {
    bool operator==(const FixedThroughStep&) const = default;
};

// Slots 1 .. N, each holding one Answer (all zero: nothing found yet) with
// the Key it was handed out for.
template <typename Key, typename Answer, int N>
class KeptSlots {
public:
    // Empties the slots handed out since the last start and turns keeping on
    // or off.
    void Start(bool keep) {
        std::fill_n(slots_.begin(), reached_ + 1, Slot{});
        reached_ = 0;
        keep_ = keep;
    }

    // The answer slot i holds for `key`; nullptr where it holds none: i
    // outside 1 .. N, the slot not handed out since the start, or handed out
    // for another key. (Every slot is empty while keeping is off.)
    const Answer* Find(int i, const Key& key) const {
        if (i < 1 || i > N) return nullptr;
        const Slot& s = slots_[static_cast<std::size_t>(i)];
        return s.taken && s.key == key ? &s.answer : nullptr;
    }

    // Slot i's answer for `key`, to read and to fill: emptied first where the
    // slot held another key's. nullptr while keeping is off and for i outside
    // 1 .. N, where nothing is kept.
    Answer* Take(int i, const Key& key) {
        if (!keep_ || i < 1 || i > N) return nullptr;
        Slot& s = slots_[static_cast<std::size_t>(i)];
        if (!s.taken || !(s.key == key)) s = Slot{.key = key, .taken = true, .answer = {}};
        reached_ = std::max(reached_, i);
        return &s.answer;
    }

private:
    struct Slot {
        Key key{};
        bool taken = false;
        Answer answer{};
    };
    std::array<Slot, static_cast<std::size_t>(N) + 1> slots_{};
    int reached_ = 0;  // the highest slot handed out since the start
    bool keep_ = false;
};

}  // namespace tovak

#endif
