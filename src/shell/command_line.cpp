/*
 * Turns the program's arguments into a CommandLine record in one left-to-right pass and supplies
 * the help text. Problems are reported through the error field rather than by exception, and the
 * first one ends the pass, leaving the options read before it in place.
 */
#include "shell/command_line.h"

#include <charconv>

namespace {

bool parse_seed(std::string_view text, std::uint32_t& seed) {
    if (text.empty()) return false;
    // from_chars takes no leading space or plus sign and reports overflow, so 4294967296 fails.
    // Comparing the end pointer rejects trailing text such as "12x".
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

CommandLine parse_command_line(std::span<const std::string_view> arguments) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size() && line.error.empty(); ++i) {
        std::string_view option = arguments[i];
        std::optional<std::string_view> value;
        // Only long options are split at the equals sign, and at the first one, so "--record=a=b"
        // names the file "a=b".
        if (const std::size_t equals = option.find('='); option.starts_with("--") && equals != std::string_view::npos) {
            value = option.substr(equals + 1);
            option = option.substr(0, equals);
        }
        const bool takes_value = option == "--seed" || option == "--record" || option == "--replay";
        if (takes_value && !value) {
            if (i + 1 == arguments.size()) {
                line.error = std::string(option) + " needs a value";
                break;
            }
            // The next argument is consumed whatever it looks like: in "--seed --help" the seed's
            // value is "--help", which then fails to parse.
            value = arguments[++i];
        }
        if (option == "--help" || option == "-h") {
            line.show_help = true;
        } else if (option == "--version") {
            line.show_version = true;
        } else if (option == "--seed") {
            std::uint32_t seed = 0;
            if (!parse_seed(*value, seed))
                line.error = "--seed needs a whole number from 0 to 4294967295, not \"" + std::string(*value) + "\"";
            else
                line.seed = seed;
        } else if (option == "--record" || option == "--replay") {
            // An empty value can arrive through "--record=", which counts as having a value and so
            // passes the earlier test.
            if (value->empty()) {
                line.error = std::string(option) + " needs a file name";
            } else {
                (option == "--record" ? line.record_file : line.replay_file) = std::string(*value);
            }
        } else {
            // Quotes the argument as typed, including any part after an equals sign that was split
            // off above.
            line.error = "unknown option \"" + std::string(arguments[i]) + "\" (try --help)";
        }
    }
    return line;
}

std::string_view usage_text() {
    return "Usage: korvessan [--seed N] [--record FILE] [--replay FILE]\n"
           "       korvessan --help | --version\n"
           "\n"
           "Makes characters for the Korvessan roleplaying game at the console. Campaign files and\n"
           "character sheets are read and written in the current directory.\n"
           "\n"
           "  --seed N        make every roll of the run repeatable\n"
           "  --record FILE   append each answer line to FILE as it is read\n"
           "  --replay FILE   take the lines of FILE as the first answers, then read the keyboard\n"
           "  --help          show this text\n"
           "  --version       show the version\n";
}
