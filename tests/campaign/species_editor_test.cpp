/*
 * Drives the home-made species editor through scripted answers and checks the screens it draws and
 * the record it leaves in the campaign slot. Answers are queued on a console that keeps one screen
 * per read, counted from 0, so an answer's index in the script is also the index of the screen it
 * was typed on. A usual case resets the slot, names it so that the name prompt is skipped, changes
 * a few fields, runs the editor and compares the result. Leftover answers fail the helper's check
 * and too few end in InputEnded, so a script also pins down how many reads take place.
 */
#include "campaign/species_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "campaign/campaign_settings.h"
#include "support/scenario.h"
#include "support/screen_text.h"

namespace {

// Lies inside the valid range 1 to 12; the numbers just outside it, 0 and 13, have their own test.
constexpr int slot = 3;
const std::string editor_prompt = "Enter your choice, \"0\" when done, \"DROP\" removes race:";
const std::string name_prompt = "Name your new race:";
const std::string free_skill_title = "Choose six basic skills free:";

// A row put together from texts at their columns.
std::string at_columns(std::initializer_list<std::pair<int, std::string_view>> pieces) {
    // Columns count from 1 and must ascend. The resize pads up to the column before the text: "13.
    // Free broad skills:" is 22 characters long, so a next piece at column 30 first gets 7 blanks.
    // An earlier piece that runs too far is cut there instead.
    std::string row;
    for (const auto& [column, text] : pieces) {
        row.resize(static_cast<std::size_t>(column - 1), ' ');
        row += text;
    }
    return row;
}

// A slot's defaults under the campaign's current policies, with a name.
HomeMadeSpecies defaults_named(const CampaignSettings& campaign, std::string name) {
    // Working on a copy keeps the campaign under test untouched, while the copied policies and
    // progress level still decide the defaults.
    CampaignSettings copy = campaign;
    reset_home_made_species(copy, slot);
    // The name has to be set after the reset, because the reset clears it.
    copy.slot(slot).name = std::move(name);
    return copy.slot(slot);
}

// Compares the fields one by one, so a field added to the record must be added here too, or the
// tests that expect an unchanged record will miss a change to it.
bool same_record(const HomeMadeSpecies& a, const HomeMadeSpecies& b) {
    return a.name == b.name && a.description == b.description && a.ability_min == b.ability_min &&
           a.ability_max == b.ability_max && a.mutants == b.mutants && a.cybergear == b.cybergear &&
           a.psionics == b.psionics && a.can_fly == b.can_fly && a.free_broad_skills == b.free_broad_skills;
}

class EditorTest : public ::testing::Test {
protected:
    // Must be declared before the two references below, since members are initialised in
    // declaration order and both bind to parts of this object.
    TestSession test;
    Session& s = test.session;
    ScreenConsole& con = test.console;

    // Gives a reference into the campaign itself, so a test that holds it sees what the editor
    // stores. Take a copy for a before-and-after comparison.
    HomeMadeSpecies& race() { return s.campaign.slot(slot); }
    // A named race with the defaults of the campaign as it stands.
    HomeMadeSpecies& named_race(std::string name = "Zyrr") {
        // The reset reads the policies, so a test that changes them must do so before calling
        // this. The name comes second because the reset would erase it.
        reset_home_made_species(s.campaign, slot);
        race().name = std::move(name);
        return race();
    }
    // The answers must include the one that leaves the editor. It can be called several times in
    // one test, but the recorded screens then keep counting from the earlier visits.
    void edit(const std::vector<std::string>& answers) {
        con.add_answers(answers);
        edit_home_made_species(s, slot);
        EXPECT_EQ(con.answers_left(), 0u) << "the editor left before all answers were used";
    }
    // Enters the skill menu directly, so read 0 is the first pick and no editor screen comes
    // before it.
    void choose_free_skills(const std::vector<std::string>& answers) {
        con.add_answers(answers);
        choose_free_broad_skills(s, slot);
        EXPECT_EQ(con.answers_left(), 0u);
    }
    int reads_showing(std::string_view text) const {
        int n = 0;
        // Adds 1 for a screen that contains the text, however often the text occurs on it, so the
        // result is a number of reads and not of matches.
        for (const std::string& screen : con.screens()) n += screen.find(text) != std::string::npos;
        return n;
    }
};

// --- reset ---------------------------------------------------------------------------------------

struct ResetCase {
    // The first two lines are the inputs; the values after them are what the reset should derive.
    std::uint8_t mutants_policy, cybergear_policy, psionics_policy;
    ProgressLevel progress_level;
    std::uint8_t mutants, cybergear, psionics;
    // The one default free skill that depends on the progress level, stored at index 1.
    std::string_view second_skill;
};

TEST_F(EditorTest, ResetFollowsTheCampaignPolicies) {
    // Policies 1 and 2 lead to the value 0, and 3 and 4 to 1. The last row mixes them, which would
    // expose a field that follows the wrong policy. Progress levels 3 and 4 lie on either side of
    // the change from Animal_Handling to Vehicle_Operation.
    const ResetCase cases[] = {
        {1, 1, 1, 7, 0, 0, 0, "Vehicle_Operation"},
        {2, 2, 2, 4, 0, 0, 0, "Vehicle_Operation"},
        {3, 3, 3, 3, 1, 1, 1, "Animal_Handling"},
        {3, 3, 4, 0, 1, 1, 1, "Animal_Handling"},
        {2, 3, 4, 8, 0, 1, 1, "Vehicle_Operation"},
    };
    for (const ResetCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "policies " << int(c.mutants_policy) << int(c.cybergear_policy)
                                        << int(c.psionics_policy) << ", progress level " << int(c.progress_level));
        s.campaign.mutants_policy = c.mutants_policy;
        s.campaign.cybergear_policy = c.cybergear_policy;
        s.campaign.psionics_policy = c.psionics_policy;
        s.campaign.progress_level = c.progress_level;
        HomeMadeSpecies& r = race();
        // Every field gets a value that differs from its default, so one that the reset skipped
        // would show up below.
        r = HomeMadeSpecies{"Old", {"a", "b", "c", "d"}, {9, 9, 9, 9, 9, 9}, {11, 11, 11, 11, 11, 11}, 2, 2, 2,
                            true, {47, 47, 47, 47, 47, 47}};
        reset_home_made_species(s.campaign, slot);
        EXPECT_EQ(r.name, "");
        // The trailing blank is part of the stored text, although the editor row is compared
        // without it.
        EXPECT_EQ(r.description, (std::array<std::string, 4>{"Description: ", "", "", ""}));
        EXPECT_EQ(r.ability_min, (std::array<std::uint8_t, 6>{4, 4, 4, 4, 4, 4}));
        EXPECT_EQ(r.ability_max, (std::array<std::uint8_t, 6>{14, 14, 14, 14, 14, 14}));
        EXPECT_EQ(r.mutants, c.mutants);
        EXPECT_EQ(r.cybergear, c.cybergear);
        EXPECT_EQ(r.psionics, c.psionics);
        EXPECT_FALSE(r.can_fly);
        // Ordinals are turned into names so that a failure can be read without a skill table. The
        // order counts as well, because it decides where a skill stands on the editor screen.
        std::vector<std::string_view> names;
        for (std::uint8_t o : r.free_broad_skills)
            names.push_back(s.skills.skill_name(s.skills.broad_skill_by_ordinal(o)));
        EXPECT_EQ(names, (std::vector<std::string_view>{"Athletics", c.second_skill, "Stamina", "Knowledge",
                                                          "Awareness", "Interaction"}));
    }
}

