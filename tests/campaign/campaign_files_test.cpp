/*
 * Checks how campaign settings travel between memory and two files, a text file of names and a
 * 278-byte file of options, down to single lines and bytes. The fixture holds one session; a test
 * writes a file, loads it and looks at the settings, or changes settings, saves and looks at the
 * files. Damaged or unreadable input has to end in a FatalError that leaves the file as it was,
 * while a failed save is reported on the screen and the run goes on. File names are relative, so
 * the tests work in the current directory.
 */
#include "campaign/campaign_files.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <set>

#include <gtest/gtest.h>

#include "campaign/campaign_setup.h"
#include "support/scenario.h"

namespace fs = std::filesystem;

namespace {

// The names in the current directory, temporary files included.
std::set<std::string> files_here() {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(".")) names.insert(entry.path().filename().string());
    return names;
}

std::string bytes_of(std::initializer_list<int> values) {
    std::string bytes;
    for (int v : values) bytes.push_back(static_cast<char>(v));
    return bytes;
}

// The 22 bytes of a species block as a reset leaves it under the start policies.
const std::string reset_block = bytes_of({4, 14, 4, 14, 4, 14, 4, 14, 4, 14, 4, 14, 0, 1, 1, 0, 2, 11, 13, 19, 33, 45});
const std::string reset_name_lines = "\r\nDescription: \r\n\r\n\r\n\r\n";

// The offsets of the definition file that hold booleans.
bool is_flag_offset(std::size_t offset) {
    // Bytes 0 to 7 are campaign options, 8 to 271 are twelve species blocks of 22 bytes, and 272
    // to 277 are the later options. The flag of a block is its byte 15, so slot 1 has it at offset
    // 23 and slot 2 at 45. Byte 276 is the FX level, a number, and so the exception in the last
    // group.
    if (offset >= 4 && offset <= 7) return true;
    if (offset >= 8 && offset < 272) return (offset - 8) % 22 == 15;
    return offset >= 272 && offset != 276;
}

// A definition file of the given size with a different byte almost everywhere, out-of-range values
// included; booleans hold 0 or 1 and free broad skills stay within 1..47, as any file written by the program.
std::string varied_definition_file(std::size_t size = definition_file_size) {
    std::string bytes;
    for (std::size_t i = 0; i < size; ++i) {
        // Steps of 7 modulo the prime 251 repeat only after 251 bytes, so a field read from a
        // neighbouring offset shows up as a wrong value. Offset 3 gets 21, which the round trip
        // below expects as the psionics policy.
        int value = static_cast<int>(i * 7 % 251);
        if (is_flag_offset(i)) value = static_cast<int>(i % 2);
        // Bytes 16 to 21 of a block are the free broad skills; the first of them, offset 24, gets
        // 1 + 24 = 25. A single value outside 1 to 47 would make the load replace all six, and the
        // round trip would fail.
        if (i >= 8 && i < 272 && (i - 8) % 22 >= 16) value = static_cast<int>(1 + i % 47);
        bytes.push_back(static_cast<char>(value));
    }
    return bytes;
}

// The screen from a row on as one text, rows joined as the console wrapped them.
std::string text_from_row(const ScreenConsole& console, int first) {
    std::string text;
    for (int row = first; row <= screen_rows; ++row) {
        std::string line = console.row(row);
        // Padding to the full width keeps a blank that falls on a wrap, so a message that runs
        // over several rows can be compared as one string.
        line.resize(screen_columns, ' ');
        text += line;
    }
    return text;
}

class CampaignFilesTest : public ScenarioTest {
protected:
    explicit CampaignFilesTest(std::vector<std::string> answers = {}) : test(std::move(answers)) {
        // A save writes all twelve slots, so each starts in its reset state. The tests rely on
        // this where they expect reset_block or reset_name_lines for slots they did not touch.
        for (int slot = 1; slot <= home_made_species_slots; ++slot) reset_home_made_species(campaign(), slot);
    }
    CampaignSettings& campaign() { return test.session.campaign; }
    // Sets the defaults of the kind first and then reads its files over them. The order matters:
    // the kind decides which pair of files is read, and options that a shorter file lacks keep the
    // value they had before the load.
    void load(CampaignKind kind = CampaignKind::Individual) {
        apply_campaign_kind_defaults(campaign(), kind);
        load_campaign_files(test.session);
    }
    void save() { save_campaign_files(test.session); }

