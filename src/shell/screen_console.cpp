#include "shell/screen_console.h"

namespace {
std::string trimmed(const std::string& line) {
    const std::size_t end = line.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : line.substr(0, end + 1);
}
}  // namespace

ScreenConsole::ScreenConsole(std::vector<std::string> answers) : answers_(answers.begin(), answers.end()) {
    for (std::string& line : grid_) line.assign(screen_columns, ' ');
}

void ScreenConsole::add_answers(const std::vector<std::string>& answers) {
    answers_.insert(answers_.end(), answers.begin(), answers.end());
}

void ScreenConsole::clear_screen() {
    for (std::string& line : grid_) line.assign(screen_columns, ' ');
    column_ = row_ = 1;
    if (keep_transcript_) transcript_ += '\f';
}

void ScreenConsole::move_to(int column, int row) {
    if (column < 1 || column > screen_columns || row < 1 || row > screen_rows) return;
    column_ = column;
    row_ = row;
}

void ScreenConsole::new_line() {
    column_ = 1;
    if (row_ < screen_rows) {
        ++row_;
        return;
    }
    for (int r = 0; r + 1 < screen_rows; ++r) grid_[r] = grid_[r + 1];
    grid_[screen_rows - 1].assign(screen_columns, ' ');
}

void ScreenConsole::put(char c) {
    if (c == '\n') {
        new_line();
        return;
    }
    grid_[row_ - 1][column_ - 1] = c;
    if (++column_ > screen_columns) new_line();
}

void ScreenConsole::write(std::string_view text) {
    if (keep_transcript_) transcript_ += text;
    for (char c : text) put(c);
}

void ScreenConsole::write_line(std::string_view text) {
    write(text);
    if (keep_transcript_) transcript_ += '\n';
    new_line();
}

std::optional<std::string> ScreenConsole::read_line() {
    snapshots_.push_back(screen());
    if (answers_.empty()) return std::nullopt;
    std::string answer = answers_.front();
    answers_.pop_front();
    write_line(answer);
    return answer;
}

void ScreenConsole::report_error(std::string_view message) { errors_.emplace_back(message); }

std::string ScreenConsole::screen() const {
    std::string text;
    for (const std::string& line : grid_) text += trimmed(line) + '\n';
    return text;
}

std::string ScreenConsole::row(int row) const { return trimmed(grid_.at(row - 1)); }

int ScreenConsole::find_read(std::string_view text, std::size_t from) const {
    for (std::size_t i = from; i < snapshots_.size(); ++i)
        if (snapshots_[i].find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
}

void ScreenConsole::paint(Console& to) const {
    to.clear_screen();
    for (int r = 1; r <= screen_rows; ++r) {
        std::string text = row(r);
        if (text.empty()) continue;
        // The last cell of the last row is left alone: writing it would scroll a screen that wraps at once.
        if (r == screen_rows && text.size() == static_cast<std::size_t>(screen_columns)) text.pop_back();
        to.move_to(1, r);
        to.write(text);
    }
    to.move_to(column_, row_);
}
