// The console on a real terminal (or a pipe): ANSI escape sequences out, whole lines in. It works on the
// file descriptors themselves, with a buffer each way, so that starting the program sets up no streams.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "shell/console.h"

class TerminalConsole final : public Console {
public:
    // Standard input, output and error unless told otherwise.
    explicit TerminalConsole(int in = 0, int out = 1, int err = 2) : in_(in), out_(out), err_(err) {}
    ~TerminalConsole() override { flush(); }
    TerminalConsole(const TerminalConsole&) = delete;
    TerminalConsole& operator=(const TerminalConsole&) = delete;

    void clear_screen() override;
    void move_to(int column, int row) override;
    void write(std::string_view text) override;
    void write_line(std::string_view text = {}) override;
    // The screen is brought up to date before the program waits for a line.
    std::optional<std::string> read_line() override;
    void report_error(std::string_view message) override;
    void flush();
    // The output is lines (--quiet, --plain): an error message moves no cursor.
    void write_lines_only() { lines_only_ = true; }

private:
    // Puts bytes after the output not yet written; a full buffer is written out first.
    void put(std::string_view bytes);

    int in_;
    int out_;
    int err_;
    std::array<char, 16384> pending_;  ///< screen output not yet written: its first pending_size_ bytes
    std::size_t pending_size_ = 0;
    std::array<char, 4096> input_{};
    std::size_t input_begin_ = 0;
    std::size_t input_end_ = 0;
    bool input_ended_ = false;
    bool lines_only_ = false;
};
