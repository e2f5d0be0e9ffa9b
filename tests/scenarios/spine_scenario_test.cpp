// Whole sessions from the title screen to "Do another? (Y/N) ", through run_program and through the built
// program with its answers piped in.
#include <chrono>
#include <filesystem>

#include <gtest/gtest.h>

#include "scenarios/answers.h"
#include "support/scenario.h"

namespace fs = std::filesystem;

namespace {

// The typical hero of an individual campaign, up to the file name.
std::vector<std::string> typical_hero() {
    using namespace answers;
    return join({title, individual_campaign, human_soldier_hero, soldier_assigns_60_points, hero_rest, accept_proposed_file});
}

std::vector<std::string> then(std::vector<std::string> answers, const std::vector<std::string>& more) {
    answers.insert(answers.end(), more.begin(), more.end());
    return answers;
}

using SpineScenario = ScenarioTest;

TEST_F(SpineScenario, TypicalHeroFromTitleToDoAnother) {
    ScenarioRun run = run_scenario(then(typical_hero(), {"n"}));
    EXPECT_EQ(run.status, 0);
    const ScreenConsole& con = run.console();
    EXPECT_NE(con.screen_at_read(0).find("KORVESSAN CHARACTER GENERATOR"), std::string::npos);
    EXPECT_NE(con.screen_at_read(0).find("Crashes?  Try deleting campname.txt and korv.def"), std::string::npos);
    const std::string farewell = "Ash Varga now resides in file AshVarg.txt.\nHappy adventuring.\n\nDo another? (Y/N)";
    EXPECT_EQ(con.screens().back().substr(0, farewell.size()), farewell);
    EXPECT_TRUE(fs::exists("AshVarg.txt"));
    EXPECT_EQ(run.test->random.times_seeded(), 1);
}

TEST_F(SpineScenario, NoAtTheConfirmationStartsTheCharacterAgain) {
    using namespace answers;
    ScenarioRun run = run_scenario(join({title, individual_campaign, {"2", "1", "1", "10", "n"}, human_soldier_hero,
                                         soldier_assigns_60_points, hero_rest, accept_proposed_file, no_more}));
    EXPECT_EQ(run.status, 0);
    const ScreenConsole& con = run.console();
    const int first = con.find_read("Supporting cast -- Human Combat Spec Soldier");
    ASSERT_GE(first, 0);
    EXPECT_NE(con.screen_at_read(first + 1).find("2.  Supporting Cast"), std::string::npos);  // the role again
    EXPECT_EQ(con.find_read("Supporting cast -- ", first + 1), -1);                          // now a hero
    EXPECT_GE(con.find_read("Human Combat Spec Soldier", first + 1), 0);
}

TEST_F(SpineScenario, CatalogueKeywordsSwitchTheSpeciesMenuUntilASpeciesIsChosen) {
    using namespace answers;
    // Every switch must leave the keywords accepted again, or the second "WH" would be no keyword.
    ScenarioRun run = run_scenario(join({title, individual_campaign, {"1", "WH", "KO", "WH", "KO", "1", "1", "10", "y"},
                                         soldier_assigns_60_points, hero_rest, accept_proposed_file, no_more}));
    EXPECT_EQ(run.status, 0);
    const ScreenConsole& con = run.console();
    const std::string wyrmhold = "Type KO to return to Korvessan races & classes";
    const std::string standard = "Type WH for Wyrmhold races & classes";
    const int first = con.find_read(standard);
    ASSERT_GE(first, 0);
    for (int read = first; read < first + 5; ++read)
        EXPECT_NE(con.screen_at_read(read).find((read - first) % 2 ? wyrmhold : standard), std::string::npos) << read;
    EXPECT_GE(con.find_read("Human Combat Spec Soldier", first + 5), 0);
    EXPECT_FALSE(run.session().character.fantasy_race);
    EXPECT_FALSE(run.session().dialogue.catalogue_keywords_enabled);
}

TEST_F(SpineScenario, DoAnotherRunsTheNextCharacterAndAsksAgainInPlace) {
    using namespace answers;
    ScenarioRun run = run_scenario(
        join({typical_hero(), {"maybe", "y"}, human_soldier_hero, soldier_assigns_60_points, hero_rest, {"y"}, no_more}));
    EXPECT_EQ(run.status, 0);
    const ScreenConsole& con = run.console();
    // "maybe" is no answer: the question is written again below it, the screen not cleared.
    EXPECT_GE(con.find_read("Do another? (Y/N) maybe\nDo another? (Y/N)"), 0);
    // AshVarg.txt exists after the first character, so the second one is asked about overwriting it.
    EXPECT_GE(con.find_read("File named AshVarg.txt already exists.  Overwrite? (Y/N):"), 0);
    EXPECT_EQ(con.answers_left(), 0u);
}

TEST_F(SpineScenario, EndOfInputStopsCleanlyAtAnyQuestion) {
    // Stop after each of the answers in turn, from the title screen to the file name. Each ends with status 1 and one message, and leaves no sheet behind.
    const std::vector<std::string> hero = typical_hero();
    for (std::size_t given = 0; given < hero.size(); ++given) {
        ScenarioRun run = run_scenario({hero.begin(), hero.begin() + given});
        EXPECT_EQ(run.status, 1) << given;
        ASSERT_EQ(run.console().errors().size(), 1u) << given;
        EXPECT_NE(run.console().errors()[0].find("input ended"), std::string::npos);
        EXPECT_FALSE(fs::exists("AshVarg.txt"));
    }
}

TEST_F(SpineScenario, EndOfInputAtDoAnotherIsANo) {
    ScenarioRun run = run_scenario(typical_hero());
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.console().errors().empty());
    EXPECT_TRUE(fs::exists("AshVarg.txt"));
}