// --- the editor screen ---------------------------------------------------------------------------

TEST_F(EditorTest, EmptySlotIsNamedFirstThenShowsTheDefaults) {
    race() = HomeMadeSpecies{};  // leftovers in a free slot are replaced by the defaults
    // A 9 that survived would show up as "9 to 14" in the ability rows.
    race().ability_min.fill(9);
    // Read 0 takes the empty name, read 1 the long one and read 2 the "0" on the editor screen.
    // The long name has 26 characters and loses the last six.
    edit({"", "A_very_long_race_name_here", "0"});

    // A recorded screen has 25 rows with a line break after each, so the prompt on row 1 is
    // followed by 24 empty rows.
    EXPECT_EQ(con.screen_at_read(0), name_prompt + "\n" + std::string(24, '\n'));
    EXPECT_EQ(con.screen_at_read(1), con.screen_at_read(0));  // an empty name asks again on a cleared screen
    // One entry per screen row. The six free skills run down the first column and then down the
    // second: indexes 0 to 2 stand at column 30 and 3 to 5 at column 55, on rows 17 to 19.
    const std::vector<std::string> expected{
        " 1. Name: A_very_long_race_nam",
        " 2. Description:",
        "",
        "",
        "",
        " 3. Strength 4 to 14",
        " 4. Dexterity 4 to 14",
        " 5. Constitution 4 to 14",
        " 6. Intelligence 4 to 14",
        " 7. Willpower 4 to 14",
        " 8. Personality 4 to 14",
        "",
        " 9. No mutants",
        "10. May use cybergear",
        "11. A few are psionic",
        "12. Fly? No",
        at_columns({{1, "13. Free broad skills:"}, {30, "Athletics"}, {55, "Knowledge"}}),
        at_columns({{30, "Vehicle_Operation"}, {55, "Awareness"}}),
        at_columns({{30, "Stamina"}, {55, "Interaction"}}),
        "",
        editor_prompt,
        "", "", "", "",
    };
    for (int row = 1; row <= 25; ++row)
        EXPECT_EQ(row_of(con.screen_at_read(2), row), expected[row - 1]) << "row " << row;
    EXPECT_EQ(con.cursor_row(), 22);  // the "0" was typed on row 21
    EXPECT_EQ(race().name, "A_very_long_race_nam");
    // The keyword belongs to the editor's prompts, so leaving with "0" must switch it off for
    // whatever asks next.
    EXPECT_FALSE(s.dialogue.drop_keyword_enabled);
}

struct RowCase {
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture anything. It runs after
    // the reset, and a policy changed here therefore affects what is shown and not the defaults.
    void (*setup)(CampaignSettings&, HomeMadeSpecies&);
    int row;
    std::string expected;
};

