/*
 * Runs the campaign setup as a scripted dialogue: a test hands over the answers a user would type,
 * then checks the screen at a given read, the settings in memory or the saved files. Read 0 is the
 * opening question and, once a kind is accepted, the option screen follows, so a sub-menu opened
 * by the first choice is read 2. One "0" leaves the option screen and another leaves the list of
 * special races, which saves. A second run in a test has a new session but loads the files an
 * earlier run of the same kind saved.
 */
#include "campaign/campaign_setup.h"

#include <functional>
#include <memory>
#include <sstream>

#include <gtest/gtest.h>

#include "campaign/campaign_files.h"
#include "campaign/campaign_options.h"
#include "support/scenario.h"

namespace {

// Picks the option screens out of all recorded reads. It has to match the program's prompt
// exactly, or option_screen finds nothing.
constexpr std::string_view option_prompt = "Enter your choice, type \"0\" when done...";

// The screen as its 25 rows.
std::vector<std::string> rows_of(const std::string& screen) {
    std::vector<std::string> rows;
    std::istringstream in(screen);
    for (std::string row; std::getline(in, row);) rows.push_back(row);
    return rows;
}

// A screen whose first rows are given; the rest are empty.
std::string screen_of(std::vector<std::string> rows) {
    // Fills up to the full height, so that a comparison also catches text left over below the
    // given rows.
    rows.resize(screen_rows);
    std::string screen;
    for (const std::string& row : rows) screen += row + '\n';
    return screen;
}

class CampaignSetupTest : public ScenarioTest {
protected:
    // Runs the setup on the answers, which must all be used.
    TestSession& run(std::vector<std::string> answers) {
        // Replaces the session of an earlier run, so references obtained through campaign(),
        // console() or run() must not be used after the next call. The directory is not cleared:
        // files that a run saved are still there for the next one.
        test_ = std::make_unique<TestSession>(std::move(answers));
        run_campaign_setup(test_->session);
        // A leftover answer means that the dialogue asked fewer questions than the test assumes,
        // and its read numbers would then be wrong too.
        EXPECT_EQ(test_->console.answers_left(), 0u);
        return *test_;
    }
    const CampaignSettings& campaign() const { return test_->session.campaign; }
    const ScreenConsole& console() const { return test_->console; }
    // The option screen at its n-th showing (0-based).
    std::string option_screen(int n) const {
        int read = -1;
        // Each search starts one read after the last hit. With the answers 3, 3, 9, x, 0, 0, 0 the
        // option screens are reads 1 and 5, and the three reads between them belong to the
        // progress level menu.
        for (int i = 0; i <= n; ++i) read = console().find_read(option_prompt, static_cast<std::size_t>(read + 1));
        EXPECT_GE(read, 0) << "the option screen was not shown " << n + 1 << " times";
        return read < 0 ? std::string() : console().screen_at_read(static_cast<std::size_t>(read));
    }
    // Rows count from 1, and an option stands in the row of its own number, so tests can pass the
    // option number as the row.
    std::string option_row(int n, int row) const { return rows_of(option_screen(n)).at(row - 1); }

    // Campaign files as an earlier run of the kind would have left them.
    static void save_campaign(CampaignKind kind, const std::function<void(CampaignSettings&)>& change) {
        TestSession earlier;
        CampaignSettings& c = earlier.session.campaign;
        // Keeps the order of the setup itself: the slots are reset under the start policies, then
        // the kind sets its defaults. The change comes last, so nothing overwrites it before the
        // save.
        for (int slot = 1; slot <= home_made_species_slots; ++slot) reset_home_made_species(c, slot);
        apply_campaign_kind_defaults(c, kind);
        change(c);
        save_campaign_files(earlier.session);
    }

