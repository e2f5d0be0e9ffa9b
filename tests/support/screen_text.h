// Reading the virtual screen's snapshots in tests: one row of a screen, whether a text is shown, and a screen
// without the empty rows below its text.
#pragma once

#include <sstream>
#include <string>
#include <string_view>

// One row (1-based) of a screen snapshot; "" past its last row.
inline std::string row_of(const std::string& screen, int row) {
    std::istringstream lines(screen);
    std::string line;
    for (int r = 1; r <= row; ++r)
        if (!std::getline(lines, line)) return {};
    return line;
}

inline bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// A screen without the empty rows below its text.
inline std::string trimmed(std::string screen) {
    screen.erase(screen.find_last_not_of('\n') + 1);
    return screen;
}
