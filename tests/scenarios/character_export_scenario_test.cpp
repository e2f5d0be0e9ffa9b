// The character as data through the built program: --json appends each finished character's record, the readable
// view holds the numbers the sheet prints, the record's seed and answers make the sheet again, and --sheets-from
// writes sheets from records, refusing bad ones by line and field.
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "scenarios/answers.h"
#include "support/scenario.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using CharacterExportScenario = ScenarioTest;

// The soldier with a laser pistol, rifle and SMG, the situation bonus on Pistol.
Answers armed_soldier() {
    using namespace answers;
    const Answers skills = {"y", "10", "", "y", "", "0", "y"};
    const Answers weapons = {"4", "7", "11", "0"};
    return join({title, individual_campaign, human_soldier_hero, soldier_assigns_60_points,
                 hero_answers({.skills = skills, .weapons = weapons}), accept_proposed_file, answers::no_more});
}

std::string find_line(const std::vector<std::string>& sheet, std::string_view start) {
    for (const std::string& line : sheet)
        if (line.starts_with(start)) return line;
    return {};
}

// The whole numbers of a line, in order.
std::vector<int> numbers_in(const std::string& line) {
    std::vector<int> numbers;
    for (std::size_t i = 0; i < line.size();) {
        if (std::isdigit(static_cast<unsigned char>(line[i]))) {
            std::size_t end = i;
            while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end]))) ++end;
            numbers.push_back(std::stoi(line.substr(i, end - i)));
            i = end;
        } else {
            ++i;
        }
    }
    return numbers;
}

// The one record the armed soldier's run writes, as its line.
std::string armed_soldier_record() {
    const ProcessRun run = run_executable(armed_soldier(), true, {"--json", "chars.jsonl"});
    EXPECT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = read_lines("chars.jsonl");
    EXPECT_EQ(lines.size(), 1u);
    return lines.empty() ? std::string() : lines[0];
}

TEST_F(CharacterExportScenario, TheReadableViewHoldsTheNumbersOfTheSheet) {
    const json record = json::parse(armed_soldier_record());
    const std::vector<std::string> sheet = read_lines("AshVarg.txt");
    EXPECT_EQ(record["format"], "korvessan-character");
    EXPECT_EQ(record["version"], 1);
    EXPECT_EQ(record["program"], "korvessan 1.0");
    EXPECT_EQ(record["sheet_file"], "AshVarg.txt");
    EXPECT_EQ(record["answers"].size(), armed_soldier().size() - 1) << "all but the last answer, to \"Do another?\"";
    const json& c = record["character"];
    EXPECT_EQ(c["name"], "Ash Varga");

    // "Strength       11      5         +1 step    Damage Adjustment +1"
    const std::string strength = find_line(sheet, "Strength ");
    ASSERT_EQ(numbers_in(strength).size(), 4u) << strength;
    EXPECT_EQ(c["abilities"]["Strength"]["score"], numbers_in(strength)[0]);
    EXPECT_EQ(c["abilities"]["Strength"]["untrained"], numbers_in(strength)[1]);
    EXPECT_EQ(c["abilities"]["Strength"]["resistance_modifier"], numbers_in(strength)[2]);
    EXPECT_NE(strength.find("+1 step"), std::string::npos) << strength;

    // "    Pistol                     Rank  1   13/ 6/ 3"
    json pistol;
    for (const json& skill : c["skills"])
        if (skill["name"] == "Pistol") pistol = skill;
    ASSERT_TRUE(pistol.is_object());
    const std::vector<int> pistol_line = numbers_in(find_line(sheet, "    Pistol "));
    ASSERT_EQ(pistol_line.size(), 4u);
    EXPECT_EQ(pistol["rank"], pistol_line[0]);
    EXPECT_EQ(pistol["scores"], json::array({pistol_line[1], pistol_line[2], pistol_line[3]}));
    EXPECT_FALSE(pistol.contains("broad")) << "a specialty";
    EXPECT_EQ(c["skills"][0].value("broad", false), true) << "the sheet's skills begin with a broad one";

    // "    Pistol_laser        13/ 6/ 3   En/O  d4+1w/d6+1w/d4m"
    ASSERT_EQ(c["weapons"].size(), 3u);
    const json& first = c["weapons"][0];
    const std::string weapon_line = find_line(sheet, "    " + first["name"].get<std::string>());
    EXPECT_EQ(first["name"], "Pistol_laser");
    EXPECT_TRUE(weapon_line.ends_with("   " + first["damage"].get<std::string>())) << weapon_line;
    EXPECT_EQ(first["scores"][0], numbers_in(weapon_line)[0]);

    // "ACTION CHECK SCORES:    Marginal 16+  Ordinary 15  Good 7  Amazing 3"
    const std::vector<int> check = numbers_in(find_line(sheet, "ACTION CHECK SCORES:"));
    ASSERT_EQ(check.size(), 4u);
    const json& action_check = c["derived"]["action_check"];
    EXPECT_EQ(std::vector<int>({action_check["marginal"], action_check["ordinary"], action_check["good"],
                                action_check["amazing"]}),
              check);
}

