#include "shell/terminal_console.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>

namespace {

// Writes all of the bytes; output that cannot be written (a closed terminal) is dropped.
void write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

}  // namespace

void TerminalConsole::flush() {
    write_all(out_, pending_);
    pending_.clear();
}

void TerminalConsole::clear_screen() { pending_ += "\x1b[2J\x1b[H"; }

void TerminalConsole::move_to(int column, int row) {
    if (column < 1 || column > screen_columns || row < 1 || row > screen_rows) return;
    // ESC [ row ; column H, formed in place and appended at once.
    char sequence[16] = {'\x1b', '['};
    char* const end = sequence + sizeof sequence;
    char* at = std::to_chars(sequence + 2, end, row).ptr;
    *at++ = ';';
    at = std::to_chars(at, end, column).ptr;
    *at++ = 'H';
    pending_.append(sequence, static_cast<std::size_t>(at - sequence));
}

void TerminalConsole::write(std::string_view text) {
    pending_ += text;
    if (pending_.size() >= 1 << 16) flush();
}

void TerminalConsole::write_line(std::string_view text) {
    write(text);
    pending_ += '\n';
}

std::optional<std::string> TerminalConsole::read_line() {
    flush();
    std::string line;
    bool got_any = false;
    for (;;) {
        if (input_begin_ == input_end_) {
            if (input_ended_) break;
            const ssize_t got = ::read(in_, input_.data(), input_.size());
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) {  // end of input (Ctrl-D at a terminal) or an input that cannot be read
                input_ended_ = true;
                break;
            }
            input_begin_ = 0;
            input_end_ = static_cast<std::size_t>(got);
        }
        got_any = true;
        const char* begin = input_.data() + input_begin_;
        const char* end = input_.data() + input_end_;
        const char* newline = begin;
        while (newline != end && *newline != '\n') ++newline;
        line.append(begin, newline);
        input_begin_ = static_cast<std::size_t>(newline - input_.data());
        if (newline != end) {
            ++input_begin_;
            if (!line.empty() && line.back() == '\r') line.pop_back();  // a line typed or saved on DOS
            return line;
        }
    }
    // A last line without a line end still counts; after it the input has ended.
    if (!got_any) return std::nullopt;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

void TerminalConsole::report_error(std::string_view message) {
    // The message gets a line of its own below the dialogue, wherever the cursor stood (often just after a
    // prompt), and the shell's prompt then starts on a clean line.
    pending_ += "\x1b[";
    pending_ += std::to_string(screen_rows);
    pending_ += ";1H\n";
    flush();
    std::string line(message);
    line += '\n';
    write_all(err_, line);
}
