#include "soak/soak_console.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

constexpr std::string_view closing_marker = " now resides in file ";

constexpr std::array<std::string_view, 29> keywords_and_words = {
    "drop", "DROP", "Drop", "dRop", " drop", "drop ", "WH", "wh", "Wh", "wH", "KO", "ko", "Ko", "y", "n",
    "x",    "yes",  "Y ",   " n",   "no",    "N",     "Y",  "0",  "-0", "+0", "<",  "<",  " <", "<<",
};

// Entries holding a zero byte need their length spelled out, since a string_view made from a plain
// literal stops at the first zero. "1\0" "2" is split so that the 2 is not read as part of the
// octal escape.
constexpr std::array<std::string_view, 14> odd_bytes = {
    "\x1b[2J", "\t1", "1\r", "\r", std::string_view("\0", 1), std::string_view("1\0" "2", 3), "\x7f", "\x01\x02\x03",
    "\xc3\xa9", "\xe6\x97\xa5\xe6\x9c\xac", "\xff\xfe", "\xc3", "\xe2\x82", "\xf0\x9f\x98\x80",
};

constexpr std::array<std::string_view, 12> names = {
    "Dr. Who, Jr.", "J. R. Smith", "Ann", "a,b.c d", "..", ".", "/etc/passwd", "..\\x", "campname.txt",
    "korv.def", "\xc3\x89lo\xc3\xafse M\xc3\xbcller", "Zz",
};

}  // namespace

std::string as_literal(std::string_view line) {
    std::string out = "\"";
    for (unsigned char c : line) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            // Byte 0x01 followed by the digit 2 comes out as \x01""2; without the two quotes the
            // compiler would read one longer hex escape. Six characters and the final zero fit the
            // buffer of 8.
            std::snprintf(hex, sizeof hex, "\\x%02x\"\"", c);  // closed and reopened: no digit runs into it
            out += hex;
        }
    }
    return out + "\"";
}

SoakConsole::SoakConsole(std::mt19937_64& generator, std::uint64_t line_budget, bool keep_answers)
    : generator_(generator), budget_(line_budget), keep_answers_(keep_answers) {
    // Some seeds answer almost always in kind and get deep into long stages, some are mostly hostile.
    constexpr std::array<int, 4> hostility_levels = {2, 12, 12, 40};
    hostility_ = hostility_levels[pick(hostility_levels.size())];
    // The grid starts out as zero bytes. Blanks are needed because menu_answer accepts a number
    // inside a row only after a ' '.
    for (auto& row : grid_) row.fill(' ');
}

void SoakConsole::wrote(std::size_t bytes) {
    // Clamping before the addition keeps the sum from wrapping, however long the text. Exactly
    // 20000 writes pass and the next one throws; calls with 0 bytes count as writes too, so a loop
    // of clear_screen is caught.
    bytes_since_read_ += static_cast<std::uint32_t>(std::min<std::size_t>(bytes, most_bytes_between_reads));
    if (++writes_since_read_ > most_writes_between_reads || bytes_since_read_ > most_bytes_between_reads)
        throw DialogueStalled{"the dialogue kept writing without reading an answer (" +
                              std::to_string(writes_since_read_) + " writes, " + std::to_string(bytes_since_read_) +
                              " bytes since the last read)"};
}

void SoakConsole::clear_screen() {
    wrote(0);
    for (auto& row : grid_) row.fill(' ');
    column_ = row_ = 1;
}

void SoakConsole::move_to(int column, int row) {
    wrote(0);
    // A position off the screen leaves the cursor where it was. put indexes the grid without a
    // check and relies on this.
    if (column < 1 || column > screen_columns || row < 1 || row > screen_rows) return;
    column_ = column;
    row_ = row;
}

void SoakConsole::new_line() {
    column_ = 1;
    if (row_ < screen_rows) {
        ++row_;
        return;
    }
    std::move(grid_.begin() + 1, grid_.end(), grid_.begin());
    grid_.back().fill(' ');
}