TEST_F(EditorTest, RowsShowPoliciesValuesAndDamagedValuesSafely) {
    using C = CampaignSettings;
    using R = HomeMadeSpecies;
    // Used for the expected texts only; the lambdas build their own string because they cannot
    // capture this one.
    const std::string x80(80, 'x');
    const RowCase cases[] = {
        {"mutants closed by the campaign", [](C& c, R& r) { c.mutants_policy = 1; r.mutants = 2; }, 13, " 9. --"},
        {"cybergear closed", [](C& c, R&) { c.cybergear_policy = 1; }, 14, "10. --"},
        {"psionics closed", [](C& c, R&) { c.psionics_policy = 1; }, 15, "11. --"},
        {"all mutants", [](C&, R& r) { r.mutants = 2; }, 13, " 9. All are mutants"},
        {"may be mutants", [](C&, R& r) { r.mutants = 1; }, 13, " 9. May be mutants"},
        {"no cybergear", [](C&, R& r) { r.cybergear = 0; }, 14, "10. No cybergear"},
        {"mechalus cybergear", [](C&, R& r) { r.cybergear = 2; }, 14, "10. Cybergear like a Mechalus"},
        {"no psionics", [](C&, R& r) { r.psionics = 0; }, 15, "11. No psionics"},
        {"most psionic", [](C&, R& r) { r.psionics = 2; }, 15, "11. Most are psionic"},
        {"flying", [](C&, R& r) { r.can_fly = true; }, 16, "12. Fly? Yes"},
        {"damaged mutants", [](C&, R& r) { r.mutants = 3; }, 13, " 9. ?"},
        {"damaged cybergear", [](C&, R& r) { r.cybergear = 255; }, 14, "10. ?"},
        {"damaged psionics", [](C&, R& r) { r.psionics = 7; }, 15, "11. ?"},
        {"damaged range", [](C&, R& r) { r.ability_min[3] = 0; r.ability_max[3] = 255; }, 9,
         " 6. Intelligence 0 to 255"},
        {"damaged free skills", [](C&, R& r) { r.free_broad_skills = {0, 11, 13, 48, 33, 45}; }, 17,
         at_columns({{1, "13. Free broad skills:"}, {30, "?"}, {55, "?"}})},
        {"damaged last free skill", [](C&, R& r) { r.free_broad_skills[5] = 255; }, 19,
         at_columns({{30, "Stamina"}, {55, "?"}})},
        {"full description line 1", [](C&, R& r) { r.description[0] = std::string(80, 'x'); }, 2,
         " 2. " + x80.substr(0, 76)},
        {"line 1 does not spill", [](C&, R& r) { r.description[0] = std::string(80, 'x'); }, 3, ""},
        {"description line 2", [](C&, R& r) { r.description[1] = "Grey skin."; }, 3, "      Grey skin."},
        {"full description line 4", [](C&, R& r) { r.description[3] = std::string(80, 'x'); }, 5,
         "      " + x80.substr(0, 74)},
        {"line 4 does not spill", [](C&, R& r) { r.description[3] = std::string(80, 'x'); }, 6,
         " 3. Strength 4 to 14"},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new session for each case keeps one case's policies and damage out of the next. The
        // single "0" means the editor is drawn once, at read 0.
        TestSession fresh({"0"});
        reset_home_made_species(fresh.session.campaign, slot);
        HomeMadeSpecies& r = fresh.session.campaign.slot(slot);
        r.name = "Zyrr";
        c.setup(fresh.session.campaign, r);
        edit_home_made_species(fresh.session, slot);
        EXPECT_EQ(row_of(fresh.console.screen_at_read(0), c.row), c.expected);
        // The prompt staying on row 21 shows that overlong or damaged values did not push the
        // layout down.
        EXPECT_EQ(row_of(fresh.console.screen_at_read(0), 21), editor_prompt);
    }
}

TEST_F(EditorTest, UnknownAnswersRedrawTheEditor) {
    HomeMadeSpecies& r = named_race();
    const HomeMadeSpecies before = r;
    // 14 is one past the last menu number, and "drop!" is not the keyword because the whole answer
    // has to match. With the closing "0" that makes six editor screens.
    edit({"x", "14", "-1", "999", "drop!", "0"});
    EXPECT_EQ(reads_showing(editor_prompt), 6);
    EXPECT_TRUE(same_record(r, before));
}

TEST_F(EditorTest, SlotOutsideOneToTwelveIsIgnored) {
    // The queued "0" would let an editor that opened by mistake end normally and leave a recorded
    // screen, which the check below would catch. The edit helper is not used because this answer
    // is meant to stay unread.
    con.add_answers({"0"});
    edit_home_made_species(s, 0);
    edit_home_made_species(s, 13);
    choose_free_broad_skills(s, 13);
    EXPECT_TRUE(con.screens().empty());
    EXPECT_FALSE(s.dialogue.drop_keyword_enabled);
}

TEST_F(EditorTest, EndOfInputLeavesTheEditorWithTheDropKeywordOff) {
    named_race();
    // Choosing 3 opens the Strength entry, which then finds no answer for the minimum. InputEnded
    // passes out through the sub-screen and the editor, and the keyword must be switched off on
    // that way out too.
    con.add_answers({"3"});
    EXPECT_THROW(edit_home_made_species(s, slot), InputEnded);
    EXPECT_FALSE(s.dialogue.drop_keyword_enabled);
}

// --- name, description, flying -------------------------------------------------------------------

TEST_F(EditorTest, NewNameIsCutToTwentyCharacters) {
    named_race();
    edit({"1", "Stonebacks of the far hills", "0"});
    EXPECT_EQ(row_of(con.screen_at_read(1), 1), "Enter New Name:");
    EXPECT_EQ(race().name, "Stonebacks of the fa");
    EXPECT_EQ(row_of(con.screen_at_read(2), 1), " 1. Name: Stonebacks of the fa");
}

TEST_F(EditorTest, EmptyNewNameStartsTheSlotAfresh) {
    HomeMadeSpecies& r = named_race();
    r.ability_min[0] = 9;
    r.can_fly = true;
    // The empty answer at read 1 gives up the old race. Read 2 is then the first-name prompt of an
    // empty slot, not the "Enter New Name:" screen again.
    edit({"1", "", "Newcomers", "0"});
    EXPECT_EQ(row_of(con.screen_at_read(2), 1), name_prompt);
    // Comparing the whole record shows that the minimum of 9 and the flying flag went with the old
    // name.
    EXPECT_TRUE(same_record(r, defaults_named(s.campaign, "Newcomers")));
}

