// The crowd soak: random characters from many seeds, in-process, each seed in a directory of its own.
//
//   korvessan_crowd_soak [--seeds N] [--first-seed S]
//
// Each seed runs one case of the table below (heroes, supporting cast or either; with or without a replayed
// start) for 1 to 3 characters. A seed fails when the run does not end with status 0 or says anything, when a
// menu did not tell the chooser what it offers, when the sheets it names are not exactly the files it wrote, when
// a character takes as many answers as the bound, or when a second run of the same seed in the same directory
// (sheets of the same names there) changes a sheet of the first. Every tenth seed is also made again elsewhere
// and must give the same sheets byte for byte, and its recording replayed with the seed and without the chooser
// must give them too.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/crowd.h"

namespace fs = std::filesystem;

namespace {

struct Case {
    const char* what;
    std::deque<std::string> start;
};

// The title's Enter, the campaign kind, the option screen and the special races left as they are, then the role
// and more.
const std::vector<Case> cases = {
    {"all random", {}},
    {"Orrenvast heroes", {"", "2", "0", "0", "1"}},
    {"Orrenvast supporting cast", {"", "2", "0", "0", "2"}},
    {"Nyxhollow heroes", {"", "1", "0", "0", "1"}},
    {"individual campaign, supporting cast", {"", "3", "0", "0", "2"}},
    {"individual campaign with FX and the Guide to FX", {"", "3", "15", "1", "16", "0", "0"}},
    {"Orrenvast Weren Combat Specs", {"", "2", "0", "0", "2", "6", "1"}},
};

using Files = std::map<std::string, std::string>;

std::string read_file(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every file of the directory but the campaign's own.
Files sheets_in(const fs::path& dir) {
    Files files;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".def") || name.ends_with("name.txt")) continue;
        files[name] = read_file(entry.path());
    }
    return files;
}

class Soak {
public:
    explicit Soak(fs::path base) : base_(std::move(base)) {}

    bool seed(std::uint32_t seed) {
        const Case& c = cases[seed % cases.size()];
        const int count = 1 + static_cast<int>(seed % 3);
        seed_ = seed;
        const fs::path dir = fresh_directory("a");
        fs::current_path(dir);
        const CrowdRun first = run_crowd(seed, count, c.start);
        if (!check(first, count, {}, c.what)) return false;
        const Files made = sheets_in(dir);
        tally(first);

        // Again in the same directory: fresh names, and the first run's sheets untouched.
        const CrowdRun second = run_crowd(seed, count, c.start);
        if (!check(second, count, made, c.what)) return false;
        const Files after = sheets_in(dir);
        for (const auto& [name, text] : made) {
            auto found = after.find(name);
            if (found == after.end() || found->second != text) return fail(c.what, "the second run overwrote " + name);
        }
        if (after.size() != made.size() + static_cast<std::size_t>(count))
            return fail(c.what, "the second run did not write a sheet of its own per character");

        if (seed % 10 == 0) {
            const fs::path again = fresh_directory("b");
            fs::current_path(again);
            run_crowd(seed, count, c.start);
            if (sheets_in(again) != made) return fail(c.what, "the same seed gave other sheets");
            const fs::path replayed = fresh_directory("c");
            fs::current_path(replayed);
            if (replay_without_chooser(seed, first.answers) != 0) return fail(c.what, "the recording did not replay");
            if (sheets_in(replayed) != made) return fail(c.what, "the recording replayed gave other sheets");
        }
        fs::current_path(base_);
        fs::remove_all(base_ / "a"), fs::remove_all(base_ / "b"), fs::remove_all(base_ / "c");
        return true;
    }

    void report() const {
        std::printf("crowd soak: %llu characters (%llu heroes, %llu supporting cast, %llu robots, %llu mutants, "
                    "%llu FX users, %llu psionics), at most %d answers to one character (bound %d)\n",
                    characters_, heroes_, characters_ - heroes_, robots_, mutants_, fx_, psionic_, most_answers_,
                    most_answers_per_character);
    }

private:
    fs::path fresh_directory(const char* name) {
        const fs::path dir = base_ / name;
        fs::remove_all(dir);
        fs::create_directory(dir);
        return dir;
    }

    bool check(const CrowdRun& run, int count, const Files& before, const char* what) {
        if (run.status != 0) return fail(what, "the run ended with status " + std::to_string(run.status));
        if (!run.errors.empty()) return fail(what, "the run said: " + run.errors.front());
        if (static_cast<int>(run.characters.size()) != count)
            return fail(what, std::to_string(run.characters.size()) + " characters instead of " + std::to_string(count));
        if (run.menus_without_offer > 0)
            return fail(what, std::to_string(run.menus_without_offer) + " menus did not say what they offer");
        if (run.most_answers >= most_answers_per_character)
            return fail(what, "a character took " + std::to_string(run.most_answers) + " answers");
        const Files now = sheets_in(fs::current_path());
        for (const FinishedCharacter& c : run.characters) {
            if (before.count(c.sheet)) return fail(what, "sheet " + c.sheet + " was there before");
            if (!now.count(c.sheet)) return fail(what, "no sheet " + c.sheet + " for " + c.line);
        }
        if (now.size() != before.size() + run.characters.size()) return fail(what, "files beside the sheets named");
        return true;
    }

    void tally(const CrowdRun& run) {
        for (const FinishedCharacter& c : run.characters) {
            ++characters_;
            heroes_ += !c.supporting_cast, robots_ += c.robot, mutants_ += c.mutant, fx_ += c.fx_user;
            psionic_ += c.psionic;
        }
        most_answers_ = std::max(most_answers_, run.most_answers);
    }

    bool fail(const char* what, const std::string& why) {
        std::fprintf(stderr, "crowd soak: seed %u (%s) FAILED: %s\n", seed_, what, why.c_str());
        fs::current_path(base_);
        return false;
    }

    fs::path base_;
    std::uint32_t seed_ = 0;
    unsigned long long characters_ = 0, heroes_ = 0, robots_ = 0, mutants_ = 0, fx_ = 0, psionic_ = 0;
    int most_answers_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    unsigned long seeds = 1000, first_seed = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--seeds") seeds = std::strtoul(argv[i + 1], nullptr, 10);
        else if (option == "--first-seed") first_seed = std::strtoul(argv[i + 1], nullptr, 10);
        else {
            std::fprintf(stderr, "usage: korvessan_crowd_soak [--seeds N] [--first-seed S]\n");
            return 2;
        }
    }
    std::string pattern = (fs::temp_directory_path() / "korvessan-crowd-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("crowd soak: mkdtemp");
        return 2;
    }
    const fs::path base = pattern;
    const fs::path home = fs::current_path();
    Soak soak(base);
    int failures = 0;
    for (unsigned long s = first_seed; s < first_seed + seeds; ++s)
        if (!soak.seed(static_cast<std::uint32_t>(s))) ++failures;
    fs::current_path(home);
    fs::remove_all(base);
    soak.report();
    if (failures) std::fprintf(stderr, "crowd soak: %d of %lu seeds failed\n", failures, seeds);
    return failures ? 1 : 0;
}
