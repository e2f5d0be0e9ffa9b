// Random characters for game masters: the built program answering its own questions (--random, --count), a
// replayed start that fixes a crowd, one line per character (--quiet), and the screens as plain lines (--plain).
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "scenarios/answers.h"
#include "support/crowd.h"
#include "support/scenario.h"

namespace fs = std::filesystem;

namespace {

using RandomCrowdScenario = ScenarioTest;

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1)
        lines.push_back(text.substr(from, end - from));
    return lines;
}

// The sheets the --quiet lines name, which must be there.
std::vector<std::string> sheets_named(const std::string& out) {
    static const std::regex line(R"(^[^:]+: (hero|supporting cast), .+; sheet (\S+)$)");
    std::vector<std::string> sheets;
    for (const std::string& l : lines_of(out)) {
        std::smatch m;
        EXPECT_TRUE(std::regex_match(l, m, line)) << l;
        if (m.size() == 3) sheets.push_back(m[2]);
    }
    return sheets;
}

std::map<std::string, std::string> sheets_here() {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& e : fs::directory_iterator(".")) {
        if (!e.is_regular_file()) continue;
        const std::string name = e.path().filename().string();
        if (name.ends_with(".def") || name.ends_with("name.txt") || name.ends_with(".rec") || name == "start.txt")
            continue;
        files[name] = read_file(e.path());
    }
    return files;
}

TEST_F(RandomCrowdScenario, FiveRandomCharactersAQuietLineEachAndNoneOverwrittenByTheNextRun) {
    const std::vector<std::string> args = {"--random", "--seed", "11", "--count", "5", "--quiet"};
    ProcessRun first = run_executable({}, true, args);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.err, "");
    const std::vector<std::string> named = sheets_named(first.out);
    ASSERT_EQ(named.size(), 5u);
    const auto made = sheets_here();
    EXPECT_EQ(made.size(), 5u);
    for (const std::string& sheet : named) EXPECT_EQ(made.count(sheet), 1u) << sheet;

    // The same seed again, beside sheets of the same names: five fresh files, the old ones as they were.
    ProcessRun second = run_executable({}, true, args);
    ASSERT_EQ(second.status, 0) << second.err;
    const std::vector<std::string> renamed = sheets_named(second.out);
    ASSERT_EQ(renamed.size(), 5u);
    const auto after = sheets_here();
    EXPECT_EQ(after.size(), 10u);
    for (const auto& [name, text] : made) EXPECT_EQ(after.at(name), text) << name;
    for (const std::string& sheet : renamed) EXPECT_EQ(made.count(sheet), 0u) << sheet;
}