TEST_F(EditorTest, DescriptionEntryEndsAtAnEmptyLine) {
    HomeMadeSpecies& r = named_race();
    r.description = {"Description: Tall.", "old two", "old three", "old four"};
    // Longer than the 80 characters that are stored, which is itself more than the 75 the prompt
    // asks for.
    const std::string long_line(85, 'd');
    edit({"2", "Grey and tall.", long_line, "", "0"});
    EXPECT_EQ(row_of(con.screen_at_read(1), 1), "Describe the Zyrr.");
    EXPECT_EQ(row_of(con.screen_at_read(1), 2), "  Use up to 4 lines of up to 75 characters.");
    EXPECT_EQ(row_of(con.screen_at_read(1), 3), "");
    EXPECT_EQ(con.cursor_row(), 22);
    // The empty answer is stored as line three before the entry ends, so "old three" is erased.
    // Line four is not reached and keeps its old text.
    EXPECT_EQ(r.description, (std::array<std::string, 4>{"Grey and tall.", long_line.substr(0, 80), "", "old four"}));
}

TEST_F(EditorTest, EmptyFirstDescriptionLineErasesLineOneOnly) {
    HomeMadeSpecies& r = named_race();
    r.description = {"Description: Tall.", "two", "three", "four"};
    // The empty answer replaces line one and ends the entry at once, so the "0" is already read by
    // the editor.
    edit({"2", "", "0"});
    EXPECT_EQ(r.description, (std::array<std::string, 4>{"", "two", "three", "four"}));
}

TEST_F(EditorTest, DescriptionTakesAtMostFourLines) {
    HomeMadeSpecies& r = named_race();
    edit({"2", "one", "two", "three", "four", "0"});  // a fifth read would swallow the "0"
    EXPECT_EQ(r.description, (std::array<std::string, 4>{"one", "two", "three", "four"}));
    // Reads 1 to 4 took the four lines, so read 5 is the editor again. Description line four
    // stands on its row 5.
    EXPECT_EQ(row_of(con.screen_at_read(5), 5), "      four");
}

TEST_F(EditorTest, TwelveTogglesFlying) {
    HomeMadeSpecies& r = named_race();
    // Three toggles from the default "No" end at "Yes". The two screens show the first two steps
    // and the field shows the third.
    edit({"12", "12", "12", "0"});
    EXPECT_EQ(row_of(con.screen_at_read(1), 16), "12. Fly? Yes");
    EXPECT_EQ(row_of(con.screen_at_read(2), 16), "12. Fly? No");
    EXPECT_TRUE(r.can_fly);
}

// --- ability ranges ------------------------------------------------------------------------------

struct RangeCase {
    const char* what;
    std::vector<std::string> answers;  ///< from the editor choice back to the editor screen
    // Index into the ability arrays, which is the editor choice minus 3: choice 7, Willpower, is
    // index 4.
    int ability;
    // The range expected afterwards; 4 and 14 are the defaults and stand for a value that was not
    // stored.
    std::uint8_t min, max;
};

TEST_F(EditorTest, AbilityRangeEntryStoresValidAnswersOnly) {
    // A minimum of 4 to 9 and a maximum of 11 to 16 cannot overlap, so an accepted pair is in
    // order. The minimum is stored before the maximum is asked. For {"3", "7", "10", "x"}, 7 is
    // stored, 10 is refused, both are asked again and "x" leaves, which gives 7 to 14.
    const RangeCase cases[] = {
        {"both values", {"3", "6", "12"}, 0, 6, 12},
        {"highest values", {"4", "9", "16"}, 1, 9, 16},
        {"lowest values", {"5", "4", "11"}, 2, 4, 11},
        {"no number for the minimum", {"6", "x"}, 3, 4, 14},
        {"minimum out of range, then none", {"7", "10", "3", "-5", "x"}, 4, 4, 14},
        {"no number for the maximum keeps the minimum", {"8", "7", "x"}, 5, 7, 14},
        {"maximum out of range asks both again", {"3", "7", "10", "x"}, 0, 7, 14},
        {"maximum 17, then a valid pair", {"3", "7", "17", "8", "15"}, 0, 8, 15},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        TestSession fresh(c.answers);
        // Meant for the editor prompt. A range entry that asked once too often would take it and
        // leave the editor without an answer.
        fresh.console.add_answers({"0"});
        reset_home_made_species(fresh.session.campaign, slot);
        HomeMadeSpecies& r = fresh.session.campaign.slot(slot);
        r.name = "Zyrr";
        // Copied once the slot is set up, so the two lines below are the only differences allowed.
        HomeMadeSpecies expected = r;
        expected.ability_min[c.ability] = c.min;
        expected.ability_max[c.ability] = c.max;
        edit_home_made_species(fresh.session, slot);
        EXPECT_EQ(fresh.console.answers_left(), 0u);
        EXPECT_TRUE(same_record(r, expected));
    }
}

TEST_F(EditorTest, AbilityRangeEntryScreens) {
    named_race();
    // Of these answers 3 and 20 are refused, 5 is stored as the minimum and "x" leaves the entry.
    edit({"7", "3", "5", "20", "x", "0"});
    const std::string header = "Willpower for Zyrr characters:";
    // read 1: the minimum; read 2: the same after 3; read 3: the maximum; read 4: both again after 20
    for (int read : {1, 2, 4}) {
        SCOPED_TRACE(read);
        EXPECT_EQ(con.screen_at_read(read), header + "\n  Minimum (4-9):\n" + std::string(23, '\n'));
    }
    EXPECT_EQ(row_of(con.screen_at_read(3), 1), header);
    // The accepted minimum stays on its row while the maximum is asked two rows further down.
    EXPECT_EQ(row_of(con.screen_at_read(3), 2), "  Minimum (4-9): 5");
    EXPECT_EQ(row_of(con.screen_at_read(3), 3), "");
    EXPECT_EQ(row_of(con.screen_at_read(3), 4), "  Maximum (11-16):");
    // The 5 was kept although the later answers gave no maximum, which is still the default 14.
    EXPECT_EQ(row_of(con.screen_at_read(5), 10), " 7. Willpower 5 to 14");
}

