// The shared forms of the character sheet: its line end, numbers aligned to two columns and the score triple.
#pragma once

#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

#include "shell/short_text.h"

// Sheets are plain ASCII text with Unix line ends.
inline constexpr std::string_view line_end = "\n";

// An output stream that appends everything written to one string: the sheet is built in it and then saved
// at once. Its buffer hands each piece straight to the string, without a put area of its own.
class SheetTextBuffer : public std::streambuf {
public:
    const std::string& text() const { return text_; }

protected:
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;
    int_type overflow(int_type byte) override;

private:
    std::string text_;
};

class SheetText : private SheetTextBuffer, public std::ostream {
public:
    SheetText() : std::ostream(static_cast<SheetTextBuffer*>(this)) {}
    using SheetTextBuffer::text;
};

// Writes count line ends; after a finished line these are count empty lines.
void write_line_ends(std::ostream& out, int count = 1);

// number_pad and the number: a value 0..99 fills two columns. Other values are written plainly.
void write_padded(std::ostream& out, int value);
void append_padded(ShortText& line, int value);

// Marks for write_score_triple.
inline constexpr int score_not_usable = -1;  ///< written as a row of dashes
inline constexpr int score_omitted = -2;     ///< written as nothing

// A score with its Good and Amazing values: two blanks, then s/(s div 2)/(s div 4), each two columns wide.
void write_score_triple(std::ostream& out, int score);
void append_score_triple(ShortText& line, int score);
