#include "shell/command_line.h"

#include <array>
#include <charconv>

namespace {

template <typename Number>
bool parse_number(std::string_view text, Number& number) {
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size();
}

constexpr std::array<std::string_view, 6> options_with_values = {"--seed",       "--record", "--replay",
                                                                 "--json",       "--count",  "--sheets-from"};

bool takes_value(std::string_view option) {
    for (std::string_view o : options_with_values)
        if (o == option) return true;
    return false;
}

// Options that belong together or exclude each other, once every option is read.
std::string check_combination(const CommandLine& line) {
    if (line.count && !line.random) return "--count needs --random";
    if (line.quiet && line.plain) return "--quiet and --plain exclude each other";
    if (!line.sheets_from_file.empty() &&
        (line.random || line.quiet || line.plain || line.seed || !line.record_file.empty() ||
         !line.replay_file.empty() || !line.json_file.empty()))
        return "--sheets-from takes no other option";
    return {};
}

}  // namespace

CommandLine parse_command_line(std::span<const std::string_view> arguments) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size() && line.error.empty(); ++i) {
        std::string_view option = arguments[i];
        std::optional<std::string_view> value;
        if (const std::size_t equals = option.find('='); option.starts_with("--") && equals != std::string_view::npos) {
            value = option.substr(equals + 1);
            option = option.substr(0, equals);
        }
        if (takes_value(option) && !value) {
            if (i + 1 == arguments.size()) {
                line.error = std::string(option) + " needs a value";
                break;
            }
            value = arguments[++i];
        } else if (!takes_value(option) && value) {
            line.error = std::string(option) + " takes no value";
            break;
        }
        if (option == "--help" || option == "-h") {
            line.show_help = true;
        } else if (option == "--version") {
            line.show_version = true;
        } else if (option == "--seed") {
            std::uint32_t seed = 0;
            if (!parse_number(*value, seed))
                line.error = "--seed needs a whole number from 0 to 4294967295, not \"" + std::string(*value) + "\"";
            else
                line.seed = seed;
        } else if (option == "--count") {
            int count = 0;
            if (!parse_number(*value, count) || count < 1 || count > most_characters_counted)
                line.error = "--count needs a whole number from 1 to " + std::to_string(most_characters_counted) +
                             ", not \"" + std::string(*value) + "\"";
            else
                line.count = count;
        } else if (option == "--record" || option == "--replay" || option == "--json" || option == "--sheets-from") {
            if (value->empty()) {
                line.error = std::string(option) + " needs a file name";
            } else {
                std::string& file = option == "--record"   ? line.record_file
                                    : option == "--replay" ? line.replay_file
                                    : option == "--json"   ? line.json_file
                                                           : line.sheets_from_file;
                file = std::string(*value);
            }
        } else if (option == "--random") {
            line.random = true;
        } else if (option == "--quiet") {
            line.quiet = true;
        } else if (option == "--plain") {
            line.plain = true;
        } else {
            line.error = "unknown option \"" + std::string(arguments[i]) + "\" (try --help)";
        }
    }
    if (line.error.empty()) line.error = check_combination(line);
    return line;
}

std::string_view usage_text() {
    return "Usage: korvessan [--seed N] [--record FILE] [--replay FILE]\n"
           "                 [--json FILE] [--random [--count N]] [--quiet | --plain]\n"
           "       korvessan --sheets-from FILE\n"
           "       korvessan --help | --version\n"
           "\n"
           "Makes characters for the Korvessan roleplaying game at the console. Campaign files and\n"
           "character sheets are read and written in the current directory. A line holding just \"<\"\n"
           "takes back the answer before (the screen stands again as it was), back to the start of\n"
           "the character or of the campaign setup.\n"
           "\n"
           "  --seed N           make every roll of the run repeatable\n"
           "  --record FILE      append each answer line to FILE as it is read\n"
           "  --replay FILE      take the lines of FILE as the first answers, then read the keyboard\n"
           "  --json FILE        append each finished character to FILE as one JSON line\n"
           "  --sheets-from FILE write the sheet of every character in the JSON Lines FILE again\n"
           "  --random           let the program answer its own questions (after --replay's lines)\n"
           "  --count N          with --random: make N characters in the run (--replay's lines after\n"
           "                     the campaign setup start every one of them)\n"
           "  --quiet            draw nothing; one line per finished character\n"
           "  --plain            write the screens as plain lines, without cursor movement\n"
           "  --help             show this text\n"
           "  --version          show the version\n";
}
