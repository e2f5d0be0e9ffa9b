/*
 * Starts the program: it reads the command line, stacks the consoles asked for, and runs the
 * session on the outermost one. Bad arguments and unusable recording files end with status 2,
 * while later results come from run_program.
 */
#include <fstream>
#include <iostream>
#include <memory>
#include <vector>

#include "shell/command_line.h"
#include "shell/random_source.h"
#include "shell/recorded_console.h"
#include "shell/run_flow.h"
#include "shell/session.h"
#include "shell/terminal_console.h"

int main(int argc, char** argv) {
    // Has to precede any input or output. From here C stdio and the C++ streams buffer separately,
    // so mixing them could reorder the text.
    std::ios::sync_with_stdio(false);
    // Skips the program name; with argc 0 the range is simply empty.
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const CommandLine options = parse_command_line(arguments);
    if (!options.error.empty()) {
        std::cerr << "korvessan: " << options.error << '\n';
        return 2;
    }
    if (options.show_help) {
        std::cout << usage_text();
        return 0;
    }
    if (options.show_version) {
        std::cout << program_version << '\n';
        return 0;
    }

    TerminalConsole terminal(std::cin, std::cout, std::cerr);
    Console* console = &terminal;
    std::unique_ptr<ReplayConsole> replay;
    if (!options.replay_file.empty()) {
        std::optional<std::deque<std::string>> lines = read_recording(options.replay_file);
        if (!lines) {
            std::cerr << "korvessan: cannot read the recording " << options.replay_file << '\n';
            return 2;
        }
        replay = std::make_unique<ReplayConsole>(*console, std::move(*lines));
        console = replay.get();
    }
    std::unique_ptr<RecordingConsole> recording;
    if (!options.record_file.empty()) {
        // Append mode keeps what an existing recording already holds.
        std::ofstream out(options.record_file, std::ios::binary | std::ios::app);
        if (!out.is_open()) {
            std::cerr << "korvessan: cannot write the recording " << options.record_file << '\n';
            return 2;
        }
        recording = std::make_unique<RecordingConsole>(*console, std::move(out));
        // With both options the recording wraps the replay, which wraps the terminal.
        console = recording.get();
    }

    // Tests whether a seed was given, not its value, so a seed of 0 counts.
    ClockRandom random = options.seed ? ClockRandom(*options.seed) : ClockRandom();
    Session session(*console, random);
    const int status = run_program(session);
    std::cout.flush();
    return status;
}