TEST_F(RandomCrowdScenario, AReplayedStartFixesEveryCharacterOfTheCrowd) {
    // The title, Orrenvast as it comes, then supporting cast, Weren, Combat Spec for each of ten, an answer taken
    // back on the way.
    write_file("start.txt", "\n2\n0\n0\n1\n<\n2\n6\n1\n");
    ProcessRun run = run_executable({}, true, {"--random", "--seed", "4", "--count", "10", "--quiet", "--replay",
                                               "start.txt"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = lines_of(run.out);
    ASSERT_EQ(lines.size(), 10u) << run.out;
    for (const std::string& l : lines) EXPECT_NE(l.find(": supporting cast, Weren Combat Spec"), std::string::npos) << l;
    EXPECT_EQ(sheets_here().size(), 10u);
}

TEST_F(RandomCrowdScenario, TheSameSeedGivesTheSameSheetsAndItsRecordingReplaysThemWithoutTheChooser) {
    for (const char* dir : {"first", "again", "replayed"}) fs::create_directory(dir);
    const std::vector<std::string> args = {"--random", "--seed", "2027", "--count", "3", "--quiet"};
    fs::current_path("first");
    std::vector<std::string> recording_args = args;
    recording_args.insert(recording_args.end(), {"--record", "crowd.rec"});
    ASSERT_EQ(run_executable({}, true, recording_args).status, 0);
    const auto made = sheets_here();
    ASSERT_EQ(made.size(), 3u);
    const std::vector<std::string> recorded = read_lines("crowd.rec");

    fs::current_path("../again");
    ASSERT_EQ(run_executable({}, true, args).status, 0);
    EXPECT_EQ(sheets_here(), made);

    // Typed in with the seed: the same three sheets, and the closing message of each.
    fs::current_path("../replayed");
    ProcessRun typed = run_executable(recorded, true, {"--seed", "2027"});
    ASSERT_EQ(typed.status, 0) << typed.err;
    EXPECT_EQ(sheets_here(), made);
    for (const auto& [name, text] : made) EXPECT_NE(typed.out.find(" now resides in file " + name), std::string::npos);
}

TEST_F(RandomCrowdScenario, ARandomCrowdsRecordsWriteItsSheetsAgain) {
    fs::create_directory("crowd");
    fs::current_path("crowd");
    ASSERT_EQ(run_executable({}, true, {"--random", "--seed", "5", "--count", "3", "--quiet", "--json", "../c.jsonl"})
                  .status,
              0);
    const auto made = sheets_here();
    ASSERT_EQ(made.size(), 3u);
    fs::current_path("..");
    fs::create_directory("again");
    fs::current_path("again");
    ASSERT_EQ(run_executable({}, true, {"--sheets-from", "../c.jsonl"}).status, 0);
    EXPECT_EQ(sheets_here(), made);
}

TEST_F(RandomCrowdScenario, QuietTypedAnswersStillSayOneLine) {
    const Answers hero = read_lines(fs::path(KORVESSAN_TEST_DATA) / "typical_hero.txt");
    ProcessRun quiet = run_executable(hero, true, {"--seed", "1", "--quiet"});
    ASSERT_EQ(quiet.status, 0) << quiet.err;
    const std::vector<std::string> named = sheets_named(quiet.out);
    ASSERT_EQ(named.size(), 1u);
    EXPECT_TRUE(fs::exists(named[0]));
}

TEST_F(RandomCrowdScenario, PlainScreensAreLinesWithTheAnswerOnThePromptsLine) {
    const Answers hero = read_lines(fs::path(KORVESSAN_TEST_DATA) / "typical_hero.txt");
    fs::create_directory("drawn");
    fs::current_path("drawn");
    ASSERT_EQ(run_executable(hero, true, {"--seed", "1"}).status, 0);
    const auto drawn = sheets_here();
    fs::current_path("..");
    ProcessRun plain = run_executable(hero, true, {"--seed", "1", "--plain"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(sheets_here(), drawn);  // the same character, however it is shown
    EXPECT_EQ(plain.out.find('\x1b'), std::string::npos);
    const std::vector<std::string> lines = lines_of(plain.out);
    // The title screen's rows in order, then the campaign menu ending in its prompt, the piped answer after it
    // as a terminal would echo it.
    auto at = std::find(lines.begin(), lines.end(), "                         KORVESSAN CHARACTER GENERATOR");
    ASSERT_NE(at, lines.end());
    at = std::find(at, lines.end(), "1.  Nyxhollow campaign");
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(*(at + 1), "2.  Orrenvast campaign");
    EXPECT_EQ(*(at + 4), "Your choice: " + hero[1]);

    // Answers the program gives itself are written on the prompt's line.
    fs::create_directory("chosen");
    fs::current_path("chosen");
    ProcessRun chosen = run_executable({}, true, {"--random", "--seed", "8", "--plain"});
    ASSERT_EQ(chosen.status, 0) << chosen.err;
    EXPECT_EQ(chosen.out.find('\x1b'), std::string::npos);
    EXPECT_TRUE(std::regex_search(chosen.out, std::regex("\nYour choice: [123]\n"))) << chosen.out.substr(0, 2000);
    EXPECT_NE(chosen.out.find("\nDo another? (Y/N) n\n"), std::string::npos);

    // Input that ends at a prompt: the output's last line is ended before the message on standard error.
    ProcessRun ended = run_executable({""}, true, {"--plain"});
    EXPECT_EQ(ended.status, 1);
    EXPECT_TRUE(ended.out.ends_with("\nYour choice: \n")) << ended.out;
    EXPECT_EQ(ended.err, "korvessan: input ended during the campaign setup (nothing more saved).\n");
}

// Where no file can be written (/proc refuses every new file, to root too), the chooser does not retry the sheet
// for ever: the run ends with status 1 and says why on standard error, and --quiet writes nothing else.
TEST_F(RandomCrowdScenario, ARunThatCannotWriteItsSheetGivesUpInsteadOfRunningAway) {
    const fs::path out = fs::absolute("out.txt"), err = fs::absolute("err.txt");
    const std::string command = std::string("cd /proc && timeout 20 '") + KORVESSAN_EXE +
                                "' --random --seed 1 --quiet > '" + out.string() + "' 2> '" + err.string() + "'";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 1);
    EXPECT_EQ(read_file(out), "");
    EXPECT_EQ(read_file(err),
              "korvessan: no random answer brought the character to its end; giving up.\n"
              "korvessan: input ended before the character was finished (nothing more saved).\n");
}

// Across seeds every kind of character comes up: each species and profession the campaign offers, robots,
// mutants, FX users and psionics.
TEST_F(RandomCrowdScenario, EveryKindOfCharacterComesUpAcrossSeeds) {
    struct Case {
        const char* campaign;
        std::deque<std::string> start;
        std::set<Species> species;
        std::set<std::string> professions;
        bool robots, mutants, fx, psionics;
    };
    using enum Species;
    // Orrenvast and Nyxhollow use no "Guide to FX", so they have no Adepts; Nyxhollow has no mutants and no robots.
    // The individual campaign gets FX at the first level (15, 1) and the Guide (16): Adepts, and the Wyrmhold
    // races and classes.
    const Case cases[] = {
        {"individual",
         {"", "3", "15", "1", "16", "0", "0"},
         {Human, Fraal, Mechalus, Sesheyan, Tsa, Weren, Rakon, Bhruu, Deepfallen, Riglia, Xereen, Edanweir, Robot,
          HalfElf, Elf, Dwarf, Gnome, Halfling, HalfOrc},
         {"Combat Spec", "Diplomat", "Free Agent", "Tech Op", "Mind Walker", "Adept", "-", "Fighter", "Paladin",
          "Ranger", "Cleric", "Druid", "Wizard", "Thief", "Bard"},
         true, true, true, true},
        {"Orrenvast",
         {"", "2", "0", "0"},
         {Human, Fraal, Mechalus, Sesheyan, Tsa, Weren, Rakon, Bhruu, Deepfallen, Riglia, Xereen, Edanweir, Robot},
         {"Combat Spec", "Diplomat", "Free Agent", "Tech Op", "Mind Walker", "-"},
         true, true, true, true},
        {"Nyxhollow",
         {"", "1", "0", "0"},
         {Human, Grey, Kinori, Mothman, Sandman, Sasquatch},
         {"Combat Spec", "Diplomat", "Free Agent", "Tech Op", "Mind Walker"},
         false, false, true, true},
    };
    for (const Case& c : cases) {
        std::set<Species> species;
        std::set<std::string> kinds;
        bool robots = false, mutants = false, fx = false, psionics = false, heroes = false, cast = false;
        for (std::uint32_t seed = 1; seed <= 150; ++seed) {
            const CrowdRun run = run_crowd(seed, 3, c.start);
            ASSERT_EQ(run.status, 0) << c.campaign << " seed " << seed;
            for (const FinishedCharacter& f : run.characters) {
                species.insert(f.species);
                kinds.insert(f.profession);
                robots |= f.robot, mutants |= f.mutant, fx |= f.fx_user, psionics |= f.psionic;
                heroes |= !f.supporting_cast, cast |= f.supporting_cast;
            }
        }
        EXPECT_EQ(species, c.species) << c.campaign;
        EXPECT_EQ(kinds, c.professions) << c.campaign;
        EXPECT_EQ(robots, c.robots) << c.campaign;
        EXPECT_EQ(mutants, c.mutants) << c.campaign;
        EXPECT_EQ(fx, c.fx) << c.campaign;
        EXPECT_EQ(psionics, c.psionics) << c.campaign;
        EXPECT_TRUE(heroes && cast) << c.campaign;
    }
}

}  // namespace
