// Full scripted hero sessions through run_program into a console that draws nothing: the cost of the
// program's own work, without the terminal and without the process start.
#include <benchmark/benchmark.h>

#include <algorithm>

#include <unistd.h>

#include <chrono>
#include <cstdint>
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

// The answers of a session, and a console that draws nothing. It can time one answer: from the moment it hands
// out the line at `timed` to the moment the program asks for the next one, which is all the program does with
// that answer.
class BenchConsole final : public Console {
public:
    explicit BenchConsole(const std::vector<std::string>& answers, std::size_t timed = SIZE_MAX)
        : answers_(answers), timed_(timed) {}
    void clear_screen() override {}
    void move_to(int, int) override {}
    void write(std::string_view text) override { benchmark::DoNotOptimize(text.data()); }
    void write_line(std::string_view text) override { benchmark::DoNotOptimize(text.data()); }
    std::optional<std::string> read_line() override {
        if (next_ == timed_ + 1) elapsed_ = std::chrono::steady_clock::now() - handed_out_;
        if (next_ == answers_.size()) return std::nullopt;
        if (next_ == timed_) handed_out_ = std::chrono::steady_clock::now();
        return answers_[next_++];
    }
    void report_error(std::string_view) override {}
    double seconds() const { return std::chrono::duration<double>(elapsed_).count(); }

private:
    const std::vector<std::string>& answers_;
    std::size_t timed_;
    std::size_t next_ = 0;
    std::chrono::steady_clock::time_point handed_out_;
    std::chrono::steady_clock::duration elapsed_{};
};

// A fresh temporary directory, the current one while the benchmark runs.
class BenchDirectory {
public:
    BenchDirectory() : home_(std::filesystem::current_path()) {
        path_ = (std::filesystem::temp_directory_path() / "korvessan-bench-XXXXXX").string();
        made_ = mkdtemp(path_.data()) != nullptr;
        if (made_) std::filesystem::current_path(path_);
    }
    ~BenchDirectory() {
        if (!made_) return;
        std::filesystem::current_path(home_);
        std::filesystem::remove_all(path_);
    }
    bool made() const { return made_; }
    // Each session starts in an empty directory, as the first hero of a new campaign does.
    void empty() const {
        for (const auto& entry : std::filesystem::directory_iterator(".")) std::filesystem::remove(entry.path());
    }

private:
    std::filesystem::path home_;
    std::string path_;
    bool made_ = false;
};

std::vector<std::string> hero_answers() {
    std::ifstream in(KORVESSAN_TEST_DATA "/typical_hero.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

void FullHeroSession(benchmark::State& state) {
    const std::vector<std::string> answers = hero_answers();
    const BenchDirectory directory;
    if (!directory.made()) {
        state.SkipWithError("no temporary directory");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        directory.empty();
        state.ResumeTiming();
        BenchConsole console(answers);
        ClockRandom random(1);
        Session session(console, random);
        if (run_program(session) != 0) {
            state.SkipWithError("the typical hero no longer finishes: add the answers of the new stages to "
                                "tests/data/typical_hero.txt");
            break;
        }
    }
    state.counters["sessions/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate);
}
BENCHMARK(FullHeroSession)->Unit(benchmark::kMicrosecond);

// Going back one answer at the end of the hero: at the question whether the proposed sheet file will do, "<"
// takes back the gender, so the whole character is made again on the virtual screen and the terminal painted
// from it; then the gender and the sheet are answered again. Only the "<" is timed.
void TakeBackAtTheEnd(benchmark::State& state) {
    std::vector<std::string> answers = hero_answers();
    const auto sheet_okay = std::find(answers.end() - 3, answers.end(), "y");
    const std::size_t timed = static_cast<std::size_t>(sheet_okay - answers.begin());
    const std::string gender = answers[timed - 1];
    answers.insert(sheet_okay, {"<", gender});
    const BenchDirectory directory;
    if (!directory.made()) {
        state.SkipWithError("no temporary directory");
        return;
    }
    for (auto _ : state) {
        directory.empty();
        BenchConsole console(answers, timed);
        ClockRandom random(1);
        Session session(console, random);
        if (run_program(session) != 0 || !std::filesystem::exists("AshVarg.txt")) {
            state.SkipWithError("the typical hero no longer ends at its sheet name");
            break;
        }
        state.SetIterationTime(console.seconds());
    }
}
BENCHMARK(TakeBackAtTheEnd)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