    TestSession test;
};

// The expected bytes are put together by hand: 8 options, slot 1 with its own values, ten reset
// slots, slot 12 with one changed minimum and 6 closing options, which makes 8 + 22 + 220 + 22 + 6
// = 278. Changing the first and the last slot shows that the step of 22 bytes holds across the
// whole array.
TEST_F(CampaignFilesTest, DefinitionFileHoldsEveryOptionAtItsOffset) {
    write_file("korv.def", std::string(400, '\x7f'));  // an older, longer file is replaced, not overwritten in part
    CampaignSettings& c = campaign();
    c.progress_level = 6;
    c.mutants_policy = 3;
    c.cybergear_policy = 2;
    c.psionics_policy = 4;
    c.mindwalkers_exist = false;
    c.psionic_talents_exist = true;
    c.list_all_skills = false;
    c.unlimited_high_abilities = true;
    HomeMadeSpecies& first = c.slot(1);
    // Minimum and maximum are stored in pairs, ability by ability, so these two arrays become 4,
    // 11, 5, 12 and so on, not two runs of six.
    first.ability_min = {4, 5, 6, 7, 8, 9};
    first.ability_max = {11, 12, 13, 14, 15, 16};
    first.mutants = 2;
    first.cybergear = 0;
    first.psionics = 2;
    first.can_fly = true;
    first.free_broad_skills = {1, 15, 30, 40, 41, 47};
    c.slot(12).ability_min[5] = 9;
    c.nyxhollow_rules = true;
    c.rules_2a_2b = false;
    c.rule_2c = true;
    c.mindwalking_supplement = false;
    c.fx_level = 3;
    c.guide_to_fx = true;
    save();

    std::string expected = bytes_of({6, 3, 2, 4, 0, 1, 0, 1});
    expected += bytes_of({4, 11, 5, 12, 6, 13, 7, 14, 8, 15, 9, 16, 2, 0, 2, 1, 1, 15, 30, 40, 41, 47});
    for (int slot = 2; slot <= 11; ++slot) expected += reset_block;
    std::string last = reset_block;
    last[10] = 9;  // Personality minimum
    expected += last;
    expected += bytes_of({1, 0, 1, 0, 3, 1});
    EXPECT_EQ(read_file("korv.def"), expected);
    EXPECT_FALSE(fs::exists("korv.def.tmp"));
}

// The file has two campaign lines and then five lines, a name and four of description, for each of
// twelve slots: 2 + 12 * 5 = 62. Blanks at either end of a line must survive.
TEST_F(CampaignFilesTest, NameFileHoldsTheStoredTextsLineByLine) {
    campaign().rules_master = "Mara Quell";
    campaign().slot(3).name = "Vorlak";
    campaign().slot(3).description = {"Description: tall, grey ", "  and patient.", "", "last line"};
    save();

    std::string expected = "Mara Quell\r\n?\r\n";
    for (int slot = 1; slot <= 12; ++slot)
        expected += slot == 3 ? "Vorlak\r\nDescription: tall, grey \r\n  and patient.\r\n\r\nlast line\r\n"
                              : reset_name_lines;
    EXPECT_EQ(read_file("campname.txt"), expected);
    EXPECT_EQ(read_lines("campname.txt").size(), name_file_lines);
}

struct KindFilesCase {
    const char* name;
    CampaignKind kind;
    const char* name_file;
    const char* definition_file;
    const char* setting;
    friend void PrintTo(const KindFilesCase& c, std::ostream* out) { *out << c.name; }
};

class CampaignFilesRoundTrip : public CampaignFilesTest, public ::testing::WithParamInterface<KindFilesCase> {};

