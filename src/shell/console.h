// The text console of 80 columns by 25 rows that the whole dialogue runs on.
#pragma once

#include <optional>
#include <string>
#include <string_view>

inline constexpr int screen_columns = 80;
inline constexpr int screen_rows = 25;

class Console {
public:
    virtual ~Console() = default;
    virtual void clear_screen() = 0;                     ///< cursor to column 1, row 1
    virtual void move_to(int column, int row) = 0;       ///< 1-based; off-screen positions are ignored
    virtual void write(std::string_view text) = 0;
    virtual void write_line(std::string_view text = {}) = 0;
    virtual std::optional<std::string> read_line() = 0;  ///< nullopt: input has ended
    // A message that belongs beside the dialogue rather than in it (why the program stopped).
    virtual void report_error(std::string_view message) = 0;
    // The dialogue is about to wait for an answer (typed, replayed or chosen).
    virtual void awaiting_answer() {}
    // A character is finished; the line names it, describes it and gives its sheet file.
    virtual void character_finished(std::string_view /*summary*/) {}
};