    std::unique_ptr<TestSession> test_;
};

TEST_F(CampaignSetupTest, OpeningQuestionAsksUntilItGetsACampaignKind) {
    // The first three answers are refused and "3" is typed at read 3. That screen must equal read
    // 0, so the question is drawn afresh without an error text.
    run({"x", "4", "0", "3", "0", "0"});
    EXPECT_EQ(console().screen_at_read(0), screen_of({"1.  Nyxhollow campaign", "2.  Orrenvast campaign",
                                                      "3.  Individual campaign", "", "Your choice:"}));
    EXPECT_EQ(console().screen_at_read(3), console().screen_at_read(0));
    EXPECT_EQ(campaign().campaign_kind, CampaignKind::Individual);
}

struct KindScreenCase {
    const char* name;
    const char* answer;
    std::vector<std::string> rows;
    friend void PrintTo(const KindScreenCase& c, std::ostream* out) { *out << c.name; }
};

// Names the instances of a parameterised test by their cases' names.
constexpr auto case_name = [](const auto& info) { return std::string(info.param.name); };

class OptionScreenByKind : public CampaignSetupTest, public ::testing::WithParamInterface<KindScreenCase> {};

TEST_P(OptionScreenByKind, ShowsTheRowsItsCampaignAllowsWithTheDefaults) {
    run({GetParam().answer, "0", "0"});
    EXPECT_EQ(option_screen(0), screen_of(GetParam().rows));
}

// An option that a kind does not offer leaves an empty row instead of closing the gap, so the
// other numbers keep their rows and the prompt stays in row 20. Row 16 depends on FX being in use,
// and the individual campaign starts without FX.
INSTANTIATE_TEST_SUITE_P(
    Kinds, OptionScreenByKind,
    ::testing::Values(
        KindScreenCase{"Individual", "3",
                       {" 1. Rules Master: ?",
                        " 2. Setting: ?",
                        "   3. Gravity Age",
                        " 4. Mutants must be human or non-standard race",
                        " 5. Cybergear as per standard rules",
                        " 6. Psionics available as per standard rules",
                        "   7. Mindwalkers exist",
                        "   8. Psionic talents exist",
                        " 9. List all available skills for heroes",
                        "10. Do not limit high ability scores",
                        "11. Do not use Nyxhollow skills, perks, flaws & FX",
                        "12. Initial skills as per KVP Optional Rules 2A & 2B, recommended",
                        "13. Buy skill ranks at constant cost (KVP Optional Rule 2C, recommended)",
                        "14. Use \"Mindwalking\" supplement",
                        "15. No FX",
                        "", "", "", "",
                        "Enter your choice, type \"0\" when done..."}},
        KindScreenCase{"Orrenvast", "2",
                       {" 1. Rules Master: ?",
                        " 2. Setting: Orrenvast",
                        "",
                        " 4. Mutants must be human or non-standard race",
                        "", "", "", "",
                        " 9. List all available skills for heroes",
                        "10. Do not limit high ability scores",
                        "",
                        "12. Initial skills as per KVP Optional Rules 2A & 2B, recommended",
                        "13. Buy skill ranks at constant cost (KVP Optional Rule 2C, recommended)",
                        "14. Use \"Mindwalking\" supplement",
                        "",
                        "   16. Do Not Use \"Guide to FX\"",
                        "", "", "",
                        "Enter your choice, type \"0\" when done..."}},
        KindScreenCase{"Nyxhollow", "1",
                       {" 1. Rules Master: ?",
                        " 2. Setting: Nyxhollow",
                        "",
                        " 4. No mutants",
                        " 5. No cybergear",
                        "", "", "",
                        " 9. List all available skills for heroes",
                        "10. Do not limit high ability scores",
                        "",
                        "12. Initial skills as per KVP Optional Rules 2A & 2B, recommended",
                        "13. Buy skill ranks at constant cost (KVP Optional Rule 2C, recommended)",
                        "14. Use \"Mindwalking\" supplement",
                        "",
                        "   16. Do Not Use \"Guide to FX\"",
                        "", "", "",
                        "Enter your choice, type \"0\" when done..."}}),
    case_name);

TEST_F(CampaignSetupTest, CampaignKindsBringTheirDefaults) {
    run({"1", "0", "0"});
    const CampaignSettings nyx = campaign();
    EXPECT_EQ(nyx.progress_level, 5);
    EXPECT_EQ(nyx.mutants_policy, 1);
    EXPECT_EQ(nyx.cybergear_policy, 1);
    EXPECT_FALSE(nyx.mindwalkers_exist);
    EXPECT_TRUE(nyx.nyxhollow_rules);
    EXPECT_EQ(nyx.fx_level, 4);
    // Slots are reset under the start policies, before the campaign's own.
    EXPECT_EQ(nyx.slot(12).cybergear, 1);
    EXPECT_EQ(nyx.slot(12).psionics, 1);
    EXPECT_EQ(nyx.slot(12).mutants, 0);
    EXPECT_EQ(nyx.slot(1).free_broad_skills[1], 11);

    run({"2", "0", "0"});
    EXPECT_EQ(campaign().progress_level, 7);
    EXPECT_EQ(campaign().fx_level, 1);
    EXPECT_FALSE(campaign().nyxhollow_rules);
    EXPECT_EQ(campaign().setting_name, "Orrenvast");
}

// Every field as the opening question leaves it, before any file is read.
struct KindDefaultsCase {
    const char* name;
    const char* answer;
    // The policies are entries of their sub-menus, not amounts: 1, 1 and 3 for Nyxhollow mean no
    // mutants, no cybergear and psionics as per standard rules.
    int progress_level, mutants, cybergear, psionics;
    bool mindwalkers, talents, list_all, unlimited, nyxhollow_rules;
    const char* setting;
    bool rules_2a_2b, rule_2c, mindwalking;
    int fx_level;
    bool guide;
    friend void PrintTo(const KindDefaultsCase& c, std::ostream* out) { *out << c.name; }
};

class KindDefaults : public CampaignSetupTest, public ::testing::WithParamInterface<KindDefaultsCase> {};

TEST_P(KindDefaults, SetEveryFieldOfTheCampaign) {
    const KindDefaultsCase& k = GetParam();
    // No campaign files exist yet in this test, so what is checked below is what the chosen kind
    // set and not something loaded.
    run({k.answer, "0", "0"});
    const CampaignSettings& c = campaign();
    EXPECT_EQ(c.progress_level, k.progress_level);
    EXPECT_EQ(c.mutants_policy, k.mutants);
    EXPECT_EQ(c.cybergear_policy, k.cybergear);
    EXPECT_EQ(c.psionics_policy, k.psionics);
    EXPECT_EQ(c.mindwalkers_exist, k.mindwalkers);
    EXPECT_EQ(c.psionic_talents_exist, k.talents);
    EXPECT_EQ(c.list_all_skills, k.list_all);
    EXPECT_EQ(c.unlimited_high_abilities, k.unlimited);
    EXPECT_EQ(c.nyxhollow_rules, k.nyxhollow_rules);
    EXPECT_EQ(c.rules_master, "?");
    EXPECT_EQ(c.setting_name, k.setting);
    EXPECT_EQ(c.rules_2a_2b, k.rules_2a_2b);
    EXPECT_EQ(c.rule_2c, k.rule_2c);
    EXPECT_EQ(c.mindwalking_supplement, k.mindwalking);
    EXPECT_EQ(c.fx_level, k.fx_level);
    EXPECT_EQ(c.guide_to_fx, k.guide);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, KindDefaults,
    ::testing::Values(
        KindDefaultsCase{"Individual", "3", 7, 2, 3, 3, true, true, true, true, false, "?", true, true, true, 0, false},
        KindDefaultsCase{"Nyxhollow", "1", 5, 1, 1, 3, false, true, true, true, true, "Nyxhollow", true, true, true, 4,
                         false},
        KindDefaultsCase{"Orrenvast", "2", 7, 2, 3, 3, true, true, true, true, false, "Orrenvast", true, true, true, 1,
                         false}),
    case_name);

struct BlockedCase {
    const char* name;
    const char* kind;
    std::vector<int> choices;
    friend void PrintTo(const BlockedCase& c, std::ostream* out) { *out << c.name; }
};

class BlockedChoices : public CampaignSetupTest, public ::testing::WithParamInterface<BlockedCase> {};

// A blocked choice, like a number without an action or no number at all, just shows the option screen again.
TEST_P(BlockedChoices, RedrawTheOptionScreenAndChangeNothing) {
    // The answers are the kind, the blocked choices, four inputs without a meaning and the two
    // closing zeros. With the kind at index 0, answers[i] is the input that led to option screen
    // i, which the failure text below relies on.
    std::vector<std::string> answers = {GetParam().kind};
    for (int choice : GetParam().choices) answers.push_back(std::to_string(choice));
    for (const char* other : {"17", "-1", "x", ""}) answers.push_back(other);
    answers.insert(answers.end(), {"0", "0"});
    run(answers);
    const std::string first = option_screen(0);
    const std::size_t shown = GetParam().choices.size() + 4;
    for (std::size_t i = 1; i <= shown; ++i) EXPECT_EQ(option_screen(static_cast<int>(i)), first) << "after " << answers[i];
    // Orrenvast has 8 blocked choices and 4 other inputs, so the option screen is repeated 12
    // times and 12 + 3 = 15 screens are read, one for each answer.
    EXPECT_EQ(console().screens().size(), shown + 3);  // opening question, the screens, "Special races"
}

INSTANTIATE_TEST_SUITE_P(Kinds, BlockedChoices,
                         ::testing::Values(BlockedCase{"Orrenvast", "2", {2, 3, 5, 6, 7, 8, 11, 15}},
                                           BlockedCase{"Nyxhollow", "1", {2, 3, 6, 7, 8, 11, 15}},
                                           // no FX, so no guide to FX
                                           BlockedCase{"Individual", "3", {16}}),
                         case_name);

TEST_F(CampaignSetupTest, NamesAreCutToThirtyCharacters) {
    const std::string long_name = "Bartholomew Quintus Aurelianus the Younger";
    // The first 30 characters are "Bartholomew Quintus Aurelianus". An empty line is taken as a
    // name too and clears the setting. Option screen 2 is the one after both names were typed.
    run({"3", "1", long_name, "2", "", "0", "0"});
    EXPECT_EQ(console().screen_at_read(2), screen_of({"Type in rulemaster's name:"}));
    EXPECT_EQ(campaign().rules_master, long_name.substr(0, 30));
    EXPECT_EQ(campaign().setting_name, "");
    EXPECT_EQ(option_row(2, 1), " 1. Rules Master: " + long_name.substr(0, 30));
}

TEST_F(CampaignSetupTest, ProgressLevelSubMenuListsTheErasAndTakesOnlyZeroToEight) {
    // "9" and "x" are refused and the first "0" picks the Stone Age; the other two zeros leave the
    // option screen and the list of races. In this menu 0 is an entry and not a way out.
    run({"3", "3", "9", "x", "0", "0", "0"});
    EXPECT_EQ(console().screen_at_read(2),
              screen_of({"0. Stone Age", "1. Bronze/Iron Age", "2. Middle Ages", "3. Age of Reason",
                         "4. Industrial Age", "5. Information Age", "6. Fusion Age", "7. Gravity Age",
                         "8. Energy Age", "", "Enter your choice:"}));
    EXPECT_EQ(console().screen_at_read(3), console().screen_at_read(2));
    EXPECT_EQ(console().screen_at_read(4), console().screen_at_read(2));
    EXPECT_EQ(campaign().progress_level, 0);
    EXPECT_EQ(option_row(1, 3), "   3. Stone Age");
}

// The level is read from the definition file as a byte, so the lookup has to cope with numbers up
// to 255. 9 is the first one without an era.
TEST(ProgressLevelName, HasASafeTextBeyondTheEras) {
    EXPECT_EQ(progress_level_name(0), "Stone Age");
    EXPECT_EQ(progress_level_name(8), "Energy Age");
    EXPECT_EQ(progress_level_name(9), "?");
    EXPECT_EQ(progress_level_name(255), "?");
}

TEST_F(CampaignSetupTest, NoPsionicsHidesThePsionicRowsAndClearsBothFlags) {
    // The menu refuses 5, then 1 turns psionics off and leads to option screen 1. Choosing 6 and 3
    // turns them on again and leads to option screen 2. Both flags were cleared in between, and
    // without the return of both the policy would allow psionics that nobody could have.
    run({"3", "6", "5", "1", "6", "3", "0", "0"});
    EXPECT_EQ(console().screen_at_read(2),
              screen_of({"1. No psionics, no Fraal characters", "2. Psionics for Fraal and non-standard races only",
                         "3. Psionics available as per standard rules", "4. Psionic abilities are commonplace", "",
                         "Your choice:"}));
    EXPECT_EQ(console().screen_at_read(3), console().screen_at_read(2));  // 5 is no policy
    EXPECT_EQ(option_row(1, 6), " 6. No psionics, no Fraal characters");
    EXPECT_EQ(option_row(1, 7), "   7. -");
    EXPECT_EQ(option_row(1, 8), "   8. -");
    EXPECT_EQ(option_row(1, 14), "");
    // Back to standard psionics: with neither kind of psionic left, both return.
    EXPECT_TRUE(campaign().mindwalkers_exist);
    EXPECT_TRUE(campaign().psionic_talents_exist);
    EXPECT_EQ(option_row(2, 7), "   7. Mindwalkers exist");
}

TEST_F(CampaignSetupTest, PsionicPeopleSubMenuAndHowPolicyChangesKeepIt) {
    // Mindwalkers only; standard psionics keeps that split; commonplace psionics brings both back.
    run({"3", "7", "0", "2", "6", "2", "8", "3", "6", "4", "0", "0"});
    EXPECT_EQ(console().screen_at_read(2),
              screen_of({"1. Both mindwalkers and psionic talents", "2. Mindwalkers only", "3. Psionic talents only",
                         "", "Enter your choice:"}));
    EXPECT_EQ(console().screen_at_read(3), console().screen_at_read(2));  // 0 is no answer here
    EXPECT_EQ(option_row(1, 8), "   8. No psionic talents");
    EXPECT_EQ(option_row(2, 7), "   7. Mindwalkers exist");
    EXPECT_EQ(option_row(2, 8), "   8. No psionic talents");
    EXPECT_EQ(option_row(3, 7), "   7. No mindwalkers");
    EXPECT_EQ(option_row(4, 7), "   7. -");
    EXPECT_TRUE(campaign().mindwalkers_exist);
    EXPECT_TRUE(campaign().psionic_talents_exist);
}

TEST_F(CampaignSetupTest, PsionicChoicesAreTakenWhileTheirRowsAreHidden) {
    // With no psionics rows 7, 8 and 14 show "-" or nothing, yet 7 and 14 still act.
    run({"3", "6", "1", "7", "3", "14", "0", "0"});
    EXPECT_FALSE(campaign().mindwalkers_exist);
    EXPECT_TRUE(campaign().psionic_talents_exist);
    EXPECT_FALSE(campaign().mindwalking_supplement);
}

struct ToggleCase {
    const char* name;
    int choice;
    // A pointer to member, so that one test body can check whichever flag the case names.
    bool CampaignSettings::*field;
    std::string row_after;
    friend void PrintTo(const ToggleCase& c, std::ostream* out) { *out << c.name; }
};

class OptionToggles : public CampaignSetupTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(OptionToggles, FlipTheirOptionAndItsText) {
    const ToggleCase& t = GetParam();
    // The start value comes from a fresh CampaignSettings. This works because an individual
    // campaign leaves the flags used in these cases at their initial values; a new case has to
    // meet the same condition.
    const bool before = CampaignSettings{}.*t.field;
    run({"3", std::to_string(t.choice), "0", "0"});
    EXPECT_EQ(campaign().*t.field, !before);
    EXPECT_EQ(option_row(1, t.choice), t.row_after);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, OptionToggles,
    ::testing::Values(ToggleCase{"ListAllSkills", 9, &CampaignSettings::list_all_skills, " 9. List only trained skills for heroes"},
                      ToggleCase{"UnlimitedHighAbilities", 10, &CampaignSettings::unlimited_high_abilities,
                                 "10. Limit hero high abilites as per pre-release rules"},
                      ToggleCase{"NyxhollowRules", 11, &CampaignSettings::nyxhollow_rules,
                                 "11. Use Nyxhollow skills, perks, flaws & FX"},
                      ToggleCase{"MindwalkingSupplement", 14, &CampaignSettings::mindwalking_supplement,
                                 "14. Do not use \"Mindwalking\" supplement"}),
    case_name);

TEST_F(CampaignSetupTest, RuleScreensInsistOnAYesOrNo) {
    // Rule 2A/2B refuses "yes" and takes "n", so it is shown at reads 2 and 3. After the option
    // screen at read 4, rule 2C refuses the empty line and takes "N" at reads 5 and 6. The last
    // visit answers "Y" and turns 2A/2B on again. Small and capital letters both count.
    run({"3", "12", "yes", "n", "13", "", "N", "12", "Y", "0", "0"});
    const std::string rules_2a_2b = screen_of({
        "Rules 2A and 2B give each new character a number of skill points",
        "  equal to 30 + 3 times his intelligence.",
        "  Non-mutant humans get five additional.",
        "",
        "During initial skill purchase, after racial broad",
        "  skills are assigned, a character cannot purchase more",
        "  than six additional broad skills.  This number is",
        "  modified by the intelligence resistance modifier.",
        "",
        "",
        "Use Rules 2A and 2B? (Y/N)",
    });
    const std::string rule_2c = screen_of({
        "Rule 2C leaves the cost in skill points to",
        "  increase a skill level equal to the initial cost.",
        "",
        "You may increase a skill only once per level.",
        "",
        "",
        "Use Rule 2C? (Y/N)",
    });
    EXPECT_EQ(console().screen_at_read(2), rules_2a_2b);
    EXPECT_EQ(console().screen_at_read(3), rules_2a_2b);  // "yes" is no answer: the whole screen again
    EXPECT_EQ(option_row(1, 12), "12. Initial skills as per Player's Handbook");
    EXPECT_EQ(console().screen_at_read(5), rule_2c);
    EXPECT_EQ(console().screen_at_read(6), rule_2c);
    EXPECT_EQ(option_row(2, 13), "13. Buy skill ranks at increasing cost as per \"Player's Handbook\"");
    EXPECT_TRUE(campaign().rules_2a_2b);
    EXPECT_FALSE(campaign().rule_2c);
}

TEST_F(CampaignSetupTest, FxLevelZeroClearsTheGuideAndHidesItsRow) {
    // The menu refuses 5 and takes 3, choice 16 turns the guide on, and the second visit to the
    // menu takes 0. That also switches the guide off, because its row disappears and the user
    // could no longer see that it was on.
    run({"3", "15", "5", "3", "16", "15", "0", "0", "0"});
    EXPECT_EQ(console().screen_at_read(2), screen_of({"0. No FX", "1. \"Realistic\" FX", "2. Heroic FX",
                                                      "3. Super-heroic FX", "4. Nyxhollow FX", "",
                                                      "Your choice:"}));
    EXPECT_EQ(console().screen_at_read(3), console().screen_at_read(2));
    EXPECT_EQ(option_row(1, 15), "15. Super-heroic FX");
    EXPECT_EQ(option_row(2, 16), "   16. Use \"Guide to FX\"");
    EXPECT_EQ(option_row(3, 15), "15. No FX");
    EXPECT_EQ(option_row(3, 16), "");
    EXPECT_FALSE(campaign().guide_to_fx);
    EXPECT_EQ(campaign().fx_level, 0);
}

TEST_F(CampaignSetupTest, NyxhollowGuideToFxSwitchesBetweenHeroicAndNyxhollowFx) {
    // Each choice of 16 changes the guide and the FX level together, from 4 to 2 and back to 4.
    // The first run ends and saves in the state it started from, so the second run, which loads
    // those files, begins at level 4 again and stops after one switch.
    run({"1", "16", "16", "0", "0"});
    EXPECT_EQ(option_row(1, 16), "   16. Use \"Guide to FX\"");
    EXPECT_EQ(option_row(2, 16), "   16. Do Not Use \"Guide to FX\"");
    EXPECT_EQ(campaign().fx_level, 4);
    EXPECT_FALSE(campaign().guide_to_fx);
    run({"1", "16", "0", "0"});
    EXPECT_EQ(campaign().fx_level, 2);
    EXPECT_TRUE(campaign().guide_to_fx);
}

struct PolicyMenuCase {
    const char* name;
    std::vector<std::string> answers;  ///< the campaign kind, the option, then the sub-menu's answers
    std::vector<std::string> menu;
    // Points to the byte that the chosen option stores its answer in, so mutants and cybergear can
    // share one test.
    std::uint8_t CampaignSettings::*policy;
    int expected;
    int row;
    std::string row_after;
    friend void PrintTo(const PolicyMenuCase& c, std::ostream* out) { *out << c.name; }
};

class PolicySubMenus : public CampaignSetupTest, public ::testing::WithParamInterface<PolicyMenuCase> {};

// Answers that are no entry show the sub-menu again; an entry is stored and the option screen shows it.
TEST_P(PolicySubMenus, ShowTheirEntriesAndStoreTheAnswer) {
    const PolicyMenuCase& p = GetParam();
    std::vector<std::string> answers = p.answers;
    answers.insert(answers.end(), {"0", "0"});
    run(answers);
    const std::string menu = screen_of(p.menu);
    // The first two answers go to the opening question and the option screen, so the later ones
    // are typed into the sub-menu. For the answers 3, 4, 4, 0, x, 3 that makes reads 2 to 5: three
    // refusals and the valid entry, all on the same screen.
    for (std::size_t read = 2; read < p.answers.size(); ++read)
        EXPECT_EQ(console().screen_at_read(read), menu) << "read " << read;
    EXPECT_EQ(campaign().*p.policy, p.expected);
    EXPECT_EQ(option_row(1, p.row), p.row_after);
}

INSTANTIATE_TEST_SUITE_P(
    Policies, PolicySubMenus,
    ::testing::Values(
        PolicyMenuCase{"MutantsOfAnyRace",
                       {"3", "4", "4", "0", "x", "3"},
                       {"1. No mutants", "2. Mutants must be human or non-standard race", "3. Mutants of any race", "",
                        "Your choice:"},
                       &CampaignSettings::mutants_policy, 3, 4, " 4. Mutants of any race"},
        PolicyMenuCase{"NyxhollowMutantsHumanOrNonStandard",
                       {"1", "4", "2"},
                       {"1. No mutants", "2. Mutants must be human or non-standard race", "3. Mutants of any race", "",
                        "Your choice:"},
                       &CampaignSettings::mutants_policy, 2, 4, " 4. Mutants must be human or non-standard race"},
        PolicyMenuCase{"IndividualCybergear",
                       {"3", "5", "-2", "2"},
                       {"1. No cybergear, no Mechalus characters", "2. Cybergear for Mechalus and special races only",
                        "3. Cybergear as per standard rules", "", "Your choice:"},
                       &CampaignSettings::cybergear_policy, 2, 5, " 5. Cybergear for Mechalus and special races only"}),
    case_name);

// Outside Nyxhollow the guide is only switched; the FX level stays as chosen.
TEST_F(CampaignSetupTest, GuideToFxOutsideNyxhollowLeavesTheFxLevel) {
    run({"2", "16", "0", "0"});
    EXPECT_TRUE(campaign().guide_to_fx);
    EXPECT_EQ(campaign().fx_level, 1);
    // This run uses the files of another kind and is not affected by the one above. Option screen
    // 1 follows the choice of FX level 3, and screens 2 and 3 follow the two switches of the
    // guide.
    run({"3", "15", "3", "16", "16", "0", "0"});
    EXPECT_EQ(option_row(2, 15), "15. Super-heroic FX");
    EXPECT_EQ(option_row(3, 16), "   16. Do Not Use \"Guide to FX\"");
    EXPECT_EQ(campaign().fx_level, 3);
}

TEST_F(CampaignSetupTest, NyxhollowCybergearSubMenuUsesTheSettingsTexts) {
    run({"1", "5", "3", "0", "0"});
    EXPECT_EQ(console().screen_at_read(2),
              screen_of({"1. No cybergear", "2. Cybergear for special races only",
                         "3. Cybergear as per standard Korvessan rules", "", "Your choice:"}));
    EXPECT_EQ(option_row(1, 5), " 5. Cybergear as per standard Korvessan rules");
}

// Campaign files holding a race that may be mutant, psionic and use cybergear, and an empty slot.
class InterlockTest : public CampaignSetupTest {
protected:
    // The slots play different parts. Vorlak falls under all three bans, so the user has to agree
    // to its deletion. Quiet Folk falls under none and must survive. Slot 7 has no name, so there
    // is no race to ask about, but its psionics value has to be cleared all the same.
    void SetUp() override {
        save_campaign(CampaignKind::Individual, [](CampaignSettings& c) {
            c.slot(2).name = "Vorlak";
            c.slot(2).mutants = 1;
            c.slot(2).cybergear = 2;
            c.slot(2).psionics = 1;
            c.slot(5).name = "Quiet Folk";  // none of the three
            c.slot(5).mutants = c.slot(5).cybergear = c.slot(5).psionics = 0;
            c.slot(7).psionics = 1;  // a free slot
        });
    }
};

TEST_F(InterlockTest, DecliningKeepsThePolicyAndTheRace) {
    run({"3", "4", "1", "N", "0", "0"});
    const int asked = console().find_read("Do this now?");
    ASSERT_GE(asked, 0);
    EXPECT_EQ(console().screen_at_read(static_cast<std::size_t>(asked)),
              screen_of({"  Vorlak", "", "You must eliminate these mutating races first.", "  Do this now? (Y/N)"}));
    EXPECT_EQ(campaign().mutants_policy, 2);
    EXPECT_EQ(campaign().slot(2).name, "Vorlak");
    // After a refusal the next read is the option screen itself, while the psionics question below
    // goes back to its sub-menu.
    EXPECT_EQ(console().find_read(option_prompt, static_cast<std::size_t>(asked)), asked + 1);
}

TEST_F(InterlockTest, AcceptingDeletesTheRacesAndSetsThePolicy) {
    run({"3", "5", "1", "y", "0", "0"});
    EXPECT_GE(console().find_read("You must eliminate these cybergear-using races first."), 0);
    EXPECT_EQ(campaign().cybergear_policy, 1);
    EXPECT_EQ(campaign().slot(2).name, "");
    EXPECT_EQ(campaign().slot(5).name, "Quiet Folk");
    // Slot 7 was never mentioned to the user, but a reset slot starts with cybergear 1, as the
    // check of slot 12 further up shows. It has to drop to 0 as well, or a race created there
    // later would begin with cybergear that the campaign forbids.
    for (int slot : {2, 7}) EXPECT_EQ(campaign().slot(slot).cybergear, 0) << "slot " << slot;
    EXPECT_EQ(option_row(1, 5), " 5. No cybergear, no Mechalus characters");
}

TEST_F(InterlockTest, DecliningPsionicsShowsThePsionicsSubMenuAgain) {
    // "maybe" counts as a refusal here, unlike on the rule screens, which ask again. The sub-menu
    // returns and 3 leaves it with standard psionics; the second attempt answers "Y", deletes the
    // race and clears both flags.
    run({"3", "6", "1", "maybe", "3", "6", "1", "Y", "0", "0"});
    const int asked = console().find_read("You must eliminate these psionic races first.");
    ASSERT_GE(asked, 0);
    EXPECT_NE(console().screen_at_read(static_cast<std::size_t>(asked + 1)).find("1. No psionics"), std::string::npos);
    EXPECT_EQ(campaign().psionics_policy, 1);
    EXPECT_EQ(campaign().slot(2).name, "");
    EXPECT_EQ(campaign().slot(7).psionics, 0);
    EXPECT_FALSE(campaign().mindwalkers_exist);
    EXPECT_FALSE(campaign().psionic_talents_exist);
}

TEST_F(CampaignSetupTest, NyxhollowForbidsWithoutAskingAndKeepsItsRaces) {
    save_campaign(CampaignKind::Nyxhollow, [](CampaignSettings& c) {
        // The saved policy is 3 instead of this kind's default of 1, so that choosing 1 below is a
        // real change and not a repeat of the current value.
        c.cybergear_policy = 3;
        c.slot(1).name = "Gremlin";
        c.slot(1).cybergear = 1;
    });
    run({"1", "5", "1", "0", "0"});
    EXPECT_EQ(console().find_read("Do this now?"), -1);
    EXPECT_EQ(campaign().cybergear_policy, 1);
    EXPECT_EQ(campaign().slot(1).name, "Gremlin");
}

TEST_F(CampaignSetupTest, PolicyOneWithoutRacesNeedsNoQuestion) {
    // The slots are all free here, so there is no race to list and the policy is set at once.
    run({"3", "4", "1", "0", "0"});
    EXPECT_EQ(console().find_read("Do this now?"), -1);
    EXPECT_EQ(campaign().mutants_policy, 1);
}

TEST_F(CampaignSetupTest, SpecialRacesScreenListsTheSlotsAndSavesOnZero) {
    save_campaign(CampaignKind::Individual, [](CampaignSettings& c) {
        c.slot(1).name = "Vorlak";
        c.slot(11).name = "Skree";
    });
    // With korv.def removed and the names kept, the definition file found at the end must have
    // been written by this run.
    std::filesystem::remove("korv.def");
    run({"3", "0", "13", "x", "-1", "0"});
    std::vector<std::string> expected = {"Special races for this campaign?", "", " 1. Vorlak"};
    // Slot 1 stands in row 3, so slot n is in row n + 2. Numbers of one digit get a leading blank
    // to line up with 10, 11 and 12.
    for (int slot = 2; slot <= 9; ++slot) expected.push_back(" " + std::to_string(slot) + ".");
    expected.insert(expected.end(), {"10.", "11. Skree", "12.", "", "", "",
                                     "Create / View / Alter / Drop?  Type \"0\" when finished..."});
    const std::string races = screen_of(expected);
    for (std::size_t read = 2; read <= 5; ++read) EXPECT_EQ(console().screen_at_read(read), races) << read;
    EXPECT_EQ(read_file("korv.def").size(), definition_file_size);
    EXPECT_EQ(read_lines("campname.txt").size(), name_file_lines);
}

// Values that only a damaged definition file can bring: the screen shows "?" for a value without a name and
// keeps the stored byte, so the file is saved as it was read.
TEST_F(CampaignSetupTest, OutOfRangeValuesShowAsQuestionMarksAndAreKept) {
    save_campaign(CampaignKind::Individual, [](CampaignSettings& c) {
        c.progress_level = 9;
        c.mutants_policy = 0;
        c.cybergear_policy = 9;
        c.psionics_policy = 9;
        c.fx_level = 7;
    });
    const std::string before = read_file("korv.def");
    // Choosing 16 twice turns the guide on and off again, so the settings end as they were loaded
    // and the saved file must equal the one read. Row 16 can be chosen because the FX level 7,
    // though it has no name, is not 0.
    run({"3", "16", "16", "0", "0"});
    const std::vector<std::string> rows = rows_of(option_screen(0));
    EXPECT_EQ(rows[2], "   3. ?");
    EXPECT_EQ(rows[3], " 4. ?");
    EXPECT_EQ(rows[4], " 5. ?");
    EXPECT_EQ(rows[5], " 6. ?");
    EXPECT_EQ(rows[6], "   7. Mindwalkers exist");
    EXPECT_EQ(rows[13], "14. Use \"Mindwalking\" supplement");
    EXPECT_EQ(rows[14], "15. ?");
    EXPECT_EQ(rows[15], "   16. Do Not Use \"Guide to FX\"");
    EXPECT_EQ(read_file("korv.def"), before);

    // Loads the out-of-range values once more and shows that a menu choice replaces them: level 9
    // becomes 4 and FX level 7 becomes 2.
    run({"3", "3", "4", "15", "2", "0", "0"});
    EXPECT_EQ(option_row(2, 3), "   3. Industrial Age");
    EXPECT_EQ(option_row(2, 15), "15. Heroic FX");
}

}  // namespace
