/*
** Fixed-length texts.
**
** The program's texts (paths of 256 characters, ten-character criterion
** names, eight-character message codes) have a fixed length and are padded
** with blanks. FixedText<N> always holds exactly N characters; assignment cuts
** a longer text and pads a shorter one, as a fixed-length character variable
** does. A text never written reads as blanks.
**
** A text never written stores only zero bytes (no characters, not yet
** written), so a record holding texts is all zeros when the engine is loaded
** and costs no work and no written page then; its blanks are shared ones.
*/
#ifndef TOVAK_ENGINE_MODEL_FIXED_TEXT_H
#define TOVAK_ENGINE_MODEL_FIXED_TEXT_H

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tovak {

// Text without its trailing blanks.
inline std::string_view Trim_Trailing_Blanks(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ') --n;
    return s.substr(0, n);
}

template <std::size_t N>
struct FixedText {
    std::array<char, N> c{};  // the characters once written
    bool written = false;

    constexpr FixedText() = default;
    FixedText(std::string_view s) { assign(s); }  // NOLINT: implicit by design

    void assign(std::string_view s) {
        c.fill(' ');
        for (std::size_t i = 0; i < N && i < s.size(); ++i) c[i] = s[i];
        written = true;
    }
    FixedText& operator=(std::string_view s) {
        assign(s);
        return *this;
    }
    std::string_view view() const { return written ? std::string_view(c.data(), N) : Blanks(); }
    std::string_view trimmed() const { return Trim_Trailing_Blanks(view()); }
    std::string str() const { return std::string(view()); }
    bool is_blank() const { return trimmed().empty(); }

    // Compares as the program compares texts: the shorter one padded with blanks.
    bool equals(std::string_view s) const { return trimmed() == Trim_Trailing_Blanks(s); }
    bool operator==(std::string_view s) const { return equals(s); }

private:
    static std::string_view Blanks() {
        static constexpr std::array<char, N> kBlanks = [] {
            std::array<char, N> b{};
            b.fill(' ');
            return b;
        }();
        return std::string_view(kBlanks.data(), N);
    }
};

}  // namespace tovak

#endif