// A name in an 8-bit character set keeps its bytes in the record (as hex digits) and on the sheet made again; the
// readable view, which is UTF-8 for other tools, shows the replacement character.
TEST_F(CharacterExportScenario, An8BitNameKeepsItsBytesFromRunToRebuiltSheet) {
    using namespace answers;
    const Answers skills = {"y", "10", "", "y", "", "0", "y"};
    const ProcessRun run = run_executable(
        join({title, individual_campaign, human_soldier_hero, soldier_assigns_60_points,
              hero_answers({.skills = skills, .identity = {"J\xF6rg", "Mira", "1"}}), accept_proposed_file, no_more}),
        true, {"--json", "chars.jsonl"});
    ASSERT_EQ(run.status, 0) << run.err;
    const json record = json::parse(read_lines("chars.jsonl").at(0));
    EXPECT_EQ(record["sheet_file"], (json{{"hex", "4af672672e747874"}}));
    EXPECT_EQ(record["record"]["character"]["name"], (json{{"hex", "4af67267"}}));
    EXPECT_EQ(record["character"]["name"], "J\xEF\xBF\xBDrg");
    const std::string sheet = read_file("J\xF6rg.txt");
    fs::create_directory("again");
    fs::current_path("again");
    const ProcessRun again = run_executable({}, true, {"--sheets-from", "../chars.jsonl"});
    fs::current_path("..");
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(read_file("again/J\xF6rg.txt"), sheet);
}

// A run without --seed keeps the seed it picked; that seed with the record's answers makes the sheet again. An
// answer taken back with "<" is not among them.
TEST_F(CharacterExportScenario, TheSeedAndAnswersOfARecordMakeTheSameSheetAgain) {
    Answers with_take_back = armed_soldier();
    const auto confirmation = std::find(with_take_back.begin(), with_take_back.end(), "y");  // "This is what you want?"
    with_take_back.insert(confirmation, {"n", "<"});
    ASSERT_EQ(run_executable(with_take_back, true, {"--json", "chars.jsonl"}).status, 0);
    const json record = json::parse(read_lines("chars.jsonl").at(0));
    EXPECT_EQ(record["answers"].size(), armed_soldier().size() - 1);
    const std::string sheet = read_file("AshVarg.txt");
    fs::create_directory("again");
    fs::copy_file("campname.txt", "again/campname.txt");
    fs::copy_file("korv.def", "again/korv.def");
    fs::current_path("again");
    std::vector<std::string> replayed = record["answers"].get<std::vector<std::string>>();
    replayed.push_back("n");
    const ProcessRun again = run_executable(replayed, true, {"--seed", std::to_string(record["seed"].get<long long>())});
    fs::current_path("..");
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(read_file("again/AshVarg.txt"), sheet);
}

TEST_F(CharacterExportScenario, RunsAppendTheirRecordsAndAFileThatCannotBeWrittenIsNamed) {
    armed_soldier_record();
    fs::remove("AshVarg.txt");
    ASSERT_EQ(run_executable(armed_soldier(), true, {"--json", "chars.jsonl"}).status, 0);
    EXPECT_EQ(read_lines("chars.jsonl").size(), 2u) << "the second run appends";

    fs::create_directory("records");
    fs::remove("AshVarg.txt");
    const ProcessRun blocked = run_executable(armed_soldier(), true, {"--json", "records"});
    EXPECT_EQ(blocked.status, 0);
    EXPECT_NE(blocked.err.find("could not add Ash Varga's record to records: Is a directory."), std::string::npos)
        << blocked.err;
    EXPECT_TRUE(fs::exists("AshVarg.txt")) << "the sheet is written all the same";

    // A pipe that no one reads would make the run wait for ever.
    ASSERT_EQ(mkfifo("pipe.jsonl", 0600), 0);
    fs::remove("AshVarg.txt");
    const ProcessRun piped = run_executable(armed_soldier(), true, {"--json", "pipe.jsonl"});
    EXPECT_EQ(piped.status, 0);
    EXPECT_NE(piped.err.find("could not add Ash Varga's record to pipe.jsonl: No such device or address."),
              std::string::npos)
        << piped.err;
}

// One change to a good record, and the message that names its line and field.
struct BadRecord {
    const char* what;
    std::function<std::string(json)> change;
    const char* message;
};

std::string with(json record, const json::json_pointer& where, json value) {
    record[where] = std::move(value);
    return record.dump();
}

