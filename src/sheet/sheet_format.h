// The shared forms of the character sheet: its line end, numbers aligned to two columns and the score triple.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "shell/short_text.h"

// Sheets are plain ASCII text with Unix line ends.
inline constexpr std::string_view line_end = "\n";

// The sheet as it is built: every piece is appended to one string, which is then saved at once. Written to
// like an output stream (text, characters, numbers as their decimal digits), without a stream's formatting
// machinery: there are no widths or flags, and every number comes out plainly.
class SheetText {
public:
    SheetText& operator<<(std::string_view piece) {
        text_ += piece;
        return *this;
    }
    SheetText& operator<<(const char* piece) { return *this << std::string_view(piece); }
    SheetText& operator<<(const std::string& piece) { return *this << std::string_view(piece); }
    // A character, as a stream writes one: char, signed char and unsigned char alike.
    template <typename Char>
        requires std::same_as<Char, char> || std::same_as<Char, signed char> || std::same_as<Char, unsigned char>
    SheetText& operator<<(Char c) {
        text_ += static_cast<char>(c);
        return *this;
    }
    SheetText& operator<<(bool value) { return *this << (value ? '1' : '0'); }
    template <std::integral Number>
        requires(!std::same_as<Number, bool> && !std::same_as<Number, char> && !std::same_as<Number, signed char> &&
                 !std::same_as<Number, unsigned char>)
    SheetText& operator<<(Number value) {
        append_number(text_, static_cast<long long>(value));
        return *this;
    }

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// Writes count line ends; after a finished line these are count empty lines.
void write_line_ends(SheetText& out, int count = 1);

// number_pad and the number: a value 0..99 fills two columns. Other values are written plainly.
void write_padded(SheetText& out, int value);
void append_padded(ShortText& line, int value);

// Marks for write_score_triple.
inline constexpr int score_not_usable = -1;  ///< written as a row of dashes
inline constexpr int score_omitted = -2;     ///< written as nothing

// A score with its Good and Amazing values: s, s div 2, s div 4.
struct ScoreTriple {
    int ordinary, good, amazing;
};
constexpr ScoreTriple score_triple_of(int score) { return {score, score / 2, score / 2 / 2}; }

// A score with its Good and Amazing values: two blanks, then s/(s div 2)/(s div 4), each two columns wide.
void write_score_triple(SheetText& out, int score);
void append_score_triple(ShortText& line, int score);
