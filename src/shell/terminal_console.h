// The console on a real terminal (or a pipe): ANSI escape sequences out, whole lines in.
#pragma once

#include <iosfwd>

#include "shell/console.h"

class TerminalConsole final : public Console {
public:
    TerminalConsole(std::istream& in, std::ostream& out, std::ostream& err);
    void clear_screen() override;
    void move_to(int column, int row) override;
    void write(std::string_view text) override;
    void write_line(std::string_view text = {}) override;
    std::optional<std::string> read_line() override;
    void report_error(std::string_view message) override;

private:
    std::istream& in_;
    std::ostream& out_;
    std::ostream& err_;
};