// --- mutants, cybergear, psionics ----------------------------------------------------------------

TEST_F(EditorTest, ThreeWaySubMenuScreens) {
    struct Case {
        const char* choice;
        std::string lines[3];
    };
    // The cybergear texts differ from those on the editor screen, where the same values read "No
    // cybergear" and "May use cybergear". Both sets have to be kept up.
    const Case cases[] = {
        {"9", {"1. No mutants", "2. May be mutants", "3. All are mutants"}},
        {"10", {"1. Cannot use cybergear", "2. Can use cybergear", "3. Cybergear like a Mechalus"}},
        {"11", {"1. No psionics", "2. A few are psionic", "3. Most are psionic"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        // The first "0" leaves the sub-menu and the second leaves the editor.
        TestSession fresh({c.choice, "0", "0"});
        reset_home_made_species(fresh.session.campaign, slot);
        fresh.session.campaign.slot(slot).name = "Zyrr";
        edit_home_made_species(fresh.session, slot);
        EXPECT_EQ(fresh.console.screen_at_read(1),
                  c.lines[0] + "\n" + c.lines[1] + "\n" + c.lines[2] + "\n\nYour choice:\n" + std::string(20, '\n'));
    }
}

struct ThreeWayCase {
    const char* what;
    std::vector<std::string> answers;  ///< from the editor choice back to the editor screen
    // A member pointer lets one loop check the three fields, which share the type and the rule
    // that the stored value is the answer minus one.
    std::uint8_t HomeMadeSpecies::*field;
    std::uint8_t expected;
    // Counts the redraws as well: "4", "x" and "-1" are refused and "3" is accepted, which makes
    // four reads.
    int sub_menu_reads;
};

TEST_F(EditorTest, ThreeWaySubMenusSetTheAnswerMinusOne) {
    const ThreeWayCase cases[] = {
        {"all mutants", {"9", "3"}, &HomeMadeSpecies::mutants, 2, 1},
        {"no mutants", {"9", "1"}, &HomeMadeSpecies::mutants, 0, 1},
        {"0 keeps the value", {"9", "0"}, &HomeMadeSpecies::mutants, 1, 1},
        {"cannot use cybergear", {"10", "1"}, &HomeMadeSpecies::cybergear, 0, 1},
        {"bad answers redraw", {"10", "4", "x", "-1", "3"}, &HomeMadeSpecies::cybergear, 2, 4},
        {"most are psionic", {"11", "3"}, &HomeMadeSpecies::psionics, 2, 1},
    };
    for (const ThreeWayCase& c : cases) {
        SCOPED_TRACE(c.what);
        TestSession fresh(c.answers);
        fresh.console.add_answers({"0"});
        Session& fs = fresh.session;
        fs.campaign.mutants_policy = 3;  // every field starts at 1
        // The policy has to be set before this call, because the reset derives the field from it.
        // Starting at 1 makes both 0 and 2 visible as changes.
        reset_home_made_species(fs.campaign, slot);
        HomeMadeSpecies& r = fs.campaign.slot(slot);
        r.name = "Zyrr";
        HomeMadeSpecies expected = r;
        // The dot binds tighter than the member-pointer operator, so this reads c.field first and
        // then applies it to expected.
        expected.*c.field = c.expected;
        edit_home_made_species(fs, slot);
        EXPECT_EQ(fresh.console.answers_left(), 0u);
        EXPECT_TRUE(same_record(r, expected));
        int sub_menu_reads = 0;
        // Row 5 tells the screens apart: the sub-menu has its prompt there, while the editor shows
        // description line four, which is empty in these cases.
        for (const std::string& screen : fresh.console.screens()) sub_menu_reads += row_of(screen, 5) == "Your choice:";
        EXPECT_EQ(sub_menu_reads, c.sub_menu_reads);
    }
}

TEST_F(EditorTest, ClosedPolicyIgnoresItsChoice) {
    struct Case {
        const char* choice;
        std::uint8_t CampaignSettings::*policy;
    };
    const Case cases[] = {
        {"9", &CampaignSettings::mutants_policy},
        {"10", &CampaignSettings::cybergear_policy},
        {"11", &CampaignSettings::psionics_policy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        TestSession fresh({c.choice, "12", "0"});  // a sub-menu would take the 12 and then the 0
        fresh.session.campaign.*c.policy = 1;
        reset_home_made_species(fresh.session.campaign, slot);
        HomeMadeSpecies& r = fresh.session.campaign.slot(slot);
        r.name = "Zyrr";
        // Set after the reset, which gives 0 for a closed policy. With 2 in place, an editor that
        // cleared a closed field would be noticed.
        r.mutants = r.cybergear = r.psionics = 2;
        const HomeMadeSpecies before = r;
        edit_home_made_species(fresh.session, slot);
        // the 12 reaches the editor and toggles flying instead
        EXPECT_EQ(row_of(fresh.console.screen_at_read(1), 21), editor_prompt);
        EXPECT_TRUE(r.can_fly);
        EXPECT_EQ(r.mutants, before.mutants);
        EXPECT_EQ(r.cybergear, before.cybergear);
        EXPECT_EQ(r.psionics, before.psionics);
    }
}

struct PsionicCheckCase {
    const char* what;
    std::uint8_t psionics_before;
    // Put into the last free skill. The five disciplines have the ordinals 15, 30, 40, 41 and 47.
    std::uint8_t discipline_ordinal;
    std::string answer;
    bool choose_again;
};

TEST_F(EditorTest, PsionicCheckAfterThePsionicsSubMenu) {
    // A discipline among the free skills is accepted only while psionics is 2. The check runs
    // after the sub-menu even when "0" left the value alone, so the case that starts at 1 has to
    // choose again too.
    const PsionicCheckCase cases[] = {
        {"Telepathy, most to a few", 2, 47, "2", true},
        {"Biokinesis, most to none", 2, 15, "1", true},
        {"ESP, a few kept with 0", 1, 30, "0", true},
        {"Psychoportation, most kept", 2, 40, "3", false},
        {"Telekinesis, most kept with 0", 2, 41, "0", false},
    };
    for (const PsionicCheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        TestSession fresh({"11", c.answer});
        Session& fs = fresh.session;
        reset_home_made_species(fs.campaign, slot);
        HomeMadeSpecies& r = fs.campaign.slot(slot);
        r.name = "Zyrr";
        r.psionics = c.psionics_before;
        r.free_broad_skills[5] = c.discipline_ordinal;
        // Six picks and a confirmation, queued only where the skill menu should open. If it opened
        // in another case, it would take the closing "0" and run out of answers.
        if (c.choose_again) fresh.console.add_answers({"1", "2", "3", "4", "5", "6", "y"});
        fresh.console.add_answers({"0"});
        edit_home_made_species(fs, slot);
        EXPECT_EQ(fresh.console.answers_left(), 0u);
        // Read 0 is the editor and read 1 the psionics sub-menu, so this is whatever the check led
        // to.
        const std::string& after_sub_menu = fresh.console.screen_at_read(2);
        if (c.choose_again) {
            EXPECT_EQ(row_of(after_sub_menu, 1), free_skill_title);
            const std::string discipline(fs.skills.skill_name(fs.skills.broad_skill_by_ordinal(c.discipline_ordinal)));
            // The menu must not offer the discipline that made the new choice necessary.
            EXPECT_EQ(after_sub_menu.find(discipline), std::string::npos);
            EXPECT_EQ(r.free_broad_skills, (std::array<std::uint8_t, 6>{1, 2, 3, 4, 5, 6}));
        } else {
            EXPECT_EQ(row_of(after_sub_menu, 21), editor_prompt);
            EXPECT_EQ(r.free_broad_skills[5], c.discipline_ordinal);
        }
    }
}

// --- the drop keyword ----------------------------------------------------------------------------

TEST_F(EditorTest, DropAtTheEditorPromptEmptiesTheSlotAndLeaves) {
    HomeMadeSpecies& r = named_race("Gorm");
    r.ability_min[0] = 9;
    r.can_fly = true;
    // Lower case, upper case and a leading capital are the spellings accepted in these tests.
    // "dRop" mixes the cases and " drop" starts with a blank.
    edit({"dRop", " drop", "Drop"});
    EXPECT_EQ(reads_showing(editor_prompt), 3);  // the first two are no keyword and redraw
    EXPECT_EQ(r.name, "");
    // The slot is put back to the defaults and not merely unnamed. The editor also leaves at once,
    // since asking for a new name would need a fourth answer.
    EXPECT_EQ(r.ability_min[0], 4);
    EXPECT_FALSE(r.can_fly);
    EXPECT_FALSE(s.dialogue.drop_keyword_enabled);
}

TEST_F(EditorTest, DropKeywordIsOnAgainAtTheNextVisit) {
    named_race("Gorm");
    edit({"0"});
    EXPECT_FALSE(s.dialogue.drop_keyword_enabled);
    // A keyword that stayed off after the first visit would make this an unknown answer, and the
    // editor would then run out of input.
    edit({"DROP"});
    EXPECT_EQ(race().name, "");
}

struct SubScreenDropCase {
    const char* what;
    std::vector<std::string> answers;  ///< from the editor choice back to the editor screen
    std::string shown_after_drop;      ///< the sub-screen goes on with the emptied slot
};

TEST_F(EditorTest, DropInASubScreenResetsTheSlotAtOnce) {
    // The drop empties the slot but does not close an ability entry or the skill menu, which go on
    // with an empty name; hence the two blanks in "Strength for  characters:". A three-way
    // sub-menu does end, so the name prompt comes next. In the last case 2 is picked before the
    // drop and five more picks follow it.
    const SubScreenDropCase cases[] = {
        {"ability minimum", {"3", "drop", "x"}, "Strength for  characters:"},
        {"ability maximum", {"3", "6", "DROP", "x"}, "Strength for  characters:"},
        {"mutants sub-menu", {"9", "Drop"}, name_prompt},
        {"psionics sub-menu", {"11", "drop"}, name_prompt},
        {"free-skill pick", {"13", "2", "drop", "1", "4", "5", "6", "7", "y"}, "for your ? (Y/N)"},
    };
    for (const SubScreenDropCase& c : cases) {
        SCOPED_TRACE(c.what);
        TestSession fresh(c.answers);
        // Back on the editor screen the emptied slot asks for a name; the keyword is used up for this visit.
        fresh.console.add_answers({"Fresh", "drop", "0"});
        Session& fs = fresh.session;
        reset_home_made_species(fs.campaign, slot);
        HomeMadeSpecies& r = fs.campaign.slot(slot);
        r.name = "Gorm";
        // These values all differ from the defaults, so the final comparison shows whether the
        // drop reached them. The disciplines also check that a reset in the psionics sub-menu does
        // not lead to a new skill choice.
        r.ability_min = {9, 9, 9, 9, 9, 9};
        r.can_fly = true;
        r.psionics = 2;
        r.free_broad_skills = {47, 41, 40, 30, 15, 1};
        edit_home_made_species(fs, slot);
        EXPECT_EQ(fresh.console.answers_left(), 0u);
        const auto drop = std::find_if(c.answers.begin(), c.answers.end(),
                                       [](const std::string& a) { return a == "drop" || a == "DROP" || a == "Drop"; });
        // The keyword's index in the answers is the read it was typed at, so the search below
        // starts with the screen right after it.
        const auto drop_read = static_cast<std::size_t>(drop - c.answers.begin());
        EXPECT_NE(fresh.console.find_read(c.shown_after_drop, drop_read + 1), -1);
        const int name_read = fresh.console.find_read(name_prompt);
        // The answers of the case use reads 0 to size - 1, so the name prompt must be the next
        // one. With {"3", "drop", "x"} it is read 3, followed by two editor screens, six in total.
        // This stops the test on failure because the number is used as an index below.
        ASSERT_EQ(name_read, static_cast<int>(c.answers.size()));
        EXPECT_EQ(fresh.console.screens().size(), c.answers.size() + 3);
        // The second "drop" was typed one read earlier. It only redrew the editor, so the race
        // named "Fresh" is still there.
        EXPECT_EQ(row_of(fresh.console.screen_at_read(name_read + 2), 21), editor_prompt);
        // This holds for the skill case as well, although its picks were confirmed after the drop:
        // the editor finds a slot without a name and resets it again before asking for one.
        EXPECT_TRUE(same_record(r, defaults_named(fs.campaign, "Fresh")));
        EXPECT_FALSE(fs.dialogue.drop_keyword_enabled);
    }
}

// --- the free-skill menu -------------------------------------------------------------------------

TEST_F(EditorTest, FreeSkillMenuLayout) {
    named_race();  // a few are psionic: no disciplines
    // Read 0 to read 5 take the picks and read 6 the confirmation.
    choose_free_skills({"2", "11", "13", "19", "33", "45", "y"});
    const std::string& first = con.screen_at_read(0);
    EXPECT_EQ(row_of(first, 1), free_skill_title);
    EXPECT_EQ(row_of(first, 2), "");
    EXPECT_EQ(row_of(first, 3),
              at_columns({{1, " 1. Armor_Operation"}, {27, "18. Demolitions"}, {54, "35. Investigate"}}));
    // A skill's place follows from its ordinal: 17 to a column, starting on row 3, with columns at
    // 1, 27 and 54. Ordinal 26 is the ninth of the second column and so stands on row 11, beside 9
    // and 43.
    EXPECT_EQ(row_of(first, 11),
              at_columns({{1, " 9. Ranged_Weapons_Prim."}, {27, "26. System_Operation"}, {54, "43. Deception"}}));
    EXPECT_EQ(row_of(first, 15), "13. Stamina");  // ESP (30) and Telepathy (47) are not offered
    EXPECT_EQ(row_of(first, 16), at_columns({{1, "14. Survival"}, {27, "31. Administration"}}));
    EXPECT_EQ(row_of(first, 17), at_columns({{27, "32. Animal_Handling"}}));  // Biokinesis (15) neither
    EXPECT_EQ(row_of(first, 19), at_columns({{1, "17. Computer_Science"}, {27, "34. Creativity"}}));
    EXPECT_EQ(row_of(first, 24), "6 more.  Enter your choice...");
    const std::string& second = con.screen_at_read(1);
    // A chosen skill leaves its place blank and the others do not move up: 19 and 36 stay on row 4
    // where 2 was.
    EXPECT_EQ(row_of(second, 4), at_columns({{27, "19. Knowledge"}, {54, "36. Lore"}}));  // Athletics is chosen
    EXPECT_EQ(row_of(second, 24), "5 more.  Enter your choice...");
    EXPECT_EQ(row_of(con.screen_at_read(5), 24), "1 more.  Enter your choice...");
    // Six names, a blank row and the question fill 8 rows, and 17 empty ones complete the 25.
    EXPECT_EQ(con.screen_at_read(6),
              "Athletics\nVehicle_Operation\nStamina\nKnowledge\nAwareness\nInteraction\n\n"
              "Are these the free skills you want for your Zyrr? (Y/N)\n" + std::string(17, '\n'));
    EXPECT_EQ(con.screen(), std::string(25, '\n'));  // left on a cleared screen
    EXPECT_EQ(race().free_broad_skills, (std::array<std::uint8_t, 6>{2, 11, 13, 19, 33, 45}));
}

TEST_F(EditorTest, FreeSkillPickRepeatsOnAnythingNotShown) {
    named_race();
    // 2 again is chosen already, 15 is a discipline, the rest are no ordinal at all
    choose_free_skills({"2", "2", "0", "48", "-3", "x", "15", "4", "5", "6", "7", "10", "y"});
    // The first 2 is accepted, then six answers are refused before 4 is taken, so seven reads show
    // five picks to go.
    EXPECT_EQ(reads_showing("5 more."), 7);
    EXPECT_EQ(race().free_broad_skills, (std::array<std::uint8_t, 6>{2, 4, 5, 6, 7, 10}));
}

TEST_F(EditorTest, FreeSkillConfirmation) {
    named_race();
    // "yes" is no answer to the question, which takes a single letter in either case. "n" throws
    // the six picks away and starts again.
    choose_free_skills({"1", "2", "3", "4", "5", "6", "yes", "n", "7", "10", "11", "12", "13", "14", "Y"});
    const int confirm = con.find_read("Are these the free skills");
    ASSERT_EQ(confirm, 6);
    EXPECT_EQ(con.screen_at_read(7), con.screen_at_read(6));  // redrawn, not asked below the answer
    EXPECT_EQ(row_of(con.screen_at_read(8), 24), "6 more.  Enter your choice...");
    EXPECT_NE(con.screen_at_read(8).find(" 1. Armor_Operation"), std::string::npos);  // all six picks again
    // None of the first six picks is left; the second round replaces them.
    EXPECT_EQ(race().free_broad_skills, (std::array<std::uint8_t, 6>{7, 10, 11, 12, 13, 14}));
}

// A drop during the picks resets the race to "A few are psionic"; the menu started again with "n" follows it.
TEST_F(EditorTest, FreeSkillMenuStartedAgainAfterADropOffersWhatTheResetRaceMay) {
    named_race("Gorm").psionics = 2;
    // The 47 still counts as a pick after the drop, so five more lead to the confirmation. The "n"
    // discards it, and the second round is offered by the psionics value of 1 that the reset left.
    // Accepting ends in the editor, where the emptied slot asks for a name.
    edit({"13", "47", "drop", "1", "2", "3", "4", "5", "n", "1", "2", "3", "4", "5", "6", "y", "Fresh", "0"});
    // read 1: the first pick; read 8: the confirmation; read 9: the first pick again
    EXPECT_NE(con.screen_at_read(1).find("47. Telepathy"), std::string::npos);
    // Makes sure that read 9 really is a first pick; otherwise the two absence checks below could
    // pass on some other screen.
    ASSERT_EQ(row_of(con.screen_at_read(9), 24), "6 more.  Enter your choice...");
    EXPECT_EQ(con.screen_at_read(9).find("47. Telepathy"), std::string::npos);
    EXPECT_EQ(con.screen_at_read(9).find("15. Biokinesis"), std::string::npos);
}

struct OfferCase {
    const char* what;
    ProgressLevel progress_level;
    std::uint8_t psionics_policy;
    // Written after the reset, so it replaces the value that the policy would give.
    std::uint8_t race_psionics;
    std::vector<SkillId> absent;
    std::vector<SkillId> present;
};

TEST_F(EditorTest, FreeSkillOffersFollowEraAndPsionics) {
    using namespace skill;
    const std::vector<SkillId> disciplines{Biokinesis, ESP, Psychoportation, Telekinesis, Telepathy};
    // The lists follow the levels at which skills open: this one at 3, the next at 4 and the one
    // after at 5. The stone_age list is closed at level 0 and open at 2.
    const std::vector<SkillId> before_reason{Business, Administration};
    const std::vector<SkillId> before_industry{Medical_Science, Life_Science, Physical_Science, Heavy_Weapons,
                                               Ranged_Weapons_Modern, Demolitions, Security, Technical_Science};
    const std::vector<SkillId> before_information{Computer_Science, System_Operation};
    const std::vector<SkillId> stone_age{Tactics, Armor_Operation, Vehicle_Operation, Law, Navigation, Street_Smart};
    // Takes whole lists, so a braced group of single skills can be joined with the named ones.
    auto join = [](std::initializer_list<std::vector<SkillId>> lists) {
        std::vector<SkillId> all;
        for (const auto& l : lists) all.insert(all.end(), l.begin(), l.end());
        return all;
    };
    // From one era to the next, the list expected as present is the one that was still absent
    // before. Level 200 closes nothing. Disciplines need both a race value of 2 and a campaign
    // that allows psionics: with policy 1 they are absent even though the race says 2.
    const OfferCase cases[] = {
        {"stone age", 0, 3, 2, join({stone_age, before_reason, before_industry, before_information}),
         join({disciplines, {Athletics, Animal_Handling, Social_Science}})},
        {"middle ages", 2, 3, 2, join({before_reason, before_industry, before_information}), stone_age},
        {"age of reason", 3, 3, 2, join({before_industry, before_information}), before_reason},
        {"industrial age", 4, 3, 2, before_information, before_industry},
        {"information age", 5, 3, 2, {}, before_information},
        {"damaged progress level", 200, 3, 2, {}, join({stone_age, before_information})},
        {"most are psionic", 7, 3, 2, {}, disciplines},
        {"no psionics in the campaign", 7, 1, 2, disciplines, {Leadership, Investigate}},
        {"a few are psionic", 7, 4, 1, disciplines, {Interaction}},
        {"no psionics", 7, 3, 0, disciplines, {}},
    };
    for (const OfferCase& c : cases) {
        SCOPED_TRACE(c.what);
        TestSession fresh;
        Session& fs = fresh.session;
        fs.campaign.progress_level = c.progress_level;
        fs.campaign.psionics_policy = c.psionics_policy;
        reset_home_made_species(fs.campaign, slot);
        HomeMadeSpecies& r = fs.campaign.slot(slot);
        r.name = "Zyrr";
        r.psionics = c.race_psionics;
        // Every closed skill's number is typed first and must repeat the first pick.
        for (SkillId id : c.absent) fresh.console.add_answers({std::to_string(fs.skills.broad_ordinal(id))});
        // These six are open even at level 0 and are no disciplines, so the same picks can end
        // every case.
        fresh.console.add_answers({"2", "4", "5", "6", "7", "10", "y"});
        choose_free_broad_skills(fs, slot);
        EXPECT_EQ(fresh.console.answers_left(), 0u);
        const std::string& menu = fresh.console.screen_at_read(0);
        for (SkillId id : c.absent) {
            // Number and name are searched for together, so a name that is part of another skill's
            // name cannot match by accident.
            const std::string text = menu_entry(fs.skills.broad_ordinal(id), fs.skills.skill_name(id));
            EXPECT_EQ(menu.find(text), std::string::npos) << text;
        }
        for (SkillId id : c.present) {
            const std::string text = menu_entry(fs.skills.broad_ordinal(id), fs.skills.skill_name(id));
            EXPECT_NE(menu.find(text), std::string::npos) << text;
        }
        // The limit is included because the first valid pick is also typed with six to go. Five
        // refused disciplines take reads 0 to 4, and read 5 takes the 2.
        for (std::size_t i = 0; i <= c.absent.size(); ++i)
            EXPECT_EQ(row_of(fresh.console.screen_at_read(i), 24), "6 more.  Enter your choice...");
        EXPECT_EQ(r.free_broad_skills, (std::array<std::uint8_t, 6>{2, 4, 5, 6, 7, 10}));
    }
}

}  // namespace
