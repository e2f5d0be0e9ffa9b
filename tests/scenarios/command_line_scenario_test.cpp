// The built program's options: help, version, a fixed seed, recording and replaying the answers.
#include <filesystem>

#include <gtest/gtest.h>

#include "scenarios/answers.h"
#include "shell/command_line.h"
#include "support/scenario.h"

namespace fs = std::filesystem;

namespace {

using CommandLineScenario = ScenarioTest;

TEST(CommandLine, ReadsTheOptionsAndComplainsInOneLine) {
    struct Case {
        std::vector<std::string_view> arguments;
        std::string error;  // empty: accepted
    };
    const Case cases[] = {
        {{}, ""},
        {{"--seed", "42"}, ""},
        {{"--seed=42", "--record", "a.txt", "--replay=b.txt"}, ""},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "-1"}, "--seed needs a whole number from 0 to 4294967295, not \"-1\""},
        {{"--seed", "4294967296"}, "--seed needs a whole number from 0 to 4294967295, not \"4294967296\""},
        {{"--record="}, "--record needs a file name"},
        {{"-x"}, "unknown option \"-x\" (try --help)"},
        {{"campaign.txt"}, "unknown option \"campaign.txt\" (try --help)"},
        {{"--random", "--count", "12", "--quiet", "--json=chars.jsonl"}, ""},
        {{"--count", "3"}, "--count needs --random"},
        {{"--random", "--count", "0"}, "--count needs a whole number from 1 to 10000, not \"0\""},
        {{"--random", "--count=10001"}, "--count needs a whole number from 1 to 10000, not \"10001\""},
        {{"--quiet", "--plain"}, "--quiet and --plain exclude each other"},
        {{"--sheets-from", "chars.jsonl"}, ""},
        {{"--sheets-from", "chars.jsonl", "--seed", "3"}, "--sheets-from takes no other option"},
        {{"--json="}, "--json needs a file name"},
        {{"--random=yes"}, "--random takes no value"},
    };
    for (const Case& k : cases) EXPECT_EQ(parse_command_line(k.arguments).error, k.error) << k.error;
    const std::vector<std::string_view> all{"--seed=42", "--record", "a.txt", "--replay=b.txt"};
    const CommandLine line = parse_command_line(all);
    EXPECT_EQ(line.seed, 42u);
    EXPECT_EQ(line.record_file, "a.txt");
    EXPECT_EQ(line.replay_file, "b.txt");
}

TEST_F(CommandLineScenario, HelpVersionAndUnknownOptions) {
    ProcessRun help = run_executable({}, true, {"--help"});
    EXPECT_EQ(help.status, 0);
    // A search backwards from position 0 can match only at the very start, so this tests a prefix
    // and leaves the rest of the help text free.
    EXPECT_EQ(help.out.rfind("Usage: korvessan [--seed N] [--record FILE] [--replay FILE]\n", 0), 0u);
    ProcessRun version = run_executable({}, true, {"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string(program_version) + "\n");
    ProcessRun unknown = run_executable({}, true, {"--colour"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.err, "korvessan: unknown option \"--colour\" (try --help)\n");
    EXPECT_TRUE(unknown.out.empty());
    EXPECT_TRUE(fs::is_empty("."));  // nothing was started: no campaign files
}

// Rolled abilities: the seed decides them, and the recording holds every answer.
Answers rolled_hero() {
    using namespace answers;
    // The replay test drops the last two answers and types "y" and "n" in their place, so the list
    // has to end with exactly those.
    return join({title, individual_campaign, human_soldier_hero, {"3", "y"}, hero_rest, accept_proposed_file, no_more});
}

TEST_F(CommandLineScenario, ARecordingReplayedWithItsSeedMakesTheSameSheet) {
    fs::create_directory("first");
    fs::create_directory("second");
    fs::current_path("first");
    ProcessRun first = run_executable(rolled_hero(), true, {"--seed", "7", "--record", "hero.rec"});
    ASSERT_EQ(first.status, 0) << first.err;
    // The recording holds the answers alone, one to a line, and not the seed; that is why every
    // later run passes --seed 7 again.
    EXPECT_EQ(read_lines("hero.rec"), rolled_hero());
    const std::string sheet = read_file("AshVarg.txt");
    fs::copy_file("hero.rec", "../second/hero.rec");

    fs::current_path("../second");
    const std::vector<std::string> recorded = read_lines("hero.rec");
    // The recording is typed in as ordinary answers here, without --replay.
    ProcessRun again = run_executable(recorded, true, {"--seed", "7"});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(read_file("AshVarg.txt"), sheet);

    // A recording cut before the file name is fed first; the keyboard answers the rest.
    fs::remove("AshVarg.txt");
    const std::vector<std::string> cut(recorded.begin(), recorded.end() - 2);
    std::string cut_text;
    for (const std::string& line : cut) cut_text += line + "\n";
    write_file("cut.rec", cut_text);
    // Replayed and typed answers both go into the new recording: with n answers recorded, n-2 come
    // from the file and 2 from the keyboard, so all.rec must equal the full list.
    ProcessRun replayed = run_executable({"y", "n"}, true, {"--seed", "7", "--replay", "cut.rec", "--record", "all.rec"});
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    EXPECT_EQ(read_file("AshVarg.txt"), sheet);
    EXPECT_EQ(read_lines("all.rec"), recorded);
    fs::current_path("..");
}

// The answers file the README shows for a batch of supporting-cast characters.
TEST_F(CommandLineScenario, TheSupportingCastBatchMakesItsTwoSheets) {
    const std::vector<std::string> batch = read_lines(fs::path(KORVESSAN_TEST_DATA) / "supporting_cast_batch.txt");
    ProcessRun run = run_executable(batch, true, {"--seed", "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* sheet : {"GruntOn.txt", "GruntTw.txt"}) {
        const std::vector<std::string> lines = read_lines(sheet);
        // Index 3 is read below, so a shorter sheet has to end the test here.
        ASSERT_GE(lines.size(), 4u) << sheet;
        EXPECT_EQ(lines[1], "             Supporting Cast") << sheet;
        EXPECT_TRUE(lines[3].ends_with("Human  Male  Combat Spec  Soldier")) << sheet;
    }
}

TEST_F(CommandLineScenario, AMissingRecordingIsReported) {
    ProcessRun run = run_executable({}, true, {"--replay", "nowhere.rec"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "korvessan: cannot read the recording nowhere.rec\n");
}

TEST_F(CommandLineScenario, EndOfInputNamesWhereTheProgramStopped) {
    struct Case {
        Answers answers;
        std::string where;
    };
    // Each case gets further than the one before: no answer at all, then past the title, then into
    // the making of the character.
    const Case cases[] = {
        {{}, "at the title screen"},
        {{"", "3"}, "during the campaign setup"},
        {join({answers::title, answers::individual_campaign, {"1"}}), "before the character was finished"},
    };
    for (const Case& k : cases) {
        ProcessRun run = run_executable(k.answers, true);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "korvessan: input ended " + k.where + " (nothing more saved).\n");
        // 80 columns and the newline; the longest case comes to 79 characters.
        EXPECT_LE(run.err.size(), 81u);  // one line of the terminal
        // The message stands below the dialogue, on a line of its own.
        EXPECT_EQ(run.out.substr(run.out.size() - 8), "\x1b[25;1H\n");
    }
}

}  // namespace
