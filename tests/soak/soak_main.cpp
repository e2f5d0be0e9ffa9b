// The random-input soak: the whole program, in-process, fed seeded random answers in a temporary directory.
//
//   korvessan_soak [--lines N] [--jobs J] [--first-seed S]   seeds S, S+1, ... until N answer lines are given,
//                                                            split over J worker processes
//   korvessan_soak --seed N [--dump] [--trace]               one seed, in this process; --dump prints its
//                                                            answers as C++ string literals for a regression
//                                                            test, --trace each prompt with its answer
//
// A seed fails on a crash or sanitizer report (its worker dies), on an exception other than the end of input, on a
// dialogue that keeps writing without reading, on a message other than the end-of-input one, on a temporary file
// left behind, on a saved campaign file out of its layout, and on a closing message whose sheet is not there or
// does not name the character. The run fails when a seed fails or when a stage of the character was never entered.
// Each seed starts in an empty directory (or, now and then, one holding damaged campaign files or something odd
// where a file goes) and runs the program again on the files it left (so stored campaigns are read back) until its
// answers run out. A damaged campaign file may stop the run with its message; nothing else may.
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "campaign/campaign_files.h"
#include "program/run_flow.h"
#include "shell/session.h"
#include "soak/soak_console.h"
#include "soak/soak_records.h"

namespace fs = std::filesystem;

namespace {

constexpr std::array<const char*, stage_count> stage_names = {
    "title",           "campaign setup", "role",      "species",          "profession",
    "confirmation",    "abilities",      "mutations", "starting skill points", "level",
    "robot",           "perks and flaws", "initial skill purchase", "level-up buying", "named specialties",
    "weapons",         "armour",         "cybergear", "gear",             "moral attitude",
    "character traits", "motivation",    "name and gender", "sheet file", "closing",
};

constexpr std::array<const char*, 3> definition_files = {"korv.def", "nh.def", "ov.def"};
constexpr std::array<const char*, 3> name_files = {"campname.txt", "nh_name.txt", "ov_name.txt"};

struct Tally {
    std::uint64_t seeds = 0, lines = 0, runs = 0, characters = 0, sheets = 0, input_ends = 0, failures = 0;
    std::array<std::uint64_t, stage_count> entered{}, reads{};

    void add(const Tally& other) {
        seeds += other.seeds, lines += other.lines, runs += other.runs, characters += other.characters;
        sheets += other.sheets, input_ends += other.input_ends, failures += other.failures;
        for (std::size_t i = 0; i < stage_count; ++i) entered[i] += other.entered[i], reads[i] += other.reads[i];
    }
};

// What a worker process shares with the parent: its tally so far and the seed it is running.
struct WorkerReport {
    Tally tally;
    std::uint64_t current_seed = 0;
    bool busy = false;
};

void fail(std::uint64_t seed, const std::string& what, Tally& tally) {
    ++tally.failures;
    std::fprintf(stderr, "soak: seed %llu FAILED: %s\n  replay: korvessan_soak --seed %llu\n",
                 static_cast<unsigned long long>(seed), what.c_str(), static_cast<unsigned long long>(seed));
}

bool is_left_temporary(const fs::path& file) {
    const std::string name = file.filename().string();
    return name.size() > 4 && name.front() == '.' && name.ends_with(".tmp");
}

void empty_directory(const fs::path& dir) {
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, ignored)) fs::remove_all(entry, ignored);
}

// Bytes for a damaged file: mostly small values, as the options and counts of a campaign file are.
std::string random_bytes(std::mt19937_64& generator, std::size_t length) {
    std::string bytes(length, '\0');
    for (char& byte : bytes) byte = static_cast<char>(generator() % 4 ? generator() % 20 : generator() % 256);
    return bytes;
}

