#include "shell/line_consoles.h"

void PlainConsole::close_prompt() {
    if (!prompt_open_) return;
    inner_.write_line();
    prompt_open_ = false;
}

void PlainConsole::clear_screen() {
    close_prompt();
    screen_.clear_screen();
}

void PlainConsole::move_to(int column, int row) {
    close_prompt();
    screen_.move_to(column, row);
}

void PlainConsole::write(std::string_view text) {
    close_prompt();
    screen_.write(text);
}

void PlainConsole::write_line(std::string_view text) {
    if (prompt_open_) {
        // The echo of an answer the program gave itself (replayed or chosen) ends the prompt's line.
        inner_.write_line(text);
        prompt_open_ = false;
    }
    screen_.write_line(text);
}

std::optional<std::string> PlainConsole::read_line() {
    std::optional<std::string> line = inner_.read_line();
    if (!line) return line;  // the prompt's line is still open: the end of input has no line end
    if (echo_typed_ && prompt_open_) inner_.write_line(*line);
    prompt_open_ = false;  // the terminal echoed the typed line and its line end, or it was written above
    screen_.write_line(*line);
    return line;
}

void PlainConsole::report_error(std::string_view message) {
    close_prompt();  // the message goes to standard error; the output's last line is ended first
    inner_.report_error(message);
}

void PlainConsole::awaiting_answer() {
    close_prompt();
    int last = screen_rows;
    while (last > 0 && screen_.row(last).empty()) --last;
    for (int r = 1; r <= last; ++r) {
        std::string text = screen_.row(r);
        if (r == last && r == screen_.cursor_row()) {
            // The prompt keeps its blanks up to the cursor, where the answer goes.
            if (text.size() + 1 < static_cast<std::size_t>(screen_.cursor_column()))
                text.resize(static_cast<std::size_t>(screen_.cursor_column() - 1), ' ');
            inner_.write(text);
            prompt_open_ = true;
        } else {
            inner_.write_line(text);
        }
    }
}