// Reading and writing again without a change gives the same files, values out of range included.
TEST_P(CampaignFilesRoundTrip, ReproducesTheFilesOfItsCampaignKindByteForByte) {
    const KindFilesCase& k = GetParam();
    // Uses lines that are easy to lose or alter: a trailing blank after the rules master, empty
    // lines, a line of exactly 80 characters and a line of one blank. Slots 4, 8 and 12 have a
    // description but no name.
    std::string names = "Mara Quell \r\n" + std::string(k.setting) + "\r\n";
    for (int slot = 1; slot <= 12; ++slot) {
        names += slot % 4 == 0 ? "\r\n" : "Race " + std::to_string(slot) + "\r\n";
        names += "Description: line one of " + std::to_string(slot) + "\r\n\r\n" + std::string(80, 'x') + "\r\n \r\n";
    }
    const std::string definition = varied_definition_file();
    write_file(k.name_file, names);
    write_file(k.definition_file, definition);
    load(k.kind);
    EXPECT_EQ(campaign().progress_level, 0);
    EXPECT_EQ(campaign().psionics_policy, 21);  // kept as read, though no policy has that number
    EXPECT_EQ(campaign().slot(2).name, "Race 2");
    // Both files are emptied after the load, so the content compared below can only come from the
    // save.
    write_file(k.name_file, "");
    write_file(k.definition_file, "");
    save();
    EXPECT_EQ(read_file(k.name_file), names);
    EXPECT_EQ(read_file(k.definition_file), definition);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, CampaignFilesRoundTrip,
    ::testing::Values(KindFilesCase{"Nyxhollow", CampaignKind::Nyxhollow, "nh_name.txt", "nh.def", "Nyxhollow"},
                      KindFilesCase{"Orrenvast", CampaignKind::Orrenvast, "ov_name.txt", "ov.def", "Orrenvast"},
                      KindFilesCase{"Individual", CampaignKind::Individual, "campname.txt", "korv.def",
                                    "The Drifting Marches"}),
    [](const auto& info) { return std::string(info.param.name); });

// Without files the defaults of the kind remain: 7 is the progress level of an individual
// campaign, and the rules master stays because those defaults do not touch it. The blank screen
// shows that no hint about deleting a file was left behind.
TEST_F(CampaignFilesTest, MissingFilesChangeNothingAndShowNoHint) {
    campaign().rules_master = "kept";
    load();
    EXPECT_EQ(campaign().rules_master, "kept");
    EXPECT_EQ(campaign().progress_level, 7);
    EXPECT_EQ(test.console.screen(), std::string(screen_rows, '\n'));
}

TEST_F(CampaignFilesTest, NameFileLinesAreCutToTheirWidthsAndMissingLinesAreEmpty) {
    // The lines in order are the rules master and the setting, cut to 30 characters, the name of
    // slot 1, cut to 20, its first description line, cut to 80, two empty lines, "last", and the
    // name of slot 2 without a line end. Lines past the end count as empty and replace what was
    // there, here the "Description: " of the reset slot 2.
    const std::string long_text(100, 'n');
    // Bare line feeds, as an editor may leave them; the file stops in the middle of slot 2.
    write_file("campname.txt", long_text + "\n" + long_text + "\n" + long_text + "\n" + long_text + "\n\n\nlast\nSkree");
    campaign().slot(2).name = "was here";
    load();
    EXPECT_EQ(campaign().rules_master, long_text.substr(0, 30));
    EXPECT_EQ(campaign().setting_name, long_text.substr(0, 30));
    EXPECT_EQ(campaign().slot(1).name, long_text.substr(0, 20));
    EXPECT_EQ(campaign().slot(1).description[0], long_text.substr(0, 80));
    EXPECT_EQ(campaign().slot(1).description[3], "last");
    EXPECT_EQ(campaign().slot(2).name, "Skree");
    EXPECT_EQ(campaign().slot(2).description[0], "");
    EXPECT_EQ(campaign().slot(12).name, "");
}

TEST_F(CampaignFilesTest, PublishedSettingsKeepTheirNameWhateverTheFileSays) {
    write_file("ov_name.txt", "Rhea\r\nSomewhere Else\r\n");
    load(CampaignKind::Orrenvast);
    EXPECT_EQ(campaign().rules_master, "Rhea");
    EXPECT_EQ(campaign().setting_name, "Orrenvast");
}

struct OptionalGroupsCase {
    std::size_t size;
    bool nyxhollow_rules, rules_2a_2b, rule_2c, mindwalking_supplement;
    int fx_level;
    bool guide_to_fx;
};