void SoakConsole::put(char c) {
    if (c == '\n') {
        new_line();
        return;
    }
    grid_[row_ - 1][column_ - 1] = c;
    // The wrap comes right after column 80 is filled, so the cursor never rests at 81. A prompt
    // that fills its row exactly therefore leaves prompt() empty.
    if (++column_ > screen_columns) new_line();
}

void SoakConsole::write(std::string_view text) {
    wrote(text.size());
    for (char c : text) put(c);
}

void SoakConsole::write_line(std::string_view text) {
    write(text);
    new_line();
    // The closing message is looked for in this one text, so it has to arrive whole in a single
    // write_line.
    check_closing_message(text);
}

// The closing message names the sheet file: it must be there, and hold this character's sheet.
void SoakConsole::check_closing_message(std::string_view text) {
    const std::size_t at = text.rfind(closing_marker);
    if (at == std::string_view::npos || text.empty() || text.back() != '.') return;
    ++counts_.characters;
    const std::string_view name = text.substr(0, at);
    // For "Ann now resides in file Ann.txt." the name is "Ann" and the file "Ann.txt"; the last -
    // 1 drops the full stop.
    const std::string file(text.substr(at + closing_marker.size(), text.size() - at - closing_marker.size() - 1));
    sheet_files_.insert(file);
    std::ifstream in(file, std::ios::binary);
    std::error_code error;
    // Opening alone is not proof, since some platforms let an ifstream open a directory. The
    // overload with an error code returns false on failure instead of throwing.
    if (!std::filesystem::is_regular_file(file, error) || !in) {
        faults_.push_back("the closing message names the sheet " + as_literal(file) + ", which is not there");
        return;
    }
    const std::string sheet{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (sheet.find(name) == std::string::npos)
        faults_.push_back("the sheet " + as_literal(file) + " does not name the character " + as_literal(name));
    else
        ++counts_.sheets;
}

void SoakConsole::report_error(std::string_view message) { errors_.emplace_back(message); }

std::string SoakConsole::prompt() const {
    const auto& row = grid_[row_ - 1];
    return std::string(row.begin(), row.begin() + (column_ - 1));
}

std::optional<std::string> SoakConsole::read_line() {
    writes_since_read_ = bytes_since_read_ = 0;
    alarm(most_seconds_between_reads);  // a dialogue that neither reads nor writes is ended by the clock
    if (budget_ == 0) {
        ended_ = true;
        return std::nullopt;
    }
    --budget_;
    ++counts_.lines;
    if (run_) {
        const std::size_t stage = static_cast<std::size_t>(run_->stage);
        ++counts_.reads_in_stage[stage];
        // Must be up to date before answer(), because menu_answer takes its odds of leaving from
        // it: 10 per cent at the start of a stage, 20 after 80 answers, never above 80. A change
        // of stage starts again at 0.
        reads_in_stage_ = stage == last_stage_ ? reads_in_stage_ + 1 : 0;
        last_stage_ = stage;
    }
    std::string line = answer();
    if (keep_answers_) answers_.push_back(line);
    if (trace_)
        std::fprintf(stderr, "[%s] %s <- %s\n", run_ ? std::to_string(static_cast<int>(run_->stage)).c_str() : "-",
                     as_literal(prompt()).c_str(), as_literal(line).c_str());
    // Echoed as a terminal would; the echo is the user's, not the dialogue's, so it is not counted as a write.
    for (char c : line) put(c);
    new_line();
    return line;
}

std::string SoakConsole::answer() {
    if (chance(hostility_)) return hostile_line();
    const std::string text = prompt();
    const bool yes_no = text.find("(Y/N)") != std::string::npos || text.find("(y/n)") != std::string::npos;
    if (yes_no) {
        // Of the answers in kind, 80 per cent are "y", 12 "n" and 8 "N".
        if (chance(80)) return "y";
        return chance(60) ? "n" : "N";
    }
    if (text.find("Press \"Enter\"") != std::string::npos) return chance(90) ? "" : hostile_line();
    std::string lower = text;
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower.find("choice") == std::string::npos && lower.find("name") != std::string::npos) return name_line();
    return menu_answer();
}

