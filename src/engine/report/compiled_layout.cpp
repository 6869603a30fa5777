/*
** The writer of compiled layouts: one line straight into the channel's
** buffer, or nothing when the line goes through the layout writer.
*/
#include "engine/report/compiled_layout.h"

#include <cmath>
#include <cstring>

namespace tovak {
namespace {

// The most characters a compiled layout adds to a line left open.
constexpr std::size_t kContinuedLineRoom = 256;

}  // namespace

bool Write_Compiled_Line(Channel ch, const CompiledItems& layout, std::span<const CompiledValue> values) {
    // A line left open goes on from its end (a tab counts from there, as
    // in the layout writer): the rest is made here and appended to it.
    std::size_t room = layout.longest_line;
    if (layout.free_texts) {
        std::size_t v = 0;
        for (const layout::Item& it : layout.items) {
            if (it.kind == layout::Kind::Alpha && it.w <= 0) room += values[v].text.size();
            if (layout::Is_Data(it.kind)) ++v;
        }
    }
    char continued_room[kContinuedLineRoom];
    const bool continued = ch != StdErr && Line_Is_Open(ch);
    char* const line = !continued ? Line_Room(ch, room) : room <= kContinuedLineRoom ? continued_room : nullptr;
    if (line == nullptr) return false;
    std::size_t pos = 0;  // where the next item goes
    std::size_t end = 0;  // the characters of the line so far
    std::size_t vi = 0;
    // The place of the next n characters, blanks before it up to pos; null
    // where they would write over the line (a tab back) or pass its room.
    const auto next = [&](std::size_t n) -> char* {
        if (pos < end || pos + n > room) return nullptr;
        Put_Short_Blanks(line + end, pos - end);
        char* const at = line + pos;
        pos += n;
        end = pos;
        return at;
    };
    for (const layout::Item& it : layout.items) {
        switch (it.kind) {
            case layout::Kind::Text: {
                char* const at = next(it.text_size);
                if (at == nullptr) return false;
                std::memcpy(at, layout.texts.data() + it.text_at, it.text_size);
                break;
            }
            case layout::Kind::X:
            case layout::Kind::TR: pos += static_cast<std::size_t>(it.w); break;
            case layout::Kind::T: pos = static_cast<std::size_t>(it.w > 0 ? it.w - 1 : 0); break;
            case layout::Kind::Fixed:
            case layout::Kind::Sci: {
                const double x = values[vi++].real;
                char* const at = next(static_cast<std::size_t>(it.w));
                if (at == nullptr || !std::isfinite(x) || Plain_Number_Field(x, it.kind == layout::Kind::Sci, it.w, it.d, at) == 0)
                    return false;
                break;
            }
            case layout::Kind::Int: {
                if (pos < end || pos + Integer_Room(it.w, it.d) > room) return false;
                Put_Short_Blanks(line + end, pos - end);
                const std::size_t n = Integer_Chars(values[vi++].whole, it.w, it.d, line + pos);
                if (n == 0) return false;  // asterisks
                pos += n;
                end = pos;
                break;
            }
            case layout::Kind::Alpha: {
                const TextFieldParts parts = Text_Field_Of(values[vi++].text, it.w);
                char* const at = next(parts.blanks + parts.text.size());
                if (at == nullptr) return false;
                Put_Short_Blanks(at, parts.blanks);
                Put_Short_Chars(at + parts.blanks, parts.text.data(), parts.text.size());
                break;
            }
            default: return false;  // no compiled layout holds one
        }
    }
    if (continued) {
        Append_To_Line(ch, std::string_view(line, end));
        End_Line(ch);
    } else {
        End_Line_In_Room(ch, end);
    }
    return true;
}

}  // namespace tovak
