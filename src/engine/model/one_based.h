/*
** One-based fixed tables.
**
** Every table of the engine has a fixed capacity and is indexed from 1, as the
** input and the reports number sections, layers and nodes. All access goes
** through at() / operator(), which assert the index lies in 1 .. N, so a wrong
** index dies in a test instead of corrupting a neighbouring table. Code that
** computes an index from input data proves it in range before using it. A
** hot loop may prove its whole range once instead (ProvedRange), where the
** loop's own bounds keep every index it reads inside that range.
*/
#ifndef TOVAK_ENGINE_MODEL_ONE_BASED_H
#define TOVAK_ENGINE_MODEL_ONE_BASED_H

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>

namespace tovak {

// A build with AddressSanitizer checks each index of a proved range besides
// (GCC names such a build by a macro, clang by a feature).
#if defined(__SANITIZE_ADDRESS__)
#define TOVAK_CHECK_PROVED_INDICES 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TOVAK_CHECK_PROVED_INDICES 1
#endif
#endif

// Slots first .. last of a one-based table, proved to lie in the table once,
// where the view is made (a range outside the table stops there, as the
// checked accessor stops), and read or written through the view without a
// check of their own: for a hot loop whose bounds keep every index it reads
// in the range it proved before it started. A sanitizer build checks each
// index against the proved range besides.
template <typename T>
class ProvedRange {
public:
    ProvedRange() = default;
    // The view of slots first .. last of the table whose slot 1 is *slot_one
    // and whose capacity is `capacity`.
    ProvedRange(T* slot_one, int capacity, int first, int last)
        : slot_one_(slot_one), first_(first), last_(last) {
        assert(first >= 1 && first <= last && last <= capacity);
    }
    T& operator()(int i) const {
#ifdef TOVAK_CHECK_PROVED_INDICES
        assert(i >= first_ && i <= last_);
#endif
        return slot_one_[i - 1];
    }
    int first() const { return first_; }
    int last() const { return last_; }

private:
    T* slot_one_ = nullptr;
    int first_ = 1, last_ = 0;  // empty until made from a table
};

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

    // Slots first .. last, proved once (see ProvedRange).
    ProvedRange<T> proved(int first, int last) { return {slot.data(), N, first, last}; }
    ProvedRange<const T> proved(int first, int last) const { return {slot.data(), N, first, last}; }
};

// Two-dimensional one-based table, both indices checked; the first index
// varies fastest. The tables are (point, curve), (layer point, pair),
// (section, case) and the like: a run fills the first index for a few
// values of the second, and those few columns lie together, so the rest of
// a table of several hundred kilobytes stays untouched (in a fresh process,
// pages never written are never faulted in).
template <typename T, int N, int M>
struct Table2 {
    static constexpr int kRows = N;
    static constexpr int kColumns = M;
    std::array<T, static_cast<std::size_t>(N) * M> slot{};

    T& at(int i, int j) {
        assert(i >= 1 && i <= N && j >= 1 && j <= M);
        return slot[static_cast<std::size_t>(j - 1) * N + static_cast<std::size_t>(i - 1)];
    }
    const T& at(int i, int j) const {
        assert(i >= 1 && i <= N && j >= 1 && j <= M);
        return slot[static_cast<std::size_t>(j - 1) * N + static_cast<std::size_t>(i - 1)];
    }
    T& operator()(int i, int j) { return at(i, j); }
    const T& operator()(int i, int j) const { return at(i, j); }

    void fill(const T& v) { slot.fill(v); }
    // Every row of column j set to v.
    void fill_column(int j, const T& v) {
        assert(j >= 1 && j <= M);
        const auto first = slot.begin() + static_cast<std::ptrdiff_t>(j - 1) * N;
        std::fill(first, first + N, v);
    }
};

// Three-dimensional one-based table, all indices checked; the last index
// varies fastest.
template <typename T, int N, int M, int K>
struct Table3 {
    static constexpr int kFirst = N;
    static constexpr int kSecond = M;
    static constexpr int kThird = K;
    std::array<T, static_cast<std::size_t>(N) * M * K> slot{};

    T& at(int i, int j, int k) {
        assert(i >= 1 && i <= N && j >= 1 && j <= M && k >= 1 && k <= K);
        return slot[Index(i, j, k)];
    }
    const T& at(int i, int j, int k) const {
        assert(i >= 1 && i <= N && j >= 1 && j <= M && k >= 1 && k <= K);
        return slot[Index(i, j, k)];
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
    // Points 1 .. last of the row (i, j), proved once (see ProvedRange).
    ProvedRange<const T> proved_row(int i, int j, int last) const { return {&at(i, j, 1), K, 1, last}; }

    void fill(const T& v) { slot.fill(v); }

private:
    static constexpr std::size_t Index(int i, int j, int k) {
        return (static_cast<std::size_t>(i - 1) * M + static_cast<std::size_t>(j - 1)) * K +
               static_cast<std::size_t>(k - 1);
    }
};

// A marked table: one of the large tables (several hundred kilobytes) that a
// run fills for a few columns or rows, and that the start of a later call
// clears only as far as its writers reached (run/start_call.cpp), so that
// the pages beyond are neither read nor written. Its cells are private: every
// access that can write, reads through a table that is not constant
// included, goes through at(), operator() or fill and raises the mark, so a
// write past the mark does not compile. Reads through a constant table leave
// the mark alone.
//
// One-dimensional: the mark is the highest slot handed out. For a table of
// records that hold marked tables of their own (the pile sections and their
// user curves), the reset clears the slots up to the mark as the records
// they are and passes over the slots above it.
template <typename T, int N>
class MarkedTable {
public:
    static constexpr int kCapacity = N;