class OptionalGroups : public CampaignFilesTest, public ::testing::WithParamInterface<OptionalGroupsCase> {};

// Older files stop after the species blocks or after a group; the options they lack keep their defaults,
// except the Nyxhollow rules, which are off.
TEST_P(OptionalGroups, LoadWhatTheFileHolds) {
    const OptionalGroupsCase& g = GetParam();
    std::string definition = varied_definition_file();
    // The bytes from 273 on differ from the defaults of an individual campaign, which are on, on,
    // on, 0 and off, so an option that was read can be told from one that kept its default.
    definition.replace(272, 6, bytes_of({1, 0, 0, 0, 3, 1}));
    write_file("korv.def", definition.substr(0, g.size));
    campaign().nyxhollow_rules = true;
    load();
    EXPECT_EQ(campaign().progress_level, 0);
    EXPECT_EQ(campaign().nyxhollow_rules, g.nyxhollow_rules);
    EXPECT_EQ(campaign().rules_2a_2b, g.rules_2a_2b);
    EXPECT_EQ(campaign().rule_2c, g.rule_2c);
    EXPECT_EQ(campaign().mindwalking_supplement, g.mindwalking_supplement);
    EXPECT_EQ(campaign().fx_level, g.fx_level);
    EXPECT_EQ(campaign().guide_to_fx, g.guide_to_fx);
}

// Rules 2A/2B and rule 2C form one group of two bytes, so a file may end at 273 or 275, while 274
// is among the damaged sizes below. The largest size takes the full 278 bytes, because substr
// stops at the end of the string.
INSTANTIATE_TEST_SUITE_P(Sizes, OptionalGroups,
                         ::testing::Values(OptionalGroupsCase{272, false, true, true, true, 0, false},
                                           OptionalGroupsCase{273, true, true, true, true, 0, false},
                                           OptionalGroupsCase{275, true, false, false, true, 0, false},
                                           OptionalGroupsCase{276, true, false, false, false, 0, false},
                                           OptionalGroupsCase{277, true, false, false, false, 3, false},
                                           OptionalGroupsCase{300, true, false, false, false, 3, true}),
                         [](const auto& info) { return std::to_string(info.param.size) + "Bytes"; });

TEST_F(CampaignFilesTest, FlagsTakeOnlyTheBytesTheyUnderstand) {
    std::string definition = varied_definition_file();
    // These are the four flags set below. The bytes 0 and 1 are the opposite of the values in
    // memory, so taking them shows; if 5 counted as true, mindwalkers_exist would turn on.
    definition.replace(4, 4, bytes_of({5, 0, 7, 1}));
    definition[272] = 2;
    write_file("korv.def", definition);
    campaign().mindwalkers_exist = false;
    campaign().psionic_talents_exist = true;
    campaign().list_all_skills = true;
    campaign().unlimited_high_abilities = false;
    load();
    EXPECT_FALSE(campaign().mindwalkers_exist);  // 5 is no boolean: unchanged
    EXPECT_FALSE(campaign().psionic_talents_exist);
    EXPECT_TRUE(campaign().list_all_skills);  // 7: unchanged
    EXPECT_TRUE(campaign().unlimited_high_abilities);
    EXPECT_FALSE(campaign().nyxhollow_rules);  // only 1 turns them on
}

TEST_F(CampaignFilesTest, FreeSkillsOutsideTheMenuAreReplacedByTheDefaultSix) {
    std::string definition = varied_definition_file();
    definition[0] = 2;  // Middle Ages: the replacement keeps Vehicle_Operation all the same
    auto set_skills = [&definition](int slot, std::initializer_list<int> skills) {
        definition.replace(static_cast<std::size_t>(8 + 22 * (slot - 1) + 16), 6, bytes_of(skills));
    };
    // 48 and 0 lie just outside the range, and one such value costs the slot all six skills, not
    // just the bad one. Slot 2 holds both ends of the range, 47 and 1, and keeps its list in the
    // given order.
    set_skills(1, {2, 11, 13, 19, 33, 48});
    set_skills(2, {15, 30, 40, 41, 47, 1});
    set_skills(3, {0, 30, 40, 41, 47, 1});
    write_file("korv.def", definition);
    load();
    const std::array<std::uint8_t, 6> fallback = {2, 11, 13, 19, 33, 45};
    EXPECT_EQ(campaign().slot(1).free_broad_skills, fallback);
    EXPECT_EQ(campaign().slot(2).free_broad_skills, (std::array<std::uint8_t, 6>{15, 30, 40, 41, 47, 1}));
    EXPECT_EQ(campaign().slot(3).free_broad_skills, fallback);
}

