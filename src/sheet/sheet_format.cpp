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
    const ScoreTriple triple = score_triple_of(score);
    out << "  ";
    write_padded(out, triple.ordinary);
    out << '/';
    write_padded(out, triple.good);
    out << '/';
    write_padded(out, triple.amazing);
}
