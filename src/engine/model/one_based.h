/*
** One-based fixed tables.
**
** Every table of the engine has a fixed capacity and is indexed from 1, as the
** input and the reports number sections, layers and nodes. All access goes
** through at() / operator(), which assert the index lies in 1 .. N, so a wrong
** index dies in a test instead of corrupting a neighbouring table. Code that
** computes an index from input data proves it in range before using it.
*/
#ifndef TOVAK_ENGINE_MODEL_ONE_BASED_H
#define TOVAK_ENGINE_MODEL_ONE_BASED_H

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <type_traits>

namespace tovak {

// Whether a table keeps the mark of how far its writers reached. A marked
// table of several hundred kilobytes, which a run fills for a few columns,
// is cleared at the start of a later call only as far as the mark reaches
// (run/start_call.cpp), so the pages beyond are neither read nor written.
// Every access through a table that is not constant raises the mark, reads
// included, which can only make it reach further than needed.
enum class Reach { Unmarked, Marked };

struct NoReachMark {};

template <typename T, int N>
struct Table {
    static constexpr int kCapacity = N;
    std::array<T, N> slot{};

    T& at(int i) {
        assert(i >= 1 && i <= N);
        return slot[static_cast<std::size_t>(i - 1)];
    }
    const T& at(int i) const {
        assert(i >= 1 && i <= N);
        return slot[static_cast<std::size_t>(i - 1)];
    }
    T& operator()(int i) { return at(i); }
    const T& operator()(int i) const { return at(i); }

    static constexpr bool in_range(int i) { return i >= 1 && i <= N; }
    void fill(const T& v) { slot.fill(v); }
};

// Two-dimensional one-based table, both indices checked; the first index
// varies fastest. The tables are (point, curve), (layer point, pair),
// (section, case) and the like: a run fills the first index for a few
// values of the second, and those few columns lie together, so the rest of
// a table of several hundred kilobytes stays untouched (in a fresh process,
// pages never written are never faulted in).
template <typename T, int N, int M, Reach kReach = Reach::Unmarked>
struct Table2 {
    static constexpr int kRows = N;
    static constexpr int kColumns = M;
    std::array<T, static_cast<std::size_t>(N) * M> slot{};
    // Marked: columns 1 .. columns_reached are all a writer was handed.
    [[no_unique_address]] std::conditional_t<kReach == Reach::Marked, int, NoReachMark> columns_reached{};

    T& at(int i, int j) {
        assert(i >= 1 && i <= N && j >= 1 && j <= M);
        Reach_Column(j);
        return slot[static_cast<std::size_t>(j - 1) * N + static_cast<std::size_t>(i - 1)];
    }
    const T& at(int i, int j) const {
        assert(i >= 1 && i <= N && j >= 1 && j <= M);
        return slot[static_cast<std::size_t>(j - 1) * N + static_cast<std::size_t>(i - 1)];
    }
    T& operator()(int i, int j) { return at(i, j); }
    const T& operator()(int i, int j) const { return at(i, j); }

    void fill(const T& v) {
        Reach_Column(M);
        slot.fill(v);
    }
    // Every row of column j set to v.
    void fill_column(int j, const T& v) {
        assert(j >= 1 && j <= M);
        Reach_Column(j);
        const auto first = slot.begin() + static_cast<std::ptrdiff_t>(j - 1) * N;
        std::fill(first, first + N, v);
    }

private:
    void Reach_Column(int j) {
        if constexpr (kReach == Reach::Marked)
            if (j > columns_reached) columns_reached = j;
    }
};

// Three-dimensional one-based table, all indices checked; the last index
// varies fastest.
template <typename T, int N, int M, int K, Reach kReach = Reach::Unmarked>
struct Table3 {
    static constexpr int kFirst = N;
    static constexpr int kSecond = M;
    static constexpr int kThird = K;
    std::array<T, static_cast<std::size_t>(N) * M * K> slot{};
    // Marked: for each first index i, the second indices 1 .. reached[i - 1]
    // are all a writer was handed.
    [[no_unique_address]] std::conditional_t<kReach == Reach::Marked, std::array<int, N>, NoReachMark> reached{};

    T& at(int i, int j, int k) {
        assert(i >= 1 && i <= N && j >= 1 && j <= M && k >= 1 && k <= K);
        if constexpr (kReach == Reach::Marked) {
            int& mark = reached[static_cast<std::size_t>(i - 1)];
            if (j > mark) mark = j;
        }
        return slot[(static_cast<std::size_t>(i - 1) * M + static_cast<std::size_t>(j - 1)) * K +
                    static_cast<std::size_t>(k - 1)];
    }
    const T& at(int i, int j, int k) const {
        assert(i >= 1 && i <= N && j >= 1 && j <= M && k >= 1 && k <= K);
        return slot[(static_cast<std::size_t>(i - 1) * M + static_cast<std::size_t>(j - 1)) * K +
                    static_cast<std::size_t>(k - 1)];
    }
    T& operator()(int i, int j, int k) { return at(i, j, k); }
    const T& operator()(int i, int j, int k) const { return at(i, j, k); }

    // The row (i, j) for reading, its own index checked at each read: for
    // loops that read many values of one row.
    class Row {
    public:
        explicit Row(const T* first) : first_(first) {}
        const T& operator()(int k) const {
            assert(k >= 1 && k <= K);
            return first_[k - 1];
        }

    private:
        const T* first_;
    };
    Row row(int i, int j) const { return Row(&at(i, j, 1)); }

    void fill(const T& v) {
        if constexpr (kReach == Reach::Marked) reached.fill(M);
        slot.fill(v);
    }
};

}  // namespace tovak

#endif
