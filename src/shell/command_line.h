// The few options a game master may give the program; without any it runs the usual dialogue.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

inline constexpr std::string_view program_version = "korvessan 1.0";

inline constexpr int most_characters_counted = 10000;

struct CommandLine {
    bool show_help = false;
    bool show_version = false;
    std::optional<std::uint32_t> seed;  ///< every roll of the run follows from it
    std::string record_file;            ///< each answer line is appended to it as it is read
    std::string replay_file;            ///< its lines are the first answers, then the keyboard
    std::string json_file;              ///< each finished character is appended to it as one JSON line
    std::string sheets_from_file;       ///< a JSON Lines file whose records' sheets are written again
    bool random = false;                ///< the program answers its own questions
    std::optional<int> count;           ///< with random: this many characters in the run
    bool quiet = false;                 ///< nothing drawn; one line per finished character
    bool plain = false;                 ///< screens as plain lines, without cursor movement
    std::string error;                  ///< a one-line complaint about the arguments; empty when they are fine
};

CommandLine parse_command_line(std::span<const std::string_view> arguments);

std::string_view usage_text();