    T& at(int i) {
        T& cell = cells_.at(i);
        if (i > reached_) reached_ = i;
        return cell;
    }
    const T& at(int i) const { return cells_.at(i); }
    T& operator()(int i) { return at(i); }
    const T& operator()(int i) const { return at(i); }

    static constexpr bool in_range(int i) { return i >= 1 && i <= N; }
    void fill(const T& v) {
        reached_ = N;
        cells_.fill(v);
    }

    // The cells, for reading only.
    const auto& cells() const { return cells_.slot; }
    // Slots 1 .. reached() are all a writer was handed.
    int reached() const { return std::clamp(reached_, 0, N); }
    // The bytes of the slots above the mark, for the reset of a call to pass
    // over; the mark itself lies outside the cells.
    const unsigned char* first_byte_above_mark() const {
        return reinterpret_cast<const unsigned char*>(cells_.slot.data() + reached());
    }
    const unsigned char* end_of_cells() const {
        return reinterpret_cast<const unsigned char*>(cells_.slot.data() + N);
    }

private:
    Table<T, N> cells_;
    int reached_ = 0;  // slots 1 .. reached_ are all a writer was handed
};

// Two-dimensional, the first index fastest: the mark is the highest column
// handed out.
template <typename T, int N, int M>
class MarkedTable2 {
public:
    static constexpr int kRows = N;
    static constexpr int kColumns = M;

    T& at(int i, int j) {
        Reach_Column(j);
        return cells_.at(i, j);
    }
    const T& at(int i, int j) const { return cells_.at(i, j); }
    T& operator()(int i, int j) { return at(i, j); }
    const T& operator()(int i, int j) const { return at(i, j); }

    void fill(const T& v) {
        Reach_Column(M);
        cells_.fill(v);
    }
    void fill_column(int j, const T& v) {
        Reach_Column(j);
        cells_.fill_column(j, v);
    }

    // The cells, for reading only.
    const auto& cells() const { return cells_.slot; }
    // Hands `zero(first, last)` the bytes of the columns handed out, for the
    // reset of a call; the mark itself lies outside the cells.
    template <typename Zero>
    void Zero_Reached(Zero&& zero) {
        const int columns = std::clamp(columns_reached_, 0, M);
        auto* const first = reinterpret_cast<unsigned char*>(cells_.slot.data());
        zero(first, first + static_cast<std::size_t>(columns) * N * sizeof(T));
    }

private:
    void Reach_Column(int j) {
        if (j > columns_reached_) columns_reached_ = j;
    }
    Table2<T, N, M> cells_;
    int columns_reached_ = 0;  // columns 1 .. columns_reached_ are all a writer was handed
};

// Three-dimensional, the last index fastest: for each first index i, the
// mark is the highest second index handed out.
template <typename T, int N, int M, int K>
class MarkedTable3 {
public:
    static constexpr int kFirst = N;
    static constexpr int kSecond = M;
    static constexpr int kThird = K;
    using Row = typename Table3<T, N, M, K>::Row;

    T& at(int i, int j, int k) {
        T& cell = cells_.at(i, j, k);
        int& mark = reached_[static_cast<std::size_t>(i - 1)];
        if (j > mark) mark = j;
        return cell;
    }
    const T& at(int i, int j, int k) const { return cells_.at(i, j, k); }
    T& operator()(int i, int j, int k) { return at(i, j, k); }
    const T& operator()(int i, int j, int k) const { return at(i, j, k); }
    Row row(int i, int j) const { return cells_.row(i, j); }
    ProvedRange<const T> proved_row(int i, int j, int last) const { return cells_.proved_row(i, j, last); }

    void fill(const T& v) {
        reached_.fill(M);
        cells_.fill(v);
    }

    // The cells, for reading only.
    const auto& cells() const { return cells_.slot; }
    // Hands `zero(first, last)` the bytes of the rows handed out under each
    // first index, for the reset of a call; the marks lie outside the cells.
    template <typename Zero>
    void Zero_Reached(Zero&& zero) {
        constexpr std::size_t kRowBytes = static_cast<std::size_t>(K) * sizeof(T);
        auto* const begin = reinterpret_cast<unsigned char*>(cells_.slot.data());
        for (int i = 1; i <= N; ++i) {
            const int rows = std::clamp(reached_[static_cast<std::size_t>(i - 1)], 0, M);
            unsigned char* const first = begin + static_cast<std::size_t>(i - 1) * M * kRowBytes;
            zero(first, first + static_cast<std::size_t>(rows) * kRowBytes);
        }
    }

private:
    Table3<T, N, M, K> cells_;
    std::array<int, N> reached_{};  // for first index i, the second indices 1 .. reached_[i - 1]
};

}  // namespace tovak

#endif
