// Campaign setup through the built program: what one run saves, the next run finds; a damaged file stops
// the program without touching it.
#include <filesystem>

#include <gtest/gtest.h>

#include "scenarios/answers.h"
#include "support/scenario.h"

namespace fs = std::filesystem;

namespace {

using CampaignScenario = ScenarioTest;

// Individual campaign: options left, slot 1 named Zorn with the defaults, leave the editor and the races.
const Answers define_zorn = {"3", "0", "1", "Zorn", "0", "0"};
// A supporting-cast Diplomat (Clergy) of the first special race, keeping the starting scores.
const Answers supporting_zorn_diplomat = {"2", "14", "2", "3", "y", "1", "0", "y"};

TEST_F(CampaignScenario, ASpecialRaceDefinedInOneRunIsThereInTheNext) {
    using namespace answers;
    ProcessRun first = run_executable(join({title, define_zorn, human_soldier_hero, soldier_assigns_60_points, starting_points_seen, soldier_skills,
                                            accept_proposed_file, no_more}));
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(fs::file_size("korv.def"), 278u);
    EXPECT_EQ(read_lines("campname.txt").size(), 62u);
    const std::string names = read_file("campname.txt");
    const std::string defs = read_file("korv.def");

    ProcessRun second = run_executable(join({title, individual_campaign, supporting_zorn_diplomat, starting_points_seen,
                                             supporting_diplomat_skills, {"y"}, no_more}));
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_NE(second.out.find("Crash here -- delete CAMPNAME.TXT from your directory."), std::string::npos);
    EXPECT_NE(second.out.find(" 1. Zorn"), std::string::npos);          // the special races screen
    EXPECT_NE(second.out.find("\x1b[3;41H14. Zorn"), std::string::npos);  // the species menu, column 41
    const std::vector<std::string> sheet = read_lines("name.txt");
    ASSERT_GE(sheet.size(), 4u);
    EXPECT_EQ(sheet[3], "name  Zorn  Special  Diplomat  Clergy");
    // Leaving the setup unchanged wrote both files again, byte for byte.
    EXPECT_EQ(read_file("campname.txt"), names);
    EXPECT_EQ(read_file("korv.def"), defs);
}

TEST_F(CampaignScenario, ADamagedDefinitionFileStopsTheProgramAndStaysAsItWas) {
    const std::string damaged(100, '\x07');
    for (std::size_t size : {std::size_t{100}, std::size_t{274}}) {
        write_file("korv.def", damaged.substr(0, 1) + std::string(size - 1, '\x01'));
        const std::string before = read_file("korv.def");
        ProcessRun run = run_executable({"", "3", "0", "0"});
        EXPECT_EQ(run.status, 1) << size;
        EXPECT_NE(run.out.find("Crash here -- delete KORV.DEF from your directory."), std::string::npos);
        EXPECT_NE(run.err.find("korv.def"), std::string::npos) << run.err;
        EXPECT_EQ(read_file("korv.def"), before) << size;
        EXPECT_FALSE(fs::exists("campname.txt"));
    }
}

}  // namespace
