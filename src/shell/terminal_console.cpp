#include "shell/terminal_console.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "shell/short_text.h"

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
    write_all(out_, std::string_view(pending_.data(), pending_size_));
    pending_size_ = 0;
}

void TerminalConsole::put(std::string_view bytes) {
    if (bytes.empty()) return;  // an empty view may hold no pointer at all
    if (bytes.size() > pending_.size() - pending_size_) {
        flush();
        if (bytes.size() > pending_.size()) return write_all(out_, bytes);
    }
    std::memcpy(pending_.data() + pending_size_, bytes.data(), bytes.size());
    pending_size_ += bytes.size();
}

void TerminalConsole::clear_screen() { put("\x1b[2J\x1b[H"); }

void TerminalConsole::move_to(int column, int row) {
    if (column < 1 || column > screen_columns || row < 1 || row > screen_rows) return;
    // ESC [ row ; column H, formed in place; both numbers have one or two digits on the screen.
    char sequence[8];
    char* at = sequence;
    auto digits = [&at](int n) {
        if (n >= 10) *at++ = static_cast<char>('0' + n / 10);
        *at++ = static_cast<char>('0' + n % 10);
    };
    *at++ = '\x1b';
    *at++ = '[';
    digits(row);
    *at++ = ';';
    digits(column);
    *at++ = 'H';
    put(std::string_view(sequence, static_cast<std::size_t>(at - sequence)));
}

void TerminalConsole::write(std::string_view text) { put(text); }

void TerminalConsole::write_line(std::string_view text) {
    put(text);
    put("\n");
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
    // prompt), and the shell's prompt then starts on a clean line. Output written as lines needs no cursor.
    if (!lines_only_) {
        put("\x1b[");
        put(NumberText(screen_rows).view());
        put(";1H\n");
    }
    flush();
    std::string line(message);
    line += '\n';
    write_all(err_, line);
}
