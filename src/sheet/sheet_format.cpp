/*
 * Writes the sheet's line ends, aligned numbers and score triples to a stream, the triple being
 * built on the padded number.
 */
#include "sheet/sheet_format.h"

#include "shell/dialogue.h"

void write_line_ends(std::ostream& out, int count) {
    for (int i = 0; i < count; ++i) out << line_end;
}

void write_padded(std::ostream& out, int value) { out << number_pad(value) << value; }

void write_score_triple(std::ostream& out, int score) {
    if (score == score_omitted) return;
    if (score == score_not_usable) {
        out << "  --------";
        return;
    }
    // Both halvings round down: score 11 gives 5, then 2.
    const int good = score / 2;
    const int amazing = good / 2;
    out << "  ";
    write_padded(out, score);
    out << '/';
    write_padded(out, good);
    out << '/';
    write_padded(out, amazing);
}
