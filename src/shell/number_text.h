// Decimal numbers as text without a formatted stream: the digits are formed in place with std::to_chars.
#pragma once

#include <charconv>
#include <string>
#include <string_view>

// The decimal digits of a number (with its minus sign), held in the object.
class NumberText {
public:
    explicit NumberText(long long value) { end_ = std::to_chars(digits_, digits_ + sizeof digits_, value).ptr; }
    std::string_view view() const { return {digits_, static_cast<std::size_t>(end_ - digits_)}; }
    operator std::string_view() const { return view(); }

private:
    char digits_[24];
    char* end_;
};

// Appends the decimal digits of a number to the text.
inline void append_number(std::string& text, long long value) { text += NumberText(value).view(); }
