#include "sheet/sheet_format.h"

#include <charconv>

#include "shell/dialogue.h"

namespace {

// number_pad and the digits of the value, formed at `at`; returns the end of what was formed.
char* form_padded(char* at, char* end, int value) {
    for (char pad : number_pad(value)) *at++ = pad;
    return std::to_chars(at, end, value).ptr;
}

}  // namespace

std::streamsize SheetTextBuffer::xsputn(const char* bytes, std::streamsize count) {
    text_.append(bytes, static_cast<std::size_t>(count));
    return count;
}

SheetTextBuffer::int_type SheetTextBuffer::overflow(int_type byte) {
    if (traits_type::eq_int_type(byte, traits_type::eof())) return traits_type::not_eof(byte);
    text_.push_back(traits_type::to_char_type(byte));
    return byte;
}

void write_line_ends(std::ostream& out, int count) {
    for (int i = 0; i < count; ++i) out << line_end;
}

void write_padded(std::ostream& out, int value) {
    char text[16];
    out.write(text, form_padded(text, text + sizeof text, value) - text);
}

void write_score_triple(std::ostream& out, int score) {
    if (score == score_omitted) return;
    if (score == score_not_usable) {
        out << "  --------";
        return;
    }
    const int good = score / 2;
    const int amazing = good / 2;
    char text[48] = {' ', ' '};
    char* const end = text + sizeof text;
    char* at = form_padded(text + 2, end, score);
    *at++ = '/';
    at = form_padded(at, end, good);
    *at++ = '/';
    at = form_padded(at, end, amazing);
    out.write(text, at - text);
}