void write_bytes(const char* name, const std::string& bytes) {
    if (std::FILE* file = std::fopen(name, "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
}

// Now and then a seed finds the directory not empty: damaged campaign files of every kind, or something odd
// in the place of the sheet the program proposes.
struct DirectorySetUp {
    bool damaged_campaign = false;  ///< a damaged campaign file may stop the run
    const char* what = "empty";
};

DirectorySetUp set_up_directory(std::mt19937_64& generator) {
    std::error_code ignored;
    switch (generator() % 16) {
        case 0:  // definition files of random bytes, full length or cut short
        case 1:
            for (const char* name : definition_files)
                write_bytes(name, random_bytes(generator, generator() % 2 ? 278 : generator() % 300));
            return {true, "definition files of random bytes"};
        case 2: {  // name files of random lines
            for (const char* name : name_files) {
                std::string text;
                for (std::uint64_t line = generator() % 80; line > 0; --line) {
                    for (std::uint64_t i = generator() % 70; i > 0; --i)
                        text += static_cast<char>(generator() % 3 ? 'a' + generator() % 26 : generator() % 256);
                    text += generator() % 2 ? "\r\n" : "\n";
                }
                write_bytes(name, text);
            }
            return {true, "name files of random lines"};
        }
        case 3:
            fs::create_directory(soak_hero_sheet, ignored);
            return {false, "a directory in the place of the sheet"};
        case 4:
            mkfifo(soak_hero_sheet, 0600);
            return {false, "a pipe in the place of the sheet"};
        case 5:
            fs::create_symlink(std::string("missing/") + soak_hero_sheet, soak_hero_sheet, ignored);
            return {false, "the sheet a dangling link"};
        case 6:
            fs::create_symlink("elsewhere/korv.def", "korv.def", ignored);
            return {true, "korv.def a dangling link"};
        case 7:
            fs::create_directory("campname.txt", ignored);
            return {true, "a directory campname.txt"};
        default: return {};
    }
}

// Whether the user chose a campaign file's name for a sheet, and confirmed overwriting it.
bool campaign_file_used_for_a_sheet(const SoakConsole& console) {
    for (const auto& names : {definition_files, name_files})
        for (const char* name : names)
            if (console.sheet_files().contains(name)) return true;
    return false;
}

// The campaign files the program saved keep their layout: definition files of 278 bytes, name files of 62
// lines. Returns what is wrong, empty when nothing is.
std::string check_campaign_files() {
    std::error_code error;
    for (const char* name : definition_files)
        if (fs::is_regular_file(name, error) && fs::file_size(name, error) != definition_file_size)
            return std::string(name) + " holds " + std::to_string(fs::file_size(name, error)) + " bytes";
    for (const char* name : name_files) {
        if (!fs::is_regular_file(name, error)) continue;
        std::ifstream in(name, std::ios::binary);
        std::size_t lines = 0;
        for (std::string line; std::getline(in, line);) ++lines;
        if (lines != name_file_lines) return std::string(name) + " holds " + std::to_string(lines) + " lines";
    }
    return {};
}

// The seed of the rolls of one program run of a soak seed.
std::uint32_t roll_seed(std::uint64_t seed, std::uint64_t run) {
    return static_cast<std::uint32_t>(seed * 2654435761u + run);
}

// One seed: runs of the program in the current directory until its answers run out. Returns its answers when
// asked to keep them.
std::vector<std::string> run_seed(std::uint64_t seed, Tally& tally, bool keep_answers, bool trace = false) {
    std::mt19937_64 generator(seed);
    // Mostly long enough for several characters, sometimes cut short to end the input anywhere.
    const std::uint64_t budget = generator() % 4 == 0 ? 1 + generator() % 300 : 300 + generator() % 4000;
    const DirectorySetUp directory = set_up_directory(generator);
    if (keep_answers) std::printf("// directory: %s\n", directory.what);
    SoakConsole console(generator, budget, keep_answers);
    console.trace(trace);
    ++tally.seeds;
    for (bool go_on = true; go_on;) {
        ClockRandom random(roll_seed(seed, tally.runs));
        if (keep_answers)
            std::printf("// run %llu: ClockRandom(%u), from answer %zu on\n",
                        static_cast<unsigned long long>(tally.runs), roll_seed(seed, tally.runs),
                        console.answers().size());
        Session session(console, random);
        session.exports.json_file = soak_records_file;
        console.attach(&session.run);
        const std::size_t errors_before = console.errors().size();
        // A campaign file damaged by the directory or by a sheet written over it may stop the run.
        const bool damage_allowed = directory.damaged_campaign || campaign_file_used_for_a_sheet(console);
        int status = -1;
        ++tally.runs;
        try {
            status = run_program(session);
        } catch (const DialogueStalled& stall) {
            fail(seed, stall.what + ", in stage " + stage_names[static_cast<std::size_t>(session.run.stage)], tally);
            go_on = false;
        } catch (const std::exception& error) {
            fail(seed, std::string("exception escaped run_program: ") + error.what(), tally);
            go_on = false;
        } catch (...) {
            fail(seed, "an unknown exception escaped run_program", tally);
            go_on = false;
        }
        console.attach(nullptr);
        for (std::size_t i = 0; i < stage_count; ++i) tally.entered[i] += session.run.stages_entered[i];
        for (std::size_t i = errors_before; i < console.errors().size(); ++i)
            if (!console.errors()[i].starts_with("korvessan: input ended ") &&
                !(damage_allowed && console.errors()[i].find(" cannot be read: ") != std::string::npos))
                fail(seed, "message at the end: " + as_literal(console.errors()[i]), tally);
        if (status == 1 && !console.input_ended() && console.errors().size() == errors_before)
            fail(seed, "status 1 while answers were left, without a message", tally);
        if (status != 0 && status != 1 && go_on) fail(seed, "exit status " + std::to_string(status), tally);
        if (!directory.damaged_campaign && !campaign_file_used_for_a_sheet(console))
            if (const std::string wrong = check_campaign_files(); !wrong.empty())
                fail(seed, "a saved campaign file lost its layout: " + wrong, tally);
        std::error_code ignored;
        for (const fs::directory_entry& entry : fs::directory_iterator(".", ignored))
            if (is_left_temporary(entry.path()))
                fail(seed, "temporary file left behind: " + entry.path().filename().string(), tally);
        if (console.input_ended()) {
            ++tally.input_ends;
            go_on = false;
        }
        if (status != 0) go_on = false;
    }
    for (const std::string& fault : console.faults()) fail(seed, fault, tally);
    for (const std::string& fault : check_records_of_seed(generator)) fail(seed, fault, tally);
    const SoakCounts& counts = console.counts();
    tally.lines += counts.lines;
    tally.characters += counts.characters;
    tally.sheets += counts.sheets;
    for (std::size_t i = 0; i < stage_count; ++i) tally.reads[i] += counts.reads_in_stage[i];
    return keep_answers ? console.answers() : std::vector<std::string>{};
}

fs::path make_work_directory() {
    std::string pattern = (fs::temp_directory_path() / "korvessan-soak-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("soak: mkdtemp");
        std::exit(2);
    }
    return pattern;
}

// The worker's directory is made and removed by the parent, so that it goes also when the worker dies.
[[noreturn]] void worker(const fs::path& dir, std::uint64_t first, std::uint64_t step, std::uint64_t lines,
                         WorkerReport& report) {
    fs::current_path(dir);
    for (std::uint64_t seed = first; report.tally.lines < lines; seed += step) {
        report.current_seed = seed;
        report.busy = true;
        Tally tally;
        run_seed(seed, tally, false);
        report.tally.add(tally);
        report.busy = false;
        empty_directory(dir);
    }
    std::exit(report.tally.failures ? 1 : 0);  // exit, not _exit: the leak check runs at exit
}

void print_tally(const Tally& t, double seconds) {
    std::printf("soak: %llu seeds, %llu answer lines, %llu program runs, %llu ends of input, %llu characters "
                "finished, %llu sheets written, %.1f s (%.0f lines/s)\n",
                static_cast<unsigned long long>(t.seeds), static_cast<unsigned long long>(t.lines),
                static_cast<unsigned long long>(t.runs), static_cast<unsigned long long>(t.input_ends),
                static_cast<unsigned long long>(t.characters), static_cast<unsigned long long>(t.sheets), seconds,
                seconds > 0 ? static_cast<double>(t.lines) / seconds : 0.0);
    std::printf("soak: %-24s %10s %12s\n", "stage", "entered", "answers");
    for (std::size_t i = 0; i < stage_count; ++i)
        std::printf("soak: %-24s %10llu %12llu%s\n", stage_names[i], static_cast<unsigned long long>(t.entered[i]),
                    static_cast<unsigned long long>(t.reads[i]),
                    t.entered[i] == 0 ? "   NEVER ENTERED" : t.reads[i] == 0 ? "   (reads no answer)" : "");
}

int usage() {
    std::fprintf(stderr,
                 "usage: korvessan_soak [--lines N] [--jobs J] [--first-seed S]\n"
                 "       korvessan_soak --seed N [--dump] [--trace]\n");
    return 2;
}

int replay_one(std::uint64_t seed, bool dump, bool trace) {
    const fs::path dir = make_work_directory();
    const fs::path home = fs::current_path();
    fs::current_path(dir);
    Tally tally;
    const std::vector<std::string> answers = run_seed(seed, tally, dump, trace);
    fs::current_path(home);
    fs::remove_all(dir);
    if (dump) {
        std::printf("// answers: %zu lines\n", answers.size());
        for (const std::string& line : answers) std::printf("%s,\n", as_literal(line).c_str());
    }
    print_tally(tally, 0);
    return tally.failures ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t lines = 20000, first_seed = 1;
    std::uint64_t jobs = std::max(1L, std::min(sysconf(_SC_NPROCESSORS_ONLN), 16L));
    std::optional<std::uint64_t> one_seed;
    bool dump = false, trace = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto number = [&](std::uint64_t& into) {
            if (i + 1 >= argc) return false;
            char* end = nullptr;
            into = std::strtoull(argv[++i], &end, 10);
            return *end == '\0';
        };
        std::uint64_t seed = 0;
        if (arg == "--lines" && number(lines)) continue;
        if (arg == "--jobs" && number(jobs) && jobs > 0) continue;
        if (arg == "--first-seed" && number(first_seed)) continue;
        if (arg == "--seed" && number(seed)) {
            one_seed = seed;
            continue;
        }
        if (arg == "--trace") {
            trace = true;
            continue;
        }
        if (arg == "--dump") {
            dump = true;
            continue;
        }
        return usage();
    }
    if (one_seed) return replay_one(*one_seed, dump, trace);

    const auto start = std::chrono::steady_clock::now();
    void* shared =
        mmap(nullptr, sizeof(WorkerReport) * jobs, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
        std::perror("soak: mmap");
        return 2;
    }
    auto* reports = new (shared) WorkerReport[jobs];
    std::fflush(nullptr);
    std::vector<pid_t> workers;
    std::vector<fs::path> directories;
    for (std::uint64_t w = 0; w < jobs; ++w) directories.push_back(make_work_directory());
    for (std::uint64_t w = 0; w < jobs; ++w) {
        const pid_t pid = fork();
        if (pid < 0) {
            std::perror("soak: fork");
            return 2;
        }
        if (pid == 0) worker(directories[w], first_seed + w, jobs, (lines + jobs - 1) / jobs, reports[w]);
        workers.push_back(pid);
    }
    bool failed = false;
    std::uint64_t died = 0;
    for (std::uint64_t w = 0; w < jobs; ++w) {
        int status = 0;
        waitpid(workers[w], &status, 0);
        const WorkerReport& report = reports[w];
        if (WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) != 0)) failed = true;
        if (report.busy) {
            ++died;
            const std::string how =
                !WIFSIGNALED(status)          ? "exit status " + std::to_string(WEXITSTATUS(status))
                : WTERMSIG(status) == SIGALRM ? std::string("no answer was read for ") +
                                                    std::to_string(SoakConsole::most_seconds_between_reads) +
                                                    " s: a dialogue that stopped reading"
                                              : std::string("killed by signal ") + strsignal(WTERMSIG(status));
            std::fprintf(stderr, "soak: seed %llu FAILED: the worker died (%s)\n  replay: korvessan_soak --seed %llu\n",
                         static_cast<unsigned long long>(report.current_seed), how.c_str(),
                         static_cast<unsigned long long>(report.current_seed));
        }
    }
    for (const fs::path& dir : directories) {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    Tally total;
    for (std::uint64_t w = 0; w < jobs; ++w) total.add(reports[w].tally);
    total.failures += died;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    print_tally(total, seconds);
    // A worker that died took the counts of its last seed with it: the stages tell nothing then.
    for (std::size_t i = 0; i < stage_count && died == 0; ++i)
        if (total.entered[i] == 0) {
            std::fprintf(stderr, "soak: FAILED: the stage \"%s\" was never entered\n", stage_names[i]);
            failed = true;
        }
    if (failed || total.failures) {
        std::fprintf(stderr, "soak: FAILED (%llu failures)\n", static_cast<unsigned long long>(total.failures));
        return 1;
    }
    return 0;
}
