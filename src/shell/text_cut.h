// Cutting text to a byte length without splitting a character: names typed at the console may hold UTF-8,
// and a name that ends in half a character is not valid text in a file or on a screen. Text that is not
// UTF-8 (Latin-1 and the other 8-bit sets, which the sheet allows) is cut at the byte length.
#pragma once

#include <string>
#include <string_view>

namespace utf8_detail {

inline bool is_continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the sequence that a lead byte starts; 0 for a byte that starts no multi-byte sequence.
inline std::size_t sequence_length(unsigned char c) {
    if (c >= 0xC2 && c <= 0xDF) return 2;
    if (c >= 0xE0 && c <= 0xEF) return 3;
    if (c >= 0xF0 && c <= 0xF4) return 4;
    return 0;
}

}  // namespace utf8_detail

// The longest prefix of at most max_length bytes that ends on a character boundary.
inline std::string_view utf8_prefix(std::string_view text, std::size_t max_length) {
    using namespace utf8_detail;
    if (text.size() <= max_length) return text;
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (!is_continuation(byte(max_length))) return text.substr(0, max_length);
    // The cut falls on a continuation byte: step back to the lead byte only when the bytes from it on form one
    // well-formed sequence that the cut splits. Stray continuation bytes are characters of an 8-bit set.
    std::size_t lead = max_length;
    while (lead > 0 && max_length - lead < 3 && is_continuation(byte(lead - 1))) --lead;
    if (lead == 0) return text.substr(0, max_length);
    --lead;
    const std::size_t length = sequence_length(byte(lead));
    if (length == 0 || lead + length <= max_length || lead + length > text.size()) return text.substr(0, max_length);
    for (std::size_t i = lead + 1; i < lead + length; ++i)
        if (!is_continuation(byte(i))) return text.substr(0, max_length);
    return text.substr(0, lead);
}

inline std::string cut_utf8(std::string_view text, std::size_t max_length) {
    return std::string(utf8_prefix(text, max_length));
}
