#include "shell/terminal_console.h"

#include <istream>
#include <ostream>
#include <string>

TerminalConsole::TerminalConsole(std::istream& in, std::ostream& out, std::ostream& err)
    : in_(in), out_(out), err_(err) {}

void TerminalConsole::clear_screen() { out_ << "\x1b[2J\x1b[H"; }

void TerminalConsole::move_to(int column, int row) {
    if (column < 1 || column > screen_columns || row < 1 || row > screen_rows) return;
    out_ << "\x1b[" << row << ';' << column << 'H';
}

void TerminalConsole::write(std::string_view text) { out_ << text; }

void TerminalConsole::write_line(std::string_view text) { out_ << text << '\n'; }

std::optional<std::string> TerminalConsole::read_line() {
    out_.flush();
    std::string line;
    if (!std::getline(in_, line)) return std::nullopt;
    if (!line.empty() && line.back() == '\r') line.pop_back();  // a line typed or saved on DOS
    return line;
}

void TerminalConsole::report_error(std::string_view message) {
    // The message gets a line of its own below the dialogue, wherever the cursor stood (often just after a
    // prompt), and the shell's prompt then starts on a clean line.
    out_ << "\x1b[" << screen_rows << ";1H\n";
    out_.flush();
    err_ << message << '\n';
    err_.flush();
}
