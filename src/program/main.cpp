#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "export/sheets_from.h"
#include "shell/command_line.h"
#include "shell/random_source.h"
#include "shell/recorded_console.h"
#include "program/run_flow.h"
#include "shell/session.h"
#include "shell/terminal_console.h"

namespace {

// The few lines the program writes outside the dialogue go through C stdio: the program sets up no
// standard streams at start-up.
void say(std::FILE* to, std::string_view text) { std::fwrite(text.data(), 1, text.size(), to); }

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const CommandLine options = parse_command_line(arguments);
    if (!options.error.empty()) {
        say(stderr, "korvessan: " + options.error + "\n");
        return 2;
    }
    if (options.show_help) {
        say(stdout, usage_text());
        return 0;
    }
    if (options.show_version) {
        say(stdout, std::string(program_version) + "\n");
        return 0;
    }

    if (!options.sheets_from_file.empty()) {
        std::ostringstream report, problems;
        const int status = write_sheets_from(options.sheets_from_file, report, problems);
        say(stdout, report.str());
        say(stderr, problems.str());
        return status;
    }

    TerminalConsole terminal;
    Console* console = &terminal;
    std::unique_ptr<ReplayConsole> replay;
    if (!options.replay_file.empty()) {
        std::optional<std::deque<std::string>> lines = read_recording(options.replay_file);
        if (!lines) {
            say(stderr, "korvessan: cannot read the recording " + options.replay_file + "\n");
            return 2;
        }
        replay = std::make_unique<ReplayConsole>(*console, std::move(*lines));
        console = replay.get();
    }
    ClockRandom random = options.seed ? ClockRandom(*options.seed) : ClockRandom();
    Session session(*console, random);
    session.exports.json_file = options.json_file;
    if (!options.record_file.empty() && !session.answers.record_to(options.record_file)) {
        say(stderr, "korvessan: cannot write the recording " + options.record_file + "\n");
        return 2;
    }
    const int status = run_program(session);
    terminal.flush();
    return status;
}
