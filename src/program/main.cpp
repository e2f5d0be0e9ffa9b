#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "export/sheets_from.h"
#include "shell/answer_source.h"
#include "shell/command_line.h"
#include "shell/line_consoles.h"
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
        std::string report, problems;
        const int status = write_sheets_from(options.sheets_from_file, report, problems);
        say(stdout, report);
        say(stderr, problems);
        return status;
    }

    TerminalConsole terminal;
    Console* console = &terminal;
    std::unique_ptr<Console> lines_console;
    if (options.quiet) lines_console = std::make_unique<QuietConsole>(terminal);
    if (options.plain) lines_console = std::make_unique<PlainConsole>(terminal, !isatty(0));
    if (lines_console) {
        terminal.write_lines_only();
        console = lines_console.get();
    }

    ClockRandom random = options.seed ? ClockRandom(*options.seed) : ClockRandom();
    Session session(*console, random);
    std::unique_ptr<RandomAnswers> chosen;
    if (options.random) {
        chosen = std::make_unique<RandomAnswers>(random.seed(), options.count.value_or(1));
        session.answers_from = chosen.get();
    }
    std::unique_ptr<ReplayedAnswers> replay;
    if (!options.replay_file.empty()) {
        std::optional<std::deque<std::string>> lines = read_recording(options.replay_file);
        if (!lines) {
            say(stderr, "korvessan: cannot read the recording " + options.replay_file + "\n");
            return 2;
        }
        // With --random the file's character lines start every character of the run.
        replay = std::make_unique<ReplayedAnswers>(std::move(*lines), *session.answers_from, options.random);
        session.answers_from = replay.get();
    }
    session.exports.json_file = options.json_file;
    if (!options.record_file.empty() && !session.answers.record_to(options.record_file)) {
        say(stderr, "korvessan: cannot write the recording " + options.record_file + "\n");
        return 2;
    }
    const int status = run_program(session);
    terminal.flush();
    return status;
}