class DamagedDefinitionFile : public CampaignFilesTest, public ::testing::WithParamInterface<std::size_t> {};

// A file that breaks off stops the program with a message naming it; the hint stays above the message and
// the file is left for the user to delete or repair.
TEST_P(DamagedDefinitionFile, StopsTheProgramAndLeavesTheFile) {
    const std::string damaged = varied_definition_file(GetParam());
    write_file("nh.def", damaged);
    try {
        load(CampaignKind::Nyxhollow);
        FAIL() << "a damaged file was loaded";
    } catch (const FatalError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("nh.def"), std::string::npos) << message;
        EXPECT_NE(message.find("Delete or repair"), std::string::npos) << message;
        EXPECT_EQ(test.console.row(1), "Crash here -- delete NH.DEF from your directory.");
        EXPECT_EQ(text_from_row(test.console, 2).substr(0, message.size()), message);
    }
    EXPECT_EQ(read_file("nh.def"), damaged);
}

// An empty file counts as damaged, unlike an absent one. 100 bytes break off inside slot 5, 271
// are one short of the end of slot 12, and 274 cut the two-byte rules group in half.
INSTANTIATE_TEST_SUITE_P(Sizes, DamagedDefinitionFile, ::testing::Values(0, 100, 271, 274),
                         [](const auto& info) { return std::to_string(info.param) + "Bytes"; });

TEST_F(CampaignFilesTest, AFileThatCannotBeReadStopsTheProgramNamingIt) {
    struct Case {
        const char* file;
        const char* hint;
    };
    for (const Case& k : {Case{"campname.txt", "Crash here -- delete CAMPNAME.TXT from your directory."},
                          Case{"korv.def", "Crash here -- delete KORV.DEF from your directory."}}) {
        TempDirectory dir;
        TestSession t;
        fs::create_directory(k.file);  // opens, but every read fails
        try {
            load_campaign_files(t.session);
            // ADD_FAILURE records the failure and goes on, where FAIL would leave the function and
            // skip the second case.
            ADD_FAILURE() << k.file << " was read";
        } catch (const FatalError& error) {
            EXPECT_EQ(std::string(error.what()), std::string(k.file) + " cannot be read: Is a directory. Delete or repair " +
                                                     k.file + ", then start the program again.");
            EXPECT_EQ(t.console.row(1), k.hint);
        }
    }
}

// A file that is there but may not be read is not taken for a missing one, which the save would replace.
TEST_F(CampaignFilesTest, AFileThatMayNotBeOpenedStopsTheProgram) {
    write_file("korv.def", varied_definition_file());
    fs::permissions("korv.def", fs::perms::none);
    // Some users, root among them, can read a file whatever its permission bits say; the test
    // proves nothing for them and is skipped.
    if (std::ifstream("korv.def").is_open()) GTEST_SKIP() << "this user may read any file";
    EXPECT_THROW(load(), FatalError);
    EXPECT_EQ(test.console.row(1), "Crash here -- delete KORV.DEF from your directory.");
    const std::string message =
        "korv.def cannot be read: Permission denied. Delete or repair korv.def, then start the program again.";
    EXPECT_EQ(text_from_row(test.console, 2).substr(0, message.size()), message);
}

class FailedSaveTest : public CampaignFilesTest {
protected:
    // The one empty answer is the Enter that the error message waits for.
    FailedSaveTest() : CampaignFilesTest({""}) {}
    void SetUp() override {
        write_file("campname.txt", "old names\r\n");
        write_file("korv.def", "old definitions");
        campaign().rules_master = "new";
    }
};

