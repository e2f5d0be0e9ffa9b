#include "shell/recorded_console.h"

#include "shell/file_lines.h"

std::optional<std::deque<std::string>> read_recording(const std::string& file) {
    FileLines in(file);
    if (!in.is_open()) return std::nullopt;
    std::deque<std::string> lines;
    for (std::string line; in.next(line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
    }
    if (in.failed()) return std::nullopt;
    return lines;
}
