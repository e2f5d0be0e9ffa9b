// The few options a game master may give the program; without any it runs the usual dialogue.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

inline constexpr std::string_view program_version = "korvessan 1.0";

struct CommandLine {
    bool show_help = false;
    bool show_version = false;
    std::optional<std::uint32_t> seed;  ///< every roll of the run follows from it
    std::string record_file;            ///< each answer line is appended to it as it is read
    std::string replay_file;            ///< its lines are the first answers, then the keyboard
    std::string error;                  ///< a one-line complaint about the arguments; empty when they are fine
};

CommandLine parse_command_line(std::span<const std::string_view> arguments);

std::string_view usage_text();