// The run goes on with the settings in memory; the user is told which file failed and why.
TEST_F(FailedSaveTest, LeavesTheOldFilesWhenANewOneCannotBeWritten) {
    fs::remove("korv.def");
    fs::create_symlink("missing/korv.def", "korv.def");  // the new definition file has nowhere to go
    save();
    EXPECT_EQ(test.console.screen_at_read(0),
              "Could not write korv.def: No such file or directory.\nPress \"Enter\" to continue...\n" +
                  std::string(screen_rows - 2, '\n'));
    EXPECT_EQ(test.console.answers_left(), 0u);
    // The name file stays old although nothing was wrong with it. Both new files have to be
    // written before the first old one is replaced, or a failure would leave the two files from
    // different saves.
    EXPECT_EQ(read_file("campname.txt"), "old names\r\n");
    EXPECT_TRUE(fs::is_symlink("korv.def"));
    EXPECT_EQ(files_here(), (std::set<std::string>{"campname.txt", "korv.def"}));  // no temporary left over
    EXPECT_EQ(campaign().rules_master, "new");
}

TEST_F(FailedSaveTest, ReportsADirectoryThatMayNotBeWritten) {
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    if (std::ofstream("probe").is_open()) GTEST_SKIP() << "this user may write in any directory";
    save();
    EXPECT_EQ(test.console.row(1), "Could not write campname.txt: Permission denied.");
    EXPECT_EQ(read_file("campname.txt"), "old names\r\n");
    EXPECT_EQ(read_file("korv.def"), "old definitions");
}

TEST_F(FailedSaveTest, ReportsAFileThatCannotBeReplaced) {
    fs::remove("korv.def");
    // A file cannot be renamed over a directory, and the entry inside keeps the directory from
    // being removed as an empty one. Unlike in the two tests above, new files can be created here,
    // so it is the replacing that fails, and the temporary file must be gone afterwards.
    fs::create_directories("korv.def/in the way");
    save();
    EXPECT_EQ(test.console.row(1), "Could not write korv.def: Is a directory.");
    EXPECT_EQ(test.console.answers_left(), 0u);
    EXPECT_FALSE(fs::exists("korv.def.tmp"));
    EXPECT_TRUE(fs::is_directory("korv.def"));
}

}  // namespace

namespace {

using SafeSaveTest = FailedSaveTest;

// A user's own files named like a temporary file are nobody's business but the user's.
TEST_F(SafeSaveTest, FilesNamedLikeTemporariesAreLeftAlone) {
    // The fixture is FailedSaveTest under another name, so the old files are there too. Both plain
    // temporary names are taken, one by a file and one by a directory; the save has to manage
    // without them and leave nothing else behind.
    write_file("korv.def.tmp", "mine");
    fs::create_directory("campname.txt.tmp");
    save();
    EXPECT_EQ(read_file("korv.def.tmp"), "mine");
    EXPECT_TRUE(fs::is_directory("campname.txt.tmp"));
    EXPECT_EQ(read_lines("campname.txt").size(), 62u);
    EXPECT_EQ(files_here(), (std::set<std::string>{"campname.txt", "campname.txt.tmp", "korv.def", "korv.def.tmp"}));
}

// A campaign shared through a link stays shared: the link's target gets the new content.
TEST_F(SafeSaveTest, ALinkIsSavedThroughAndKeptALink) {
    fs::create_directory("shared");
    fs::rename("korv.def", "shared/korv.def");
    fs::create_symlink("shared/korv.def", "korv.def");
    save();
    // Renaming a new file over korv.def would replace the link and leave the shared file old, so
    // the link and the size of its target are both checked.
    EXPECT_TRUE(fs::is_symlink("korv.def"));
    EXPECT_EQ(fs::file_size("shared/korv.def"), 278u);
    EXPECT_EQ(std::distance(fs::directory_iterator("shared"), fs::directory_iterator()), 1);
}

TEST_F(SafeSaveTest, TheSavedFileKeepsItsPermissionBits) {
    // The two files get different rights, so one fixed mode for both would not pass. The size at
    // the end shows that the file was really rewritten and did not keep its bits by being left
    // alone.
    fs::permissions("korv.def", fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
    fs::permissions("campname.txt", fs::perms(0640), fs::perm_options::replace);
    save();
    EXPECT_EQ(fs::status("korv.def").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status("campname.txt").permissions(), fs::perms(0640));
    EXPECT_EQ(fs::file_size("korv.def"), 278u);
}

}  // namespace
