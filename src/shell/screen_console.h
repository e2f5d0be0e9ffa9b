// A virtual 80x25 screen: a character grid with a cursor that wraps at column 80 and scrolls at row 25. The
// program draws into it while it makes a stretch of the run again after an answer is taken back, then paints the
// terminal from it. Tests feed it scripted answers, which it echoes as a terminal would; at every read it keeps
// a snapshot of the screen, so a test can ask what the user saw when a question was put.
#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "shell/console.h"

class ScreenConsole final : public Console {
public:
    explicit ScreenConsole(std::vector<std::string> answers = {});

    void clear_screen() override;
    void move_to(int column, int row) override;
    void write(std::string_view text) override;
    void write_line(std::string_view text = {}) override;
    std::optional<std::string> read_line() override;
    void report_error(std::string_view message) override;

    // Draws this screen on another console: cleared, every row that holds text, the cursor where it stands.
    void paint(Console& to) const;

    void add_answers(const std::vector<std::string>& answers);
    std::size_t answers_left() const { return answers_.size(); }

    // The screen as it stands: 25 lines, trailing blanks removed, joined by line ends.
    std::string screen() const;
    std::string row(int row) const;  ///< one row (1-based), trailing blanks removed
    // The screen at the n-th read (0-based), before the answer was echoed.
    const std::string& screen_at_read(std::size_t n) const { return snapshots_.at(n); }
    const std::vector<std::string>& screens() const { return snapshots_; }
    // The index of the first read whose screen contains the text, after read `from`; -1 if none.
    int find_read(std::string_view text, std::size_t from = 0) const;
    // Everything written, echoes included, in order; clear screens show as form feeds.
    const std::string& transcript() const { return transcript_; }
    // For a screen that lives as long as the run (--plain): the transcript would only grow.
    void keep_no_transcript() { keep_transcript_ = false; }
    const std::vector<std::string>& errors() const { return errors_; }
    int cursor_column() const { return column_; }
    int cursor_row() const { return row_; }

private:
    void put(char c);
    void new_line();

    std::array<std::string, screen_rows> grid_;
    int column_ = 1;
    int row_ = 1;
    std::deque<std::string> answers_;
    std::vector<std::string> snapshots_;
    std::vector<std::string> errors_;
    std::string transcript_;
    bool keep_transcript_ = true;
};