// A number of the menu on screen: the numbers written as "n. " at the start of an entry.
std::string SoakConsole::menu_answer() {
    std::array<int, 100> shown{};
    std::size_t count = 0;
    bool done_shown = false;
    for (const auto& row : grid_) {
        for (int col = 0; col + 2 < screen_columns; ++col) {
            // A number has to start the row or follow a blank, has one or two digits, and needs ".
            // " after it. "12. " gives 12, while "123. " gives nothing. Numbers left on the screen
            // from earlier text count as well.
            if (row[col] < '0' || row[col] > '9' || (col > 0 && row[col - 1] != ' ')) continue;
            int n = row[col] - '0';
            int end = col + 1;
            if (row[end] >= '0' && row[end] <= '9') n = n * 10 + (row[end++] - '0');
            if (end + 1 < screen_columns && row[end] == '.' && row[end + 1] == ' ') {
                if (n == 0) done_shown = true;
                else if (count < shown.size()) shown[count++] = n;
            }
            col = end;
        }
    }
    // "0" ends a menu that shows "0. DONE" or asks for it ("type "0" when done").
    if (!done_shown) done_shown = prompt().find("\"0\"") != std::string::npos;
    // The longer a stage goes on, the likelier the way out, so that characters get finished.
    if (done_shown && chance(static_cast<int>(std::min<std::uint64_t>(80, 10 + reads_in_stage_ / 8)))) return "0";
    // A range in the prompt, "(4-9)": mostly inside it.
    const std::string text = prompt();
    int low = 0, high = 0;
    const std::size_t open = text.rfind('(');
    // For "(4-9)" this is 4 + pick(6), so 4 to 9 with both ends included. low <= high keeps the
    // count passed to pick above zero.
    if (open != std::string::npos && std::sscanf(text.c_str() + open, "(%d-%d)", &low, &high) == 2 && low <= high &&
        chance(85))
        return std::to_string(low + static_cast<int>(pick(static_cast<std::uint64_t>(high - low + 1))));
    if (count == 0) return std::to_string(pick(21));
    return std::to_string(shown[pick(count)]);
}

std::string SoakConsole::name_line() {
    switch (pick(7)) {
        case 0: return std::string(names[pick(names.size())]);
        case 1: return std::string(soak_hero_name);  // the name whose sheet the odd directories are in the way of
        case 2: return "";
        case 3: return hostile_line();
        default: {
            std::string name;
            for (std::uint64_t i = 1 + pick(14); i > 0; --i) name += static_cast<char>('a' + pick(26));
            name[0] = static_cast<char>(name[0] - 'a' + 'A');
            return name;
        }
    }
}

std::string SoakConsole::hostile_line() {
    switch (pick(10)) {
        case 0:  // just outside most menus, or anywhere in -99 .. 999
            // The first form gives -3 to 26, the second -99 to 999.
            return std::to_string(chance(60) ? static_cast<int>(pick(30)) - 3 : static_cast<int>(pick(1099)) - 99);
        case 1: return std::to_string(1000 + pick(100000));
        case 2: return (chance(50) ? "+" : "-") + std::to_string(pick(120));
        case 3: return "0" + std::to_string(pick(100));
        case 4:
        case 5: return std::string(keywords_and_words[pick(keywords_and_words.size())]);
        case 6: {  // 60 or 200 bytes: digits, letters or multibyte characters
            const std::size_t length = chance(50) ? 60 : 200;
            std::string line;
            // Drawn once, so that the whole line is of one kind. Both lengths are even, so the
            // two-byte character ends exactly on them and is not cut.
            const std::uint64_t kind = pick(3);
            while (line.size() < length) {
                if (kind == 0) line += static_cast<char>('0' + pick(10));
                else if (kind == 1) line += static_cast<char>(' ' + pick(95));
                else line += "\xc3\xa9";
            }
            return line;
        }
        case 7: return std::string(odd_bytes[pick(odd_bytes.size())]);
        case 8: {  // any bytes at all
            std::string line;
            for (std::uint64_t i = pick(80); i > 0; --i) {
                char c = static_cast<char>(pick(256));
                if (c == '\n') c = ' ';  // a line never holds its own end
                line += c;
            }
            return line;
        }
        default: return chance(50) ? "" : " ";
    }
}