TEST_F(CharacterExportScenario, BadRecordsAreRefusedByLineAndFieldAndWriteNothing) {
    const json good = json::parse(armed_soldier_record());
    fs::remove("AshVarg.txt");
    const std::vector<BadRecord> cases = {
        {"not JSON", [](json) { return std::string("{\"format\": \"korvessan-character\", "); },
         "line 1: line is not JSON; no sheet written."},
        {"another format", [](json r) { return with(r, "/format"_json_pointer, "other-program"); },
         "line 1: format is not \"korvessan-character\""},
        {"a newer version", [](json r) { return with(r, "/version"_json_pointer, 2); },
         "line 1: version 2 is newer than this program reads (1)"},
        {"no record", [](json r) { r.erase("record"); return r.dump(); }, "line 1: record is missing"},
        {"a missing field", [](json r) { r["record"]["character"].erase("level"); return r.dump(); },
         "line 1: record.character.level is missing"},
        {"a mistyped field", [](json r) { return with(r, "/record/character/level"_json_pointer, "one"); },
         "line 1: record.character.level is not a whole number"},
        {"a rank of 999", [](json r) { return with(r, "/record/character/skill_rank/0/1"_json_pointer, 999); },
         "line 1: record.character.skill_rank[0][1] 999 is out of its range 0..99"},
        {"a rank that is not a pair", [](json r) { return with(r, "/record/character/skill_rank/0"_json_pointer, 5); },
         "line 1: record.character.skill_rank[0] is not an [index, value] pair"},
        {"a skill ranked twice",
         [](json r) { return with(r, "/record/character/skill_rank"_json_pointer, {{5, 1}, {5, 2}}); },
         "line 1: record.character.skill_rank[1][0] 5 is listed twice"},
        {"a set member out of range", [](json r) { return with(r, "/record/character/career_mark/0"_json_pointer, 460); },
         "line 1: record.character.career_mark[0] 460 is out of its range 0..459"},
        {"a set member listed twice",
         [](json r) { return with(r, "/record/character/career_mark"_json_pointer, {3, 3}); },
         "line 1: record.character.career_mark[1] 3 is listed twice"},
        {"a home-made race without its slot",
         [](json r) {
             r["record"]["campaign"]["home_made_species"] = json::array({{{"name", "Vurr"}}});
             return r.dump();
         },
         "line 1: record.campaign.home_made_species[0].slot is missing"},
        {"an unknown species", [](json r) { return with(r, "/record/character/species"_json_pointer, "Dragon"); },
         "line 1: record.character.species \"Dragon\" is not a known name"},
        {"a list of another length", [](json r) { r["record"]["character"]["abilities"].erase(0); return r.dump(); },
         "line 1: record.character.abilities holds 5 entries instead of 6"},
        {"a sheet name with a path separator",
         [](json r) { return with(r, "/sheet_file"_json_pointer, "../AshVarg.txt"); },
         "line 1: sheet_file holds a path separator"},
        {"a sheet name with a backslash", [](json r) { return with(r, "/sheet_file"_json_pointer, "a\\b.txt"); },
         "line 1: sheet_file holds a path separator"},
        {"deep nesting", [](json) { return std::string(100000, '[') + std::string(100000, ']'); },
         "line 1: line nests deeper than 32 levels"},
    };
    for (const BadRecord& bad : cases) {
        write_file("bad.jsonl", bad.change(good) + "\n");
        const ProcessRun run = run_executable({}, true, {"--sheets-from", "bad.jsonl"});
        EXPECT_EQ(run.status, 1) << bad.what;
        EXPECT_NE(run.err.find(std::string("korvessan: bad.jsonl ") + bad.message), std::string::npos)
            << bad.what << ": " << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << bad.what << ": " << run.err;
        EXPECT_FALSE(fs::exists("AshVarg.txt")) << bad.what;
        EXPECT_FALSE(fs::exists("../AshVarg.txt")) << bad.what;
    }
}

TEST_F(CharacterExportScenario, SheetsFromGoOnPastABadRecordAndNeverReplaceAFile) {
    const json good = json::parse(armed_soldier_record());
    const std::string sheet = read_file("AshVarg.txt");
    fs::remove("AshVarg.txt");
    json other = good;
    other["sheet_file"] = "Other.txt";
    write_file("mixed.jsonl", good.dump() + "\nnot json\n\n" + other.dump() + "\n");
    const ProcessRun run = run_executable({}, true, {"--sheets-from", "mixed.jsonl"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "korvessan: mixed.jsonl line 2: line is not JSON; no sheet written.\n");
    EXPECT_EQ(run.out, "AshVarg.txt written from mixed.jsonl line 1.\nOther.txt written from mixed.jsonl line 4.\n");
    EXPECT_EQ(read_file("AshVarg.txt"), sheet);
    EXPECT_EQ(read_file("Other.txt"), sheet);

    write_file("Other.txt", "my own notes\n");
    const ProcessRun again = run_executable({}, true, {"--sheets-from", "mixed.jsonl"});
    EXPECT_EQ(again.status, 1);
    EXPECT_NE(again.err.find("mixed.jsonl line 4: Other.txt already exists; no sheet written."), std::string::npos)
        << again.err;
    EXPECT_EQ(read_file("Other.txt"), "my own notes\n");

    const ProcessRun missing = run_executable({}, true, {"--sheets-from", "nowhere.jsonl"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "korvessan: cannot read nowhere.jsonl.\n");
}

}  // namespace
