#include "sheet/sheet_format.h"

#include "shell/dialogue.h"

void write_line_ends(SheetText& out, int count) {
    for (int i = 0; i < count; ++i) out << line_end;
}

void append_padded(ShortText& line, int value) {
    line += number_pad(value);
    append_number(line, value);
}

void write_padded(SheetText& out, int value) {
    ShortText text;
    append_padded(text, value);
    out << text.view();
}

void append_score_triple(ShortText& line, int score) {
    if (score == score_omitted) return;
    if (score == score_not_usable) {
        line += "  --------";
        return;
    }
    const ScoreTriple triple = score_triple_of(score);
    line += "  ";
    append_padded(line, triple.ordinary);
    line += '/';
    append_padded(line, triple.good);
    line += '/';
    append_padded(line, triple.amazing);
}

void write_score_triple(SheetText& out, int score) {
    ShortText text;
    append_score_triple(text, score);
    out << text.view();
}
