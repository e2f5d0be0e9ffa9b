// Taking answers back with "<": the run stands again where it stood, rolls and recording included, and a "<"
// with nothing to take back says why and changes nothing.
#include <filesystem>

#include <gtest/gtest.h>

#include "scenarios/answers.h"
#include "support/scenario.h"
#include "support/screen_text.h"

namespace fs = std::filesystem;

namespace {

using TakeBackScenario = ScenarioTest;

// A hero whose abilities are rolled: the seed decides them.
Answers rolled_hero(const Answers& after_the_roll = {}) {
    using namespace answers;
    return join({title, individual_campaign, human_soldier_hero, {"3", "y"}, after_the_roll, hero_rest,
                 accept_proposed_file, no_more});
}

// Taken back after the roll, the answers since the character's start are made again with the same draws; the
// recording keeps only what was kept, so it replays to the same sheet.
TEST_F(TakeBackScenario, TheProgramMadeAgainRollsTheSameAndRecordsWhatWasKept) {
    ProcessRun plain = run_executable(rolled_hero(), true, {"--seed", "7"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    const std::string sheet = read_file("AshVarg.txt");
    fs::remove("AshVarg.txt");

    // A wrong answer to the mutation question taken back, then two refused answers to it taken back in a row.
    const Answers with_wrong = rolled_hero({"y", "<", "5", "x", "<", "<"});
    ProcessRun corrected = run_executable(with_wrong, true, {"--seed", "7", "--record", "kept.rec"});
    ASSERT_EQ(corrected.status, 0) << corrected.err;
    const Answers kept = rolled_hero();
    EXPECT_EQ(read_file("AshVarg.txt"), sheet);
    EXPECT_EQ(read_lines("kept.rec"), kept);

    // A replayed file may hold "<" too.
    fs::remove("AshVarg.txt");
    std::string replay;
    for (const std::string& line : with_wrong) replay += line + "\n";
    write_file("with_wrong.rec", replay);
    ProcessRun replayed = run_executable({}, true, {"--seed", "7", "--replay", "with_wrong.rec"});
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    EXPECT_EQ(read_file("AshVarg.txt"), sheet);
}

TEST_F(TakeBackScenario, NothingToTakeBackSaysWhyAndChangesNothing) {
    using namespace answers;
    const Answers hero = join({human_soldier_hero, soldier_assigns_60_points, hero_rest, accept_proposed_file});
    ScenarioRun plain = run_scenario(join({title, individual_campaign, hero, no_more}));
    ASSERT_EQ(plain.status, 0);
    const std::string sheet = read_file("AshVarg.txt");
    fs::remove("AshVarg.txt");

    struct Case {
        const char* where;
        Answers answers;
        std::string message;
    };
    const Case cases[] = {
        {"at the title screen", join({{"<"}, title, individual_campaign, hero, no_more}), "Nothing to take back yet."},
        {"at the character's first question", join({title, individual_campaign, {"<"}, hero, no_more}),
         "Nothing to take back: this is the character's first question."},
        {"at Do another?", join({title, individual_campaign, hero, {"<"}, no_more}),
         "Nothing to take back: the sheet is saved."},
    };
    for (const Case& k : cases) {
        ScenarioRun run = run_scenario(k.answers);
        EXPECT_EQ(run.status, 0) << k.where;
        EXPECT_EQ(read_file("AshVarg.txt"), sheet) << k.where;
        const int refused = run.console().find_read(k.message);
        ASSERT_GE(refused, 0) << k.where;
        // The message stands under the question, which waits for its answer.
        const std::string screen = run.console().screen_at_read(static_cast<std::size_t>(refused));
        EXPECT_TRUE(contains(screen, "<\n" + k.message + "\n")) << k.where << "\n" << screen;
        fs::remove("AshVarg.txt");
    }
}

}  // namespace
