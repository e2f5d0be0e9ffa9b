// The shared forms of the character sheet: its line end, numbers aligned to two columns and the score triple.
#pragma once

#include <ostream>
#include <string_view>

// Sheets are plain ASCII text with Unix line ends.
inline constexpr std::string_view line_end = "\n";

// Writes count line ends; after a finished line these are count empty lines.
void write_line_ends(std::ostream& out, int count = 1);

// number_pad and the number: a value 0..99 fills two columns. Other values are written plainly.
void write_padded(std::ostream& out, int value);

// Marks for write_score_triple.
inline constexpr int score_not_usable = -1;  ///< written as a row of dashes
inline constexpr int score_omitted = -2;     ///< written as nothing

// A score with its Good and Amazing values: s, s div 2, s div 4.
struct ScoreTriple {
    int ordinary, good, amazing;
};
constexpr ScoreTriple score_triple_of(int score) { return {score, score / 2, score / 2 / 2}; }

// A score with its Good and Amazing values: two blanks, then s/(s div 2)/(s div 4), each two columns wide.
void write_score_triple(std::ostream& out, int score);
