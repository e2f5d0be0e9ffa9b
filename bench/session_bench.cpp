// Full scripted hero sessions through run_program into a console that draws nothing: the cost of the
// program's own work, without the terminal and without the process start.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "shell/console.h"
#include "shell/random_source.h"
#include "program/run_flow.h"
#include "shell/session.h"

namespace {

class NullConsole final : public Console {
public:
    // The console keeps a reference and copies nothing, so the vector of answers must outlive it.
    explicit NullConsole(const std::vector<std::string>& answers) : answers_(answers) {}
    void clear_screen() override {}
    void move_to(int, int) override {}
    // Nothing reads the text here; DoNotOptimize makes the compiler treat the pointer as used, so
    // the work of building the text stays in the measurement.
    void write(std::string_view text) override { benchmark::DoNotOptimize(text.data()); }
    void write_line(std::string_view text) override { benchmark::DoNotOptimize(text.data()); }
    std::optional<std::string> read_line() override {
        // Once the answers run out, each further read gives nullopt, so a session that asks more
        // than the script holds sees the end of its input.
        if (next_ == answers_.size()) return std::nullopt;
        return answers_[next_++];
    }
    void report_error(std::string_view) override {}

private:
    const std::vector<std::string>& answers_;
    std::size_t next_ = 0;
};

std::vector<std::string> hero_answers() {
    std::ifstream in(KORVESSAN_TEST_DATA "/typical_hero.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

void FullHeroSession(benchmark::State& state) {
    const std::vector<std::string> answers = hero_answers();
    namespace fs = std::filesystem;
    std::string directory = (fs::temp_directory_path() / "korvessan-bench-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so the string itself holds the real name afterwards.
    if (!mkdtemp(directory.data())) {
        state.SkipWithError("no temporary directory");
        return;
    }
    const fs::path home = fs::current_path();
    fs::current_path(directory);
    for (auto _ : state) {
        // Each session starts in an empty directory, as the first hero of a new campaign does.
        state.PauseTiming();
        for (const fs::directory_entry& entry : fs::directory_iterator(".")) fs::remove(entry.path());
        state.ResumeTiming();
        // These are built anew for each session, within the timed part; a fresh console starts
        // again at the first answer.
        NullConsole console(answers);
        ClockRandom random(1);
        Session session(console, random);
        if (run_program(session) != 0) {
            state.SkipWithError("the typical hero no longer finishes: add the answers of the new stages to "
                                "tests/data/typical_hero.txt");
            break;
        }
    }
    // kIsRate divides the number of iterations by the measured time.
    state.counters["sessions/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate);
    // The process leaves the temporary directory before that directory is removed; the working
    // directory is shared by the whole process.
    fs::current_path(home);
    fs::remove_all(directory);
}
BENCHMARK(FullHeroSession)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
