// Short texts for the screen and the sheet formed without a formatted stream and without the heap: numbers as
// their digits by std::to_chars, and a line of text built in a buffer of its own.
#pragma once

#include <algorithm>
#include <charconv>
#include <system_error>
#include <cstring>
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

// A line of text built in place: a line of the screen (80 columns) or of the sheet (under 150 characters with
// the longest names) fits many times over; what would go past the buffer is left out.
class ShortText {
public:
    static constexpr std::size_t capacity = 256;

    ShortText& operator+=(std::string_view part) {
        const std::size_t count = std::min(part.size(), capacity - size_);
        if (count == 0) return *this;  // an empty view may hold no pointer at all
        std::memcpy(text_ + size_, part.data(), count);
        size_ += count;
        return *this;
    }
    ShortText& operator+=(char c) {
        if (size_ < capacity) text_[size_++] = c;
        return *this;
    }
    // The decimal digits of the number, formed straight in the buffer (nothing when they would not fit).
    void append_number(long long value) {
        const std::to_chars_result formed = std::to_chars(text_ + size_, text_ + capacity, value);
        if (formed.ec == std::errc{}) size_ = static_cast<std::size_t>(formed.ptr - text_);
    }
    // count copies of the character.
    void append_fill(std::size_t count, char c) {
        count = std::min(count, capacity - size_);
        std::memset(text_ + size_, c, count);
        size_ += count;
    }
    void clear() { size_ = 0; }
    std::size_t size() const { return size_; }
    std::string_view view() const { return {text_, size_}; }
    operator std::string_view() const { return view(); }

private:
    char text_[capacity];
    std::size_t size_ = 0;
};

// Appends the decimal digits of a number to the text.
inline void append_number(std::string& text, long long value) { text += NumberText(value).view(); }
inline void append_number(ShortText& text, long long value) { text.append_number(value); }