// Once a sheet is written, the end of input is a "no" at "Do another?" only: in the next character it ends the
// run early, as in the first, and the sheet already written is kept.
TEST_F(SpineScenario, EndOfInputInTheNextCharacterEndsTheRunEarly) {
    struct Case {
        std::vector<std::string> more;
        int status;
        std::string err;
    };
    const std::string early = "korvessan: input ended before the character was finished (nothing more saved).\n";
    for (const Case& k : {Case{{}, 0, ""}, Case{{"y"}, 1, early}, Case{{"y", "1"}, 1, early},
                          Case{{"y", "1", "1", "1", "10", "y"}, 1, early}}) {
        TempDirectory fresh;
        ProcessRun run = run_executable(then(typical_hero(), k.more));
        EXPECT_EQ(run.status, k.status) << k.more.size() << " more answers";
        EXPECT_EQ(run.err, k.err) << k.more.size() << " more answers";
        EXPECT_TRUE(fs::exists("AshVarg.txt"));
    }
}

TEST_F(SpineScenario, TheBuiltProgramRunsATypicalHeroThroughAPipe) {
    ProcessRun run = run_executable(then(typical_hero(), {"n"}));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\x1b[2J\x1b[H"), std::string::npos);
    EXPECT_NE(run.out.find("\x1b[11;26HKORVESSAN CHARACTER GENERATOR"), std::string::npos);
    EXPECT_NE(run.out.find("Ash Varga now resides in file AshVarg.txt."), std::string::npos);
    EXPECT_TRUE(run.err.empty());
    EXPECT_TRUE(fs::exists("AshVarg.txt"));
}

TEST_F(SpineScenario, TheBuiltProgramTakesDosLineEndsAndAMissingLastLineEnd) {
    std::vector<std::string> answers = typical_hero();
    for (std::string& a : answers) a += '\r';
    answers.push_back("n");
    ProcessRun run = run_executable(answers, false);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::exists("AshVarg.txt"));
}

TEST_F(SpineScenario, TheBuiltProgramEndsAtOnceOnEmptyInput) {
    const auto start = std::chrono::steady_clock::now();
    ProcessRun run = run_executable({}, false);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(run.status, 1);
    EXPECT_LT(elapsed, std::chrono::seconds(1));
    EXPECT_NE(run.err.find("input ended"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(SpineScenario, ASheetThatCannotBeWrittenIsReportedAndTheCharacterKept) {
    // full.txt is a disk that is always full: creating it works, writing the sheet fails.
    fs::create_symlink("/dev/full", "full.txt");
    std::vector<std::string> answers = typical_hero();
    answers.back() = "n";  // not AshVarg.txt ...
    answers = then(answers, {"full", "y",  // ... but full.txt, which exists: overwrite it
                             "",           // Press "Enter" to continue... after the message
                             "y",          // Is AshVarg.txt okay for Ash Varga's sheet?
                             "n"});
    ScenarioRun run = run_scenario(answers);
    EXPECT_EQ(run.status, 0);
    const int message = run.console().find_read("Could not write full.txt: No space left on device.");
    EXPECT_GE(message, 0);
    EXPECT_NE(read_file("AshVarg.txt").find("KORVESSAN"), std::string::npos);
}

}  // namespace

// The count of stages entered is what a long run of random answers reads to tell which stages it reached.
TEST_F(SpineScenario, TheRunFlowCountsEveryStageItEnters) {
    using namespace answers;
    ScenarioRun run = run_scenario(join({title, individual_campaign, {"2", "1", "1", "10", "n"}, human_soldier_hero,
                                         soldier_assigns_60_points, hero_rest, accept_proposed_file, no_more}));
    ASSERT_EQ(run.status, 0);
    const RunState& state = run.session().run;
    EXPECT_EQ(state.stage, Stage::Closing);
    for (std::size_t i = 0; i < stage_count; ++i) {
        const Stage stage = static_cast<Stage>(i);
        // Refused once at the confirmation: the foundation twice. A human builds no robot.
        const std::uint32_t expected = stage == Stage::Robot ? 0
                                       : stage <= Stage::Campaign_setup || stage > Stage::Confirmation ? 1
                                                                                                       : 2;
        EXPECT_EQ(state.stages_entered[i], expected) << "stage " << i;
    }
}

// The typical hero's answers as a file: the terminal test and the benchmark type them. A stage that asks
// more questions needs its answers added there.
TEST_F(SpineScenario, TheTypicalHeroFileMakesAHero) {
    ScenarioRun run = run_scenario(read_lines(fs::path(KORVESSAN_TEST_DATA) / "typical_hero.txt"));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.console().answers_left(), 0u);
    EXPECT_TRUE(run.console().errors().empty());
    EXPECT_FALSE(read_file("AshVarg.txt").empty());
}

namespace {

// An old sheet is replaced only by a whole new one: through a link the link stays, the permission bits stay, and
// no temporary file is left beside it.
TEST_F(SpineScenario, AnOldSheetIsReplacedWholeKeepingItsLinkAndPermissions) {
    fs::create_directory("sheets");
    write_file("sheets/AshVarg.txt", "an old sheet");
    fs::permissions("sheets/AshVarg.txt", fs::perms(0600), fs::perm_options::replace);
    fs::create_symlink("sheets/AshVarg.txt", "AshVarg.txt");
    std::vector<std::string> answers = typical_hero();
    answers.back() = "y";  // File named AshVarg.txt already exists.  Overwrite? (Y/N):
    ScenarioRun run = run_scenario(then(answers, {"n"}));
    ASSERT_EQ(run.status, 0);
    EXPECT_TRUE(fs::is_symlink("AshVarg.txt"));
    EXPECT_EQ(read_lines("sheets/AshVarg.txt").front(), "                KORVESSAN");
    EXPECT_EQ(fs::status("sheets/AshVarg.txt").permissions(), fs::perms(0600));
    EXPECT_EQ(std::distance(fs::directory_iterator("sheets"), fs::directory_iterator()), 1);
}

}  // namespace
