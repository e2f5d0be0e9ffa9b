// Consoles for runs that are read as lines rather than watched: one that draws nothing and says one line per
// finished character (a game master's crowd), one that writes each screen as plain lines when the program waits
// for an answer (screen readers, logs, terminals without cursor control). Both read their answers as the console
// they wrap does.
#pragma once

#include "shell/recorded_console.h"
#include "shell/screen_console.h"

class QuietConsole final : public ForwardingConsole {
public:
    using ForwardingConsole::ForwardingConsole;
    void clear_screen() override {}
    void move_to(int, int) override {}
    void write(std::string_view) override {}
    void write_line(std::string_view = {}) override {}
    void character_finished(std::string_view summary) override { inner_.write_line(summary); }
};

class PlainConsole final : public ForwardingConsole {
public:
    // `echo_typed`: the lines read are written after their prompt, as a terminal would echo them (for input
    // from a pipe, which nothing echoes).
    PlainConsole(Console& inner, bool echo_typed) : ForwardingConsole(inner), echo_typed_(echo_typed) {
        screen_.keep_no_transcript();
    }
    void clear_screen() override;
    void move_to(int column, int row) override;
    void write(std::string_view text) override;
    void write_line(std::string_view text = {}) override;
    std::optional<std::string> read_line() override;
    void report_error(std::string_view message) override;
    // The screen's rows down to the last that holds text; the prompt's row is left open for the answer.
    void awaiting_answer() override;

private:
    void close_prompt();

    ScreenConsole screen_;
    bool echo_typed_;
    bool prompt_open_ = false;  ///< the prompt is written without its line end, which the answer brings
};
