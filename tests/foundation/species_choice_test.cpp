// The species menus: which species each campaign offers, the home-made species beside them, the catalogue
// keywords, and the nation menu of an Orrenvast Human.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/species_choice.h"
#include "rules/species_tables.h"
#include "support/scenario.h"
#include "support/screen_text.h"

namespace {

// The left half of a row, where the catalogue entries stand, trailing blanks removed.
std::string left_half(const std::string& screen, int row) {
    // Columns 0 to 39 hold the catalogue entry. Home-made species start at offset 40, so cutting
    // here keeps them out of the comparison.
    std::string line = row_of(screen, row).substr(0, 40);
    // On a blank row find_last_not_of returns npos, and npos + 1 wraps to 0, so the whole line is
    // erased. A species that is not offered therefore compares equal to an empty string.
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

// A nation menu row: the entry at column 1, the label at column 20.
std::string nation_row(const std::string& entry, const std::string& label) {
    // The padding fills the entry to 19 characters, so the label starts at the twentieth: " 1.
    // Austrin" has 11 characters and gets 8 blanks. An entry longer than 19 would make the
    // unsigned subtraction wrap, so callers must keep entries short.
    return entry + std::string(19 - entry.size(), ' ') + label;
}

// Indexes into AbilityScores, which the nation tests use to say which maximum changes. Index 4 has
// no name because no test here singles it out.
constexpr int str = 0, dex = 1, con = 2, intl = 3, per = 5;

// Gives a test its own session with a scripted console. Tests that loop over a table build a local
// TestSession for each case instead, so that no choice or screen carries over from the case
// before.
class SpeciesChoice : public ::testing::Test {
protected:
    // The references below bind to parts of this object. Members are initialised in declaration
    // order, so it must stay the first of them.
    TestSession t;
    Session& s = t.session;
    CampaignSettings& campaign = s.campaign;
    Character& c = s.character;

    void answers(const std::vector<std::string>& lines) { t.console.add_answers(lines); }

    // As the run flow calls the stage: again after every catalogue keyword.
    void choose() {
        // The switch doubles as the stage's reply. choose_species leaves it set when a species was
        // chosen and clears it when a keyword changed the catalogue, so a cleared switch means the
        // menu must be entered again. It is set anew before each call, or the second menu would
        // not accept keywords.
        do {
            s.dialogue.catalogue_keywords_enabled = true;
            choose_species(s);
        } while (!s.dialogue.catalogue_keywords_enabled);
        // Switched off once the stage is over, so a later direct call of choose_species in the
        // same test does not inherit the keywords.
        s.dialogue.catalogue_keywords_enabled = false;
    }
    // The screen of the first species menu, with no answer to give.
    std::string first_menu() {
        // With no answer queued, the first read throws InputEnded. The console has kept the screen
        // as it stood at that read, so the menu can be examined without choosing anything.
        s.dialogue.catalogue_keywords_enabled = true;
        EXPECT_THROW(choose_species(s), InputEnded);
        return t.console.screen_at_read(0);
    }
    // Fills one home-made slot. In the standard menu slot n is entry 13 + n, so slot 2 is chosen
    // with 15. A slot that is not named stays empty and is not offered.
    void name_slot(int slot, const std::string& name, AbilityScores maxima = {12, 13, 14, 15, 16, 11}) {
        campaign.slot(slot).name = name;
        campaign.slot(slot).ability_max = maxima;
    }
};

// Reads the left half of the first menu and compares all thirteen places, so an entry that should
// be hidden fails the test as surely as one that is missing.
TEST_F(SpeciesChoice, OfferedEntriesByCampaignEraRoleAndPolicies) {
    struct Case {
        const char* what;
        CampaignKind kind;
        ProgressLevel level;
        bool supporting_cast;
        std::uint8_t cybergear, psionics;
        bool mindwalkers;
        std::vector<int> offered;
    };
    // The thirteen entries of the standard list. The cases with a restricting policy are this list
    // with the closed numbers taken out: 3 for cybergear, 2 and 9 for psionics, 10 for
    // mindwalkers.
    const std::vector<int> all{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    // The era alone decides the first cases: below level 5 only entry 1 remains, level 5 adds 2, 3
    // and 5, and level 7 opens the rest. Robots, entry 13, come one level earlier for supporting
    // cast, at 6. The policy cases then stay at level 7, where the era closes nothing, so a
    // missing number can only come from the policy.
    const Case cases[] = {
        {"only Humans before the Information Age", CampaignKind::Individual, 4, true, 3, 3, true, {1}},
        {"Stone Age", CampaignKind::Orrenvast, 0, false, 3, 3, true, {1}},
        {"Information Age hero", CampaignKind::Individual, 5, false, 3, 3, true, {1, 2, 3, 5}},
        {"Fusion Age supporting cast gets robots", CampaignKind::Individual, 6, true, 3, 3, true, {1, 2, 3, 5, 13}},
        {"Gravity Age hero", CampaignKind::Individual, 7, false, 3, 3, true, all},
        {"Energy Age supporting cast", CampaignKind::Orrenvast, 8, true, 3, 3, true, all},
        {"damaged era above the Energy Age", CampaignKind::Individual, 200, false, 3, 3, true, all},
        {"no cybergear: no Mechalus", CampaignKind::Individual, 7, false, 1, 3, true,
         {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {"cybergear for Mechalus only keeps them", CampaignKind::Individual, 7, false, 2, 3, true, all},
        {"no psionics: no Fraal, no Deepfallen", CampaignKind::Orrenvast, 7, false, 3, 1, true,
         {1, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13}},
        {"no mindwalkers: no Riglia", CampaignKind::Individual, 7, false, 3, 3, false,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13}},
        {"Nyxhollow from the Information Age, whatever the policies", CampaignKind::Nyxhollow, 5, false, 1, 1,
         false, {1, 2, 3, 4, 5, 6}},
        {"Nyxhollow Energy Age", CampaignKind::Nyxhollow, 8, true, 3, 3, true, {1, 2, 3, 4, 5, 6}},
        {"Nyxhollow before the Information Age", CampaignKind::Nyxhollow, 4, false, 3, 3, true, {1}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TestSession fresh;
        fresh.session.campaign.campaign_kind = k.kind;
        fresh.session.campaign.progress_level = k.level;
        fresh.session.campaign.cybergear_policy = k.cybergear;
        fresh.session.campaign.psionics_policy = k.psionics;
        fresh.session.campaign.mindwalkers_exist = k.mindwalkers;
        fresh.session.character.supporting_cast = k.supporting_cast;
        fresh.session.dialogue.catalogue_keywords_enabled = true;
        EXPECT_THROW(choose_species(fresh.session), InputEnded);
        const std::string& screen = fresh.console.screen_at_read(0);
        const bool nyxhollow = k.kind == CampaignKind::Nyxhollow;
        // Entry n stands on row n + 2, so entry 1 is on row 3 and entry 13 on row 15. Hidden
        // entries leave their row blank and the others keep their numbers.
        for (int n = 1; n <= 13; ++n) {
            const bool offered = std::find(k.offered.begin(), k.offered.end(), n) != k.offered.end();
            // The name tables are read only for offered entries. The Nyxhollow cases offer nothing
            // above 6, so the shorter list is never indexed beyond its sixth name, although the
            // loop runs to 13.
            const std::string expected =
                offered ? menu_entry(n, (nyxhollow ? nyxhollow_species[n - 1] : standard_species[n - 1]).name) : "";
            EXPECT_EQ(left_half(screen, n + 2), expected) << "entry " << n;
        }
    }
}

TEST_F(SpeciesChoice, HeadingAndHintsByCampaignKind) {
    struct Case {
        CampaignKind kind;
        const char* heading;
        const char* row_19;
        const char* row_23;
    };
    // The hints on rows 19 and 23 depend on the campaign kind alone, while the prompt stays on row
    // 21 in all three cases.
    const Case cases[] = {
        {CampaignKind::Individual, "Choose your species (pp. 21-30 or other sources):", "Type \"WH\" for WYRM races",
         "Type WH for Wyrmhold races & classes"},
        {CampaignKind::Orrenvast, "Choose your species (pp. 21-30 or other sources):", "", ""},
        {CampaignKind::Nyxhollow, "Choose your species:", "", ""},
    };
    for (const Case& k : cases) {
        TestSession fresh;
        fresh.session.campaign.campaign_kind = k.kind;
        fresh.session.dialogue.catalogue_keywords_enabled = true;
        EXPECT_THROW(choose_species(fresh.session), InputEnded);
        const std::string& screen = fresh.console.screen_at_read(0);
        EXPECT_EQ(row_of(screen, 1), k.heading);
        EXPECT_EQ(row_of(screen, 19), k.row_19);
        EXPECT_EQ(row_of(screen, 21), "Enter your choice:");
        EXPECT_EQ(row_of(screen, 23), k.row_23);
    }
}

// The same number means another species in this campaign: 3 is Mechalus in the standard list and
// Kinori here. Name, maxima and species must all come from the Nyxhollow table, not just the text
// on the screen.
TEST_F(SpeciesChoice, NyxhollowEntriesCarryTheirOwnNamesAndMaxima) {
    campaign.campaign_kind = CampaignKind::Nyxhollow;
    campaign.progress_level = 5;
    campaign.cybergear_policy = 1;  // closes Mechalus, not the Kinori in the same place
    answers({"3"});
    choose();
    EXPECT_EQ(row_of(t.console.screen_at_read(0), 5), " 3. Kinori");
    EXPECT_EQ(c.species, Species::Kinori);
    EXPECT_EQ(c.species_name, "Kinori");
    EXPECT_EQ(c.ability_max, (AbilityScores{11, 14, 11, 14, 12, 12}));
    EXPECT_EQ(c.nation, Nation::None);
}

TEST_F(SpeciesChoice, InvalidAnswersRedrawTheMenuUntilAnOfferedEntryIsTyped) {
    // At level 4 the catalogue offers Human only, which makes 2 and 13 hidden entries. With slot 2
    // named, 14 is the empty slot 1 and 15 is the one home-made species that can be chosen.
    campaign.progress_level = 4;
    name_slot(2, "Beta");
    // Not a number, out of range, hidden species, an empty slot, a partial number, an empty line.
    answers({"x", "0", "26", "-1", "2", "13", "14", "12x", "", "15"});
    // Nine of the ten answers are refused and the last is accepted, so the menu is read ten times.
    // "12x" has to be refused as a whole; reading only its leading digits would turn it into a
    // number.
    choose();
    EXPECT_EQ(t.console.screens().size(), 10u);
    // A refused answer leaves no message and no trace of the typed text: the screen at every later
    // read equals the first one.
    for (std::size_t read = 1; read < 10; ++read) EXPECT_EQ(t.console.screen_at_read(read), t.console.screen_at_read(0));
    EXPECT_EQ(c.home_made_slot, 2);
    // A home-made species has no value of its own in Species. The slot number identifies it, and
    // species stays None.
    EXPECT_EQ(c.species, Species::None);
    EXPECT_EQ(c.species_name, "Beta");
}

TEST_F(SpeciesChoice, NyxhollowMenuRefusesTheNumbersOfTheLongerStandardList) {
    campaign.campaign_kind = CampaignKind::Nyxhollow;
    campaign.progress_level = 8;
    // 7 and 13 are valid in the standard list but lie beyond the six entries here, so both redraw
    // the menu and 6 is taken at the third read.
    answers({"7", "13", "6"});
    choose();
    EXPECT_EQ(t.console.screens().size(), 3u);
    EXPECT_EQ(c.species, Species::Sasquatch);
}

// Slot n is drawn on row n + 2, beside catalogue entry n, with the number 13 + n. An empty slot
// leaves a hole in the right half, and the later slots do not move up.
TEST_F(SpeciesChoice, HomeMadeSpeciesStandBesideBothCatalogues) {
    name_slot(1, "Alpha");
    name_slot(3, "Gamma", {11, 12, 13, 14, 15, 16});
    const std::string screen = first_menu();
    EXPECT_EQ(row_of(screen, 3).substr(40), "14. Alpha");
    EXPECT_LE(row_of(screen, 4).size(), 40u);  // nothing at column 41 for the empty slot 2
    EXPECT_EQ(row_of(screen, 5).substr(40), "16. Gamma");

    // first_menu used up the fixture's console by running out of input, so the choice itself is
    // made in a second session. It receives a copy of the campaign and with it the named slots.
    TestSession standard({"16"});
    standard.session.campaign = campaign;
    standard.session.campaign.campaign_kind = CampaignKind::Orrenvast;  // a special race takes no nation
    standard.session.dialogue.catalogue_keywords_enabled = true;
    choose_species(standard.session);
    EXPECT_EQ(standard.session.character.home_made_slot, 3);
    EXPECT_EQ(standard.session.character.species, Species::None);
    EXPECT_EQ(standard.session.character.species_name, "Gamma");
    EXPECT_EQ(standard.session.character.ability_max, (AbilityScores{11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(standard.session.character.nation, Nation::None);
    // A single screen shows that no nation menu followed, although the campaign is an Orrenvast
    // one.
    EXPECT_EQ(standard.console.screens().size(), 1u);
}

// The slots follow the seven races here, so slot n has the number 7 + n: Alpha is 8 and Gamma is
// 10. The empty slot 2 loses its row but not its number, which is why the list jumps from 8 to 10
// on neighbouring rows.
TEST_F(SpeciesChoice, FantasyMenuListsRacesThenTheSpecialRacesWithoutGaps) {
    name_slot(1, "Alpha");
    name_slot(3, "Gamma", {11, 12, 13, 14, 15, 16});
    // Setting the flag directly opens the fantasy menu at the first call, without typing a
    // keyword.
    c.fantasy_race = true;
    answers({"9", "20", "10"});
    choose();
    const std::string& screen = t.console.screen_at_read(0);
    const char* expected[] = {"Choose your species:", "",          " 1. Human",   " 2. Half-Elf", " 3. Elf",
                              " 4. Dwarf",            " 5. Gnome", " 6. Halfling", " 7. Half-Orc", " 8. Alpha",
                              "10. Gamma",            "",          "Enter your choice:"};
    // Rows count from 1 and the array from 0. The prompt on row 13 follows the list, so its place
    // depends on how many slots are named.
    for (int r = 1; r <= 13; ++r) EXPECT_EQ(row_of(screen, r), expected[r - 1]) << "row " << r;
    EXPECT_EQ(row_of(screen, 23), "Type KO to return to Korvessan races & classes");
    EXPECT_EQ(t.console.screens().size(), 3u);  // 9 is an empty slot, 20 out of range
    EXPECT_EQ(c.home_made_slot, 3);
    EXPECT_EQ(c.species_name, "Gamma");
    EXPECT_TRUE(c.fantasy_race);
}

TEST_F(SpeciesChoice, FantasyRacesTakeTheirMaximaAndAHumanFromThemHasNoNation) {
    struct Case {
        const char* answer;
        Species species;
        const char* name;
        AbilityScores maxima;
    };
    const Case cases[] = {
        {"1", Species::Human, "Human", {14, 14, 14, 14, 14, 14}},
        {"3", Species::Elf, "Elf", {14, 15, 13, 14, 14, 14}},
        {"7", Species::HalfOrc, "Half-Orc", {15, 12, 15, 12, 14, 12}},
    };
    // The first answer switches the catalogue and ends the first call; the second call reads the
    // race. No third answer is queued, so a nation menu after Human would throw InputEnded and
    // fail the test.
    for (const Case& k : cases) {
        TestSession fresh({"WH", k.answer});
        Session& fs = fresh.session;
        fs.campaign.campaign_kind = CampaignKind::Orrenvast;
        fs.campaign.progress_level = 0;  // no era closes a Wyrmhold race
        // The same loop as choose() in the fixture, written out because it works on the session of
        // the case.
        do {
            fs.dialogue.catalogue_keywords_enabled = true;
            choose_species(fs);
        } while (!fs.dialogue.catalogue_keywords_enabled);
        EXPECT_EQ(fs.character.species, k.species) << k.name;
        EXPECT_EQ(fs.character.species_name, k.name);
        EXPECT_EQ(fs.character.ability_max, k.maxima) << k.name;
        EXPECT_EQ(fs.character.nation, Nation::None) << k.name;
        EXPECT_TRUE(fs.character.fantasy_race);
        EXPECT_EQ(fresh.console.answers_left(), 0u) << k.name;
    }
}

// The keywords work in every kind of campaign, although only an individual campaign shows the hints.
TEST_F(SpeciesChoice, CatalogueKeywordsSwitchBetweenTheMenus) {
    for (CampaignKind kind : {CampaignKind::Individual, CampaignKind::Orrenvast, CampaignKind::Nyxhollow}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // The answers go to the menus in turn: "Wh" opens the fantasy list, "ko" returns to the
        // campaign's own, "KO" shows that again, and 1 takes Human. The last 1 is read only in an
        // Orrenvast campaign, where it picks the nation Austrin; elsewhere it is left over.
        TestSession fresh({"Wh", "ko", "KO", "1", "1"});
        Session& fs = fresh.session;
        fs.campaign.campaign_kind = kind;
        do {
            fs.dialogue.catalogue_keywords_enabled = true;
            choose_species(fs);
        } while (!fs.dialogue.catalogue_keywords_enabled);
        const std::vector<std::string>& screens = fresh.console.screens();
        const bool orrenvast = kind == CampaignKind::Orrenvast;
        // The screens are indexed below, so a wrong count must stop the case here. Four reads
        // belong to the species menus, and the fifth is the nation menu.
        ASSERT_EQ(screens.size(), orrenvast ? 5u : 4u);
        EXPECT_EQ(row_of(screens[0], 3), " 1. Human");
        EXPECT_EQ(row_of(screens[1], 23), "Type KO to return to Korvessan races & classes");
        EXPECT_EQ(screens[2], screens[0]);  // "ko" brings back the campaign's own list
        EXPECT_EQ(screens[3], screens[0]);  // "KO" at that list shows it again
        if (orrenvast) {
            EXPECT_EQ(row_of(screens[4], 1), "Orrenvast Nation:");
        }
        // Going back with "ko" must clear the flag that "Wh" set, or this Human would count as a
        // fantasy race and get no nation.
        EXPECT_FALSE(fs.character.fantasy_race);
        EXPECT_EQ(fs.character.species, Species::Human);
        EXPECT_EQ(fs.character.species_name, orrenvast ? "Human (Austrin)" : "Human");
        EXPECT_EQ(fresh.console.answers_left(), orrenvast ? 0u : 1u);
    }
}

TEST_F(SpeciesChoice, KeywordsAreWholeLinesInTheirThreeForms) {
    campaign.campaign_kind = CampaignKind::Nyxhollow;
    // Mixed case in the order "wH" and a leading blank are both ordinary invalid answers, so the
    // first three screens are alike. Only "wh" switches, which gives the fourth screen.
    answers({"wH", " wh", "wh"});
    EXPECT_THROW(choose(), InputEnded);  // the fantasy menu waits for an answer
    ASSERT_EQ(t.console.screens().size(), 4u);
    EXPECT_EQ(t.console.screen_at_read(1), t.console.screen_at_read(0));
    EXPECT_EQ(t.console.screen_at_read(2), t.console.screen_at_read(0));
    EXPECT_EQ(row_of(t.console.screen_at_read(3), 3), " 1. Human");
    // Human stands first in both catalogues, so the second entry is what proves that the fantasy
    // list is showing.
    EXPECT_EQ(row_of(t.console.screen_at_read(3), 4), " 2. Half-Elf");
    EXPECT_TRUE(c.fantasy_race);
}

// Called with the keywords switched off, the menu treats them as any other line and still waits for a species.
TEST_F(SpeciesChoice, WithoutTheKeywordSwitchTheMenuWaitsForANumber) {
    answers({"wh", "1"});
    // Calls the stage directly, because choose() would turn the switch on. "wh" is then refused
    // like any wrong answer within the same call, and the menu waits for the next one.
    choose_species(s);
    EXPECT_EQ(t.console.screens().size(), 2u);
    EXPECT_EQ(t.console.screen_at_read(1), t.console.screen_at_read(0));
    EXPECT_FALSE(c.fantasy_race);
    EXPECT_EQ(c.species, Species::Human);
}

// The three parts share one session on purpose: robot_ability_max lives in the run and survives
// from one entry of the menu to the next, so their order matters.
TEST_F(SpeciesChoice, RobotRowFollowsTheEraWheneverTheMenuIsEntered) {
    EXPECT_EQ(s.run.robot_ability_max, (AbilityScores{}));
    c.supporting_cast = true;
    campaign.progress_level = 6;
    answers({"13"});
    choose();
    EXPECT_EQ(c.species, Species::Robot);
    EXPECT_EQ(c.species_name, "Robot");
    EXPECT_EQ(c.ability_max, (AbilityScores{16, 8, 16, 9, 8, 6}));

    // Below the Information Age the row keeps what it had.
    campaign.progress_level = 3;
    // Level 3 offers Human only, so 1 is the answer here. Entering the menu must leave the robot
    // row from level 6 untouched.
    answers({"1"});
    choose();
    EXPECT_EQ(s.run.robot_ability_max, (AbilityScores{16, 8, 16, 9, 8, 6}));

    // A damaged era beyond the Energy Age counts as the Energy Age, not as a robot with no abilities.
    campaign.progress_level = 9;
    c.supporting_cast = false;
    answers({"13"});
    choose();
    EXPECT_EQ(c.ability_max, (AbilityScores{20, 16, 20, 14, 13, 11}));
}

TEST_F(SpeciesChoice, NationMenuShowsNamesAndLabels) {
    campaign.campaign_kind = CampaignKind::Orrenvast;
    campaign.cybergear_policy = 2;
    // The first answer takes Human on the species menu, so screen 0 is that menu and screens 1 to
    // 5 are the nation menu. Four answers are refused before 12 is accepted.
    answers({"1", "5", "16", "0", "x", "12"});
    choose();
    const std::string& menu = t.console.screen_at_read(1);
    EXPECT_EQ(row_of(menu, 1), "Orrenvast Nation:");
    EXPECT_EQ(row_of(menu, 3), nation_row(" 1. Austrin", "gun bonus"));
    // Nation n stands on row n + 2. The hidden entry 5 leaves row 7 blank, and Voidcorp keeps its
    // number 12 on row 14.
    EXPECT_EQ(row_of(menu, 7), "");  // no Nariac without the standard cybergear rule
    EXPECT_EQ(row_of(menu, 14), nation_row("12. Voidcorp", "\"employee\" -- business bonus"));
    EXPECT_EQ(row_of(menu, 17), nation_row("15. Dreth", "achievement benefits at half cost"));
    EXPECT_EQ(row_of(menu, 20), "Your choice:");
    // 5 (the hidden Nariac), 16, 0 and x show the same menu again.
    ASSERT_EQ(t.console.screens().size(), 6u);
    for (std::size_t read = 2; read < 6; ++read) EXPECT_EQ(t.console.screen_at_read(read), menu);
    EXPECT_EQ(c.nation, Nation::Voidcorp);
    EXPECT_EQ(c.species_name, "Human (Voidcorp)");
}

TEST_F(SpeciesChoice, NariacOnlyUnderTheStandardCybergearRule) {
    struct Case {
        std::uint8_t cybergear;
        bool offered;
    };
    const Case cases[] = {{1, false}, {2, false}, {3, true}, {4, false}};  // 4: a damaged campaign file
    for (const Case& k : cases) {
        // One script serves both outcomes. Where Nariac is offered, 5 is accepted and the 4 stays
        // unread; where it is hidden, 5 is refused and 4 takes Inseer.
        TestSession fresh({"5", "4"});
        fresh.session.campaign.campaign_kind = CampaignKind::Orrenvast;
        fresh.session.campaign.cybergear_policy = k.cybergear;
        // choose_nation is called without the species menu before it, so the test supplies the
        // Human whose name the nation is appended to.
        fresh.session.character.species = Species::Human;
        fresh.session.character.species_name = "Human";
        choose_nation(fresh.session);
        EXPECT_EQ(row_of(fresh.console.screen_at_read(0), 7), k.offered ? nation_row(" 5. Nariac", "cyborgs") : "");
        EXPECT_EQ(fresh.session.character.nation, k.offered ? Nation::Nariac : Nation::Inseer)
            << "policy " << int(k.cybergear);
    }
}

TEST_F(SpeciesChoice, NationEffectsOnMaximaAndName) {
    struct Case {
        const char* answer;
        const char* name;
        int changed_a, changed_b;  ///< abilities expected to differ from 14, -1 for none
        std::uint8_t value;
    };
    const Case cases[] = {
        {"2", "Human (Borealin)", intl, -1, 15},
        {"6", "Human (Orion)", per, -1, 15},
        {"10", "Human (Thuldan)", str, con, 15},
        {"14", "Human (Independent)", -1, -1, 14},
        {"7", "Human (Orlamu)", -1, -1, 14},
    };
    for (const Case& k : cases) {
        // Human starts with 14 in all abilities, and the nation then changes at most two of them.
        TestSession fresh({"1", k.answer});
        fresh.session.campaign.campaign_kind = CampaignKind::Orrenvast;
        fresh.session.dialogue.catalogue_keywords_enabled = true;
        choose_species(fresh.session);
        const Character& ch = fresh.session.character;
        EXPECT_EQ(ch.species_name, k.name);
        // Checks the unchanged abilities too. A changed_a or changed_b of -1 matches no index, so
        // Independent and Orlamu must leave 14 everywhere.
        for (int a = 0; a < ability_count; ++a)
            EXPECT_EQ(ch.ability_max[a], (a == k.changed_a || a == k.changed_b) ? k.value : 14)
                << k.name << " ability " << a;
    }
    // Thuldan sets the maxima rather than raising them.
    TestSession thuldan({"10"});
    thuldan.session.character.species_name = "Human";
    // Starts away from 14 to tell setting from adding: strength goes down from 16 to 15 and
    // constitution up from 10 to 15, where adding one would give 17 and 11.
    thuldan.session.character.ability_max = {16, 14, 10, 14, 14, 14};
    choose_nation(thuldan.session);
    EXPECT_EQ(thuldan.session.character.ability_max[str], 15);
    EXPECT_EQ(thuldan.session.character.ability_max[con], 15);
    EXPECT_EQ(thuldan.session.character.ability_max[dex], 14);
}

TEST_F(SpeciesChoice, NationNameIsCutToTwentyCharacters) {
    answers({"14"});
    c.species_name = "Human";
    choose_nation(s);
    EXPECT_EQ(c.species_name, "Human (Independent)");  // 19 characters, not cut

    TestSession longer({"14"});
    // This name has 16 characters, so only " (In" of the appended nation fits into the limit of
    // 20, and the closing bracket is lost.
    longer.session.character.species_name = "Human of Tendril";
    choose_nation(longer.session);
    EXPECT_EQ(longer.session.character.species_name, "Human of Tendril (In");
}

TEST_F(SpeciesChoice, NoNationOutsideOrrenvast) {
    for (CampaignKind kind : {CampaignKind::Individual, CampaignKind::Nyxhollow}) {
        // Only the species answer is queued. If either campaign went on to ask for a nation, the
        // missing input would throw before the checks.
        TestSession fresh({"1"});
        fresh.session.campaign.campaign_kind = kind;
        fresh.session.dialogue.catalogue_keywords_enabled = true;
        choose_species(fresh.session);
        EXPECT_EQ(fresh.session.character.species_name, "Human");
        EXPECT_EQ(fresh.session.character.nation, Nation::None);
        EXPECT_EQ(fresh.console.screens().size(), 1u);
    }
}

}  // namespace
