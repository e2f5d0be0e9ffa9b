// Cutting text to a byte length without splitting a character: names typed at the console may hold UTF-8,
// and a name that ends in half a character is not valid text in a file or on a screen.
#pragma once

#include <string>
#include <string_view>

// The longest prefix of at most max_length bytes that ends on a character boundary.
inline std::string_view utf8_prefix(std::string_view text, std::size_t max_length) {
    if (text.size() <= max_length) return text;
    std::size_t length = max_length;
    // Step back over continuation bytes (10xxxxxx) to the lead byte of the character that the cut splits.
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
    return text.substr(0, length);
}

inline std::string cut_utf8(std::string_view text, std::size_t max_length) {
    return std::string(utf8_prefix(text, max_length));
}
