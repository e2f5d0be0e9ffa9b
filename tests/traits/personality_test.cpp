// Moral attitude, character traits, motivation, name and gender: which entries each character is offered, the
// screens of the menus with their tradition prefix, and who is asked for a player and a gender.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/skill_ids.h"
#include "shell/dialogue.h"
#include "support/scenario.h"
#include "traits/personality.h"
#include "traits/trait_stages.h"

namespace {

// Turns the flags into a list of entry numbers, so a failed comparison prints the entries
// themselves. The walk goes upward from 0, so an expected list has to be in ascending order, and
// entry 0 is listed too when its flag is set.
template <std::size_t N>
std::vector<int> offered_entries(const std::array<bool, N>& offered) {
    std::vector<int> entries;
    for (std::size_t n = 0; n < N; ++n)
        if (offered[n]) entries.push_back(static_cast<int>(n));
    return entries;
}

// The complement of offered_entries, also ascending. Traits and motivations are checked this way
// because their tables then hold only the few closed entries; an empty list means that everything
// is open.
template <std::size_t N>
std::vector<int> withheld_entries(const std::array<bool, N>& offered) {
    std::vector<int> entries;
    for (std::size_t n = 0; n < N; ++n)
        if (!offered[n]) entries.push_back(static_cast<int>(n));
    return entries;
}

// What sets a character's personality limits.
struct Background {
    // With every member at its default, {} stands for the "anyone" rows of the tables.
    FantasyClass fantasy_class = FantasyClass::None;
    // The order matters: the constants and table rows below fill these members by position, so a
    // member inserted in between would silently change what they mean.
    bool diabolism = false, enochian = false, hatire_fx = false;
};

// Builds a fresh character in which only the class and the tradition skills are set. Moral
// attitude, traits and the rest keep their defaults, so a test has to fill them in afterwards.
Character character_with(const Background& b) {
    Character c;
    c.fantasy_class = b.fantasy_class;
    if (b.diabolism) c.skill_rank[skill::Diabolism] = 1;
    if (b.enochian) c.skill_rank[skill::Enochian] = 2;
    if (b.hatire_fx) c.skill_rank[skill::Hatire_FX] = 1;
    return c;
}

constexpr Background paladin{FantasyClass::Paladin}, ranger{FantasyClass::Ranger};
constexpr Background diabolist{FantasyClass::None, true}, enochian{FantasyClass::None, false, true};
constexpr Background hatire{FantasyClass::None, false, false, true};

// Each background narrows the list on its own, and two of them leave only what both allow.
// Diabolist keeps 0 to 5, 10, 11 and 13, Enochian keeps 0, 6 to 9 and 12, so together only entry 0
// is left.
TEST(PersonalityOffers, MoralAttitudesByClassAndTradition) {
    struct Case {
        const char* what;
        Background background;
        std::vector<int> offered;
    };
    const std::vector<int> upright = {0, 6, 7, 8, 9, 12};
    const Case cases[] = {
        {"anyone", {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {"Paladin", paladin, upright},
        {"Ranger", ranger, upright},
        {"Hatire FX", hatire, upright},
        {"Enochian", enochian, upright},
        {"Diabolist", diabolist, {0, 1, 2, 3, 4, 5, 10, 11, 13}},
        {"Diabolist and Enochian", {FantasyClass::None, true, true}, {0}},
        {"Cleric", {FantasyClass::Cleric}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(offered_entries(offered_moral_attitudes(character_with(k.background))), k.offered) << k.what;
}

// The closed traits of a background and of a moral attitude add up. Diabolist closes 5, 18, 20,
// 27, 40 and Worldly closes 18, 25, 28, 34, 35, 47; the last row expects the union, with the
// shared 18 listed once.
TEST(PersonalityOffers, TraitsWithheldByClassTraditionAndMoralAttitude) {
    struct Case {
        const char* what;
        Background background;
        int moral_attitude;
        std::vector<int> withheld;
    };
    const Case cases[] = {
        {"anyone", {}, 0, {}},
        {"Ranger", ranger, 0, {2, 8, 10, 19, 43}},
        {"Enochian", enochian, 0, {2, 8, 10, 19, 43}},
        {"Paladin", paladin, 0, {2, 8, 10, 13, 14, 15, 17, 19, 25, 28, 42, 43, 47}},
        {"Diabolist", diabolist, 0, {5, 18, 20, 27, 40}},
        {"Hatire FX closes no trait", hatire, 0, {}},
        {"Anti-Authority", {}, 1, {14, 21, 22, 48}},
        {"Apathetic", {}, 2, {5, 9, 19}},
        {"Conformist", {}, 3, {26}},
        {"Corrupt", {}, 4, {5, 18, 20, 27}},
        {"Despicable", {}, 5, {5, 18, 20, 27}},
        {"Ethical", {}, 6, {2, 19, 43}},
        {"Gallant", {}, 7, {2, 8, 10, 19, 28, 34, 42, 43}},
        {"Honorable", {}, 8, {2, 19, 43}},
        {"Just", {}, 9, {2, 17, 25, 43, 48}},
        {"Selfish", {}, 10, {5, 8, 18, 20, 27, 28}},
        {"Unscrupulous", {}, 11, {5, 18, 20, 27, 40}},
        {"Virtuous", {}, 12, {2, 8, 10, 11, 13, 15, 17, 19, 20, 28, 39, 43, 47}},
        {"Worldly", {}, 13, {18, 25, 28, 34, 35, 47}},
        {"Diabolist and Worldly", diabolist, 13, {5, 18, 20, 25, 27, 28, 34, 35, 40, 47}},
    };
    for (const Case& k : cases) {
        Character c = character_with(k.background);
        c.moral_attitude = static_cast<u8>(k.moral_attitude);
        EXPECT_EQ(withheld_entries(offered_first_traits(c)), k.withheld) << k.what;
    }
}

// Closing is not always mutual. 1 and 34 close each other, but 26 closes 10 while 10 closes
// nothing but itself, and 12 closes 34 while 34 closes 1. A change to one direction therefore must
// not be mirrored blindly.
TEST(PersonalityOffers, TheFirstTraitClosesItselfAndItsOpposite) {
    struct Case {
        int first, opposite;  // opposite 0: none
    };
    const Case cases[] = {
        {1, 34}, {34, 1}, {7, 8},   {8, 7},   {26, 10}, {14, 29}, {29, 14}, {23, 24}, {24, 23}, {25, 30},
        {30, 25}, {33, 36}, {36, 33}, {38, 46}, {46, 38}, {12, 34}, {10, 0}, {9, 0},   {48, 0},
    };
    for (const Case& k : cases) {
        // A default character has no trait closed in the first menu, as the "anyone" row above
        // shows, so whatever is withheld here comes from the first trait alone.
        Character c;
        c.trait_1 = static_cast<u8>(k.first);
        std::vector<int> expected = {k.first};
        if (k.opposite != 0) expected.push_back(k.opposite);
        // withheld_entries lists upward, while the opposite may be the smaller number: first 34
        // with opposite 1 must be compared as {1, 34}.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(withheld_entries(offered_second_traits(c)), expected) << k.first;
    }
}

// Motivation depends on everything chosen before it: background, moral attitude and both traits.
// Ethical and Honorable close the same traits in the table above, yet only Ethical closes
// motivation 2. The row with traits 9 and 18 makes sure that the second trait counts as well as
// the first.
TEST(PersonalityOffers, MotivationsByAttitudeTraitsClassAndTradition) {
    struct Case {
        const char* what;
        Background background;
        int moral_attitude, trait_1, trait_2;
        std::vector<int> withheld;
    };
    const Case cases[] = {
        {"anyone", {}, 0, 0, 0, {}},
        {"Ethical", {}, 6, 0, 0, {2}},
        {"Gallant", {}, 7, 0, 0, {2}},
        {"Virtuous", {}, 12, 0, 0, {2}},
        {"Honorable", {}, 8, 0, 0, {}},
        {"Compassionate first", {}, 0, 5, 0, {2}},
        {"Generous second", {}, 0, 9, 18, {2}},
        {"Diabolist", diabolist, 0, 0, 0, {7}},
        {"Ranger", ranger, 0, 0, 0, {2, 10, 14}},
        {"Enochian", enochian, 0, 0, 0, {2, 10, 14}},
        {"Paladin", paladin, 0, 0, 0, {2, 6, 10, 14}},
        {"Hatire FX closes no motivation", hatire, 0, 0, 0, {}},
    };
    for (const Case& k : cases) {
        Character c = character_with(k.background);
        c.moral_attitude = static_cast<u8>(k.moral_attitude);
        c.trait_1 = static_cast<u8>(k.trait_1);
        c.trait_2 = static_cast<u8>(k.trait_2);
        EXPECT_EQ(withheld_entries(offered_motivations(c)), k.withheld) << k.what;
    }
}

// ---- The menus on the screen ----------------------------------------------------------------------------------

struct PersonalityDialogue : ::testing::Test {
    // Null until start() runs, and replaced by each further start(), so references taken from
    // character() or console() do not outlive the next call.
    std::unique_ptr<TestSession> test;
    Character& character() { return test->session.character; }
    const ScreenConsole& console() { return test->console; }

    // The answers are the whole input of the session, used up one per read. The character is
    // replaced here, so a test changes its fields only after this call.
    void start(std::vector<std::string> answers, const Background& b = {}) {
        test = std::make_unique<TestSession>(std::move(answers));
        test->session.character = character_with(b);
    }
    // The row of the screen at the n-th read.
    std::string row_at(std::size_t read, int row) {
        // Reads count from 0 and rows from 1. Row 3 is found by stepping past two line ends, so
        // the row has to exist on the screen. On the last row there is no further line end, and
        // the huge length that results makes substr run to the end of the text.
        std::string screen = console().screen_at_read(read);
        std::size_t begin = 0;
        for (int r = 1; r < row; ++r) begin = screen.find('\n', begin) + 1;
        return screen.substr(begin, screen.find('\n', begin) - begin);
    }
    // The text of a row from a column (1-based) up to the next column of the three-column menus.
    std::string cell(std::size_t read, int row, int column) {
        const std::string line = row_at(read, row);
        const std::size_t from = static_cast<std::size_t>(column - 1);
        // A row may end before the column starts, for example when the entries to the right are
        // withheld; that counts as an empty cell, and substr is kept from throwing.
        if (from >= line.size()) return "";
        // The columns start at 1, 30 and 60, so the first is 29 characters wide and the second 30.
        // A third-column text simply ends with its row.
        std::string text = line.substr(from, column == 1 ? 29 : 30);
        // In an all-blank cell find_last_not_of returns npos, and npos + 1 wraps to 0, so the
        // whole text is erased and the cell compares equal to "".
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }
};

TEST_F(PersonalityDialogue, APaladinsMoralAttitudesStandInTheirRowsAndWithheldOnesRedraw) {
    // No number, out of range, withheld (Anti-Authority), then Just.
    start({"x", "14", "1", "9"}, paladin);
    choose_moral_attitude(test->session);
    EXPECT_EQ(character().moral_attitude, 9);
    EXPECT_EQ(console().screens().size(), 4u);
    EXPECT_EQ(row_at(0, 1), "Choose moral attitude (pp. 121-122):");
    EXPECT_EQ(row_at(0, 2), "");
    EXPECT_EQ(row_at(0, 3), " 0. --");
    // Entry n has its fixed place on row n + 3, from row 4 for entry 1 to row 16 for entry 13. A
    // withheld entry leaves its row blank and the ones below do not move up.
    for (int n = 1; n <= 13; ++n) {
        const bool shown = (n >= 6 && n <= 9) || n == 12;
        EXPECT_EQ(row_at(0, n + 3), shown ? menu_entry(n, moral_attitudes[n]) : "") << n;
    }
    EXPECT_EQ(row_at(0, 24), "Enter your choice:");
    // Each refused answer draws the same screen again, with no message and no trace of the answer.
    for (std::size_t read = 1; read < 4; ++read) EXPECT_EQ(console().screen_at_read(read), console().screen_at_read(0));
}

TEST_F(PersonalityDialogue, EveryPersonalityMenuOfADiabolistStartsWithThePrefix) {
    // One answer per read: moral attitude 0, first trait 4, 0 to end the second trait menu,
    // motivation 12. Reads 0 to 3 below follow that order.
    start({"0", "4", "0", "12"}, diabolist);
    choose_moral_attitude(test->session);
    choose_character_traits(test->session);
    choose_motivation(test->session);
    EXPECT_EQ(row_at(0, 1), "Diabolist...Choose moral attitude (pp. 121-122):");
    EXPECT_EQ(row_at(1, 1), "Diabolist...Choose character traits (pp. 122-123):");
    EXPECT_EQ(row_at(2, 1), "Choose another, \"0\" exits:");  // the second trait menu has none
    EXPECT_EQ(row_at(3, 1), "Diabolist...Choose motivation (pp. 119-120):");
    // The wording of entry 12 depends on the background; without diabolism the same row speaks of
    // a Higher Power, as a later test checks.
    EXPECT_EQ(row_at(3, 15), "12. Trust in a Lower Power");
    EXPECT_EQ(row_at(3, 10), "");  // no Helping Others
    EXPECT_EQ(row_at(3, 9), " 6. Fun First");
    EXPECT_EQ(character().trait_1, 4);
    EXPECT_EQ(character().trait_2, 0);
    EXPECT_EQ(character().motivation, 12);
}

TEST_F(PersonalityDialogue, EnochianAndDiabolistPrefixesStandTogether) {
    // Answer 15 is still open to this pair: Diabolist closes motivation 7, and Enochian closes 2,
    // 10 and 14.
    start({"0", "0", "15"}, {FantasyClass::None, true, true});
    choose_moral_attitude(test->session);
    choose_character_traits(test->session);
    choose_motivation(test->session);
    EXPECT_EQ(row_at(0, 1), "Enochian... Diabolist...Choose moral attitude (pp. 121-122):");
    EXPECT_EQ(row_at(1, 1), "Enochian... Diabolist...Choose character traits (pp. 122-123):");
    EXPECT_EQ(row_at(2, 1), "Enochian... Diabolist...Choose motivation (pp. 119-120):");
    EXPECT_EQ(console().screens().size(), 3u);  // a first trait of 0 ends the traits at once
}

TEST_F(PersonalityDialogue, OthersTrustInAHigherPower) {
    start({"12"});
    choose_motivation(test->session);
    EXPECT_EQ(row_at(0, 1), "Choose motivation (pp. 119-120):");
    EXPECT_EQ(row_at(0, 15), "12. Trust in a Higher Power");
    EXPECT_EQ(row_at(0, 18), "15. Yearn to Learn");
    EXPECT_EQ(character().motivation, 12);
}

TEST_F(PersonalityDialogue, TheTwoTraitMenusStandInThreeColumns) {
    // Aggressive; then Aggressive again, Passive and 49 are not offered; Rude.
    start({"1", "1", "34", "49", "42"});
    character().trait_2 = 7;  // a previous answer is forgotten
    choose_character_traits(test->session);
    EXPECT_EQ(character().trait_1, 1);
    EXPECT_EQ(character().trait_2, 42);
    EXPECT_EQ(console().screens().size(), 5u);

    // Sixteen traits to a column, below the 0 entry on row 3. Trait n stands on row 4 + (n - 1) %
    // 16, so 16, 32 and 48 share row 19.
    EXPECT_EQ(row_at(0, 3), " 0. --");
    EXPECT_EQ(cell(0, 4, 1), " 1. Aggressive");
    EXPECT_EQ(cell(0, 4, 30), "17. Frivolous");
    EXPECT_EQ(cell(0, 4, 60), "33. Optimistic");
    EXPECT_EQ(cell(0, 19, 1), "16. Friendly");
    EXPECT_EQ(cell(0, 19, 30), "32. Ominous");
    EXPECT_EQ(cell(0, 19, 60), "48. Trusting");
    EXPECT_EQ(row_at(0, 20), "");
    EXPECT_EQ(row_at(0, 24), "Enter your choice:");

    // The second menu has its 0 entry at the bottom, so the traits start one row higher: trait n
    // is on row 3 + (n - 1) % 16. Trait 34 gives 3 + 33 % 16 = 4, the row where Passive is
    // missing. Closed traits leave a gap here too.
    for (std::size_t read = 1; read < 4; ++read) {
        EXPECT_EQ(row_at(read, 1), "Choose another, \"0\" exits:");
        EXPECT_EQ(cell(read, 3, 1), "");  // no Aggressive
        EXPECT_EQ(cell(read, 3, 30), "17. Frivolous");
        EXPECT_EQ(cell(read, 3, 60), "33. Optimistic");
        EXPECT_EQ(cell(read, 4, 60), "");  // no Passive
        EXPECT_EQ(cell(read, 18, 1), "16. Friendly");
        EXPECT_EQ(cell(read, 18, 60), "48. Trusting");
        EXPECT_EQ(row_at(read, 19), "");
        EXPECT_EQ(row_at(read, 20), " 0. DONE");
        EXPECT_EQ(row_at(read, 24), "Enter your choice:");
    }
}

TEST_F(PersonalityDialogue, EnergeticAlsoClosesPassiveAndZeroEndsWithOneTrait) {
    start({"12", "34", "0"});
    choose_character_traits(test->session);
    EXPECT_EQ(character().trait_1, 12);
    EXPECT_EQ(character().trait_2, 0);
    EXPECT_EQ(console().screens().size(), 3u);  // Passive redrew the second menu
    EXPECT_EQ(cell(1, 4, 60), "");
    // Trait 35 stays on row 3 + 34 % 16 = 5 although the cell above it is empty.
    EXPECT_EQ(cell(1, 5, 60), "35. Peaceful");
}

TEST_F(PersonalityDialogue, TheMotivationMenuFollowsTheChosenTraits) {
    // The 0 goes to the moral attitude, which by itself closes no motivation. The 2 is then
    // refused because of trait 5, and 3 is taken.
    start({"0", "2", "3"});
    choose_moral_attitude(test->session);
    // Set directly, without the trait menus, so the only reads are one for the moral attitude and
    // two for the motivation.
    character().trait_1 = 5;  // Compassionate
    choose_motivation(test->session);
    EXPECT_EQ(row_at(1, 5), "");  // no Can't Get Enough
    EXPECT_EQ(character().motivation, 3);
}

TEST_F(PersonalityDialogue, EndOfInputLeavesEveryMenu) {
    start({});
    // A menu repeats until it gets a valid answer, so running out of input has to leave it by an
    // exception; otherwise it would redraw without end.
    EXPECT_THROW(choose_moral_attitude(test->session), InputEnded);
    EXPECT_THROW(choose_character_traits(test->session), InputEnded);
    // A new session whose single answer is used up by the first trait menu. The calls after that
    // share the exhausted input and throw at their first read.
    start({"3"});
    EXPECT_THROW(choose_character_traits(test->session), InputEnded);  // in the second menu
    EXPECT_THROW(choose_motivation(test->session), InputEnded);
    EXPECT_THROW(choose_name_and_gender(test->session), InputEnded);
}

// ---- Name, player and gender ----------------------------------------------------------------------------------

struct Identity : PersonalityDialogue {
    // Call it after start(), which replaces both the session and the character. The slot number
    // links the character to the species name in the campaign and to the remembered answer in
    // run.home_made_species_gendered.
    void home_made(int slot, std::string name) {
        character().home_made_slot = static_cast<u8>(slot);
        test->session.campaign.slot(slot).name = std::move(name);
    }
};

TEST_F(Identity, AHerosNameIsNeverEmptyAndLongAnswersAreCut) {
    // The two empty answers are refused as a name, but the empty fourth one is accepted as the
    // player name. The reads are thus 0 to 2 for the name, 3 for the player and 4 for the gender.
    start({"", "", "Aurelia Vantablack-Oosterhuis the Third", "", "2"});
    choose_name_and_gender(test->session);
    // Cut to 30 characters, and the cut falls right after a space, which is kept: trailing blanks
    // are not trimmed.
    EXPECT_EQ(character().name, "Aurelia Vantablack-Oosterhuis ");
    EXPECT_EQ(character().player_name, "");
    EXPECT_EQ(character().gender, 2);
    EXPECT_EQ(console().screen_at_read(0), console().screen_at_read(2));
    EXPECT_EQ(row_at(2, 1), "Choose name:");
    EXPECT_EQ(row_at(3, 1), "Player name:");
    EXPECT_EQ(row_at(4, 1), "1. Male   2. Female   Choose:");
    EXPECT_EQ(console().screen().find_first_not_of('\n'), std::string::npos);  // cleared at the end
}

// The player is asked for by heroes only. The gender is skipped for a robot hero and stays 0, yet
// a robot of the supporting cast is asked. Invalid genders such as "0", "x" or "3" repeat the
// question.
TEST_F(Identity, WhoIsAskedForAPlayerAndAGender) {
    struct Case {
        const char* what;
        bool supporting_cast;
        Species species;
        std::vector<std::string> answers;
        const char* player;
        int gender;
    };
    const Case cases[] = {
        {"a hero", false, Species::Human, {"Rho", "Lia", "0", "x", "1"}, "Lia", 1},
        {"a robot hero", false, Species::Robot, {"RX-9", "Tam"}, "Tam", 0},
        {"a robot of the supporting cast", true, Species::Robot, {"RX-9", "2"}, "", 2},
        {"the supporting cast", true, Species::Weren, {"Dace", "3", "1"}, "", 1},
    };
    for (const Case& k : cases) {
        start(k.answers);
        character().supporting_cast = k.supporting_cast;
        character().species = k.species;
        choose_name_and_gender(test->session);
        EXPECT_EQ(character().player_name, k.player) << k.what;
        EXPECT_EQ(character().gender, k.gender) << k.what;
        // Together with InputEnded, which a missing answer would raise, this fixes the number of
        // questions exactly: an answer left over means that a question was skipped.
        EXPECT_EQ(test->console.answers_left(), 0u) << k.what;
        // The name is read 0, so a hero's player prompt is first seen at read 1; -1 means that no
        // read showed it.
        EXPECT_EQ(console().find_read("Player name:"), k.supporting_cast ? -1 : 1) << k.what;
    }
}

TEST_F(Identity, AHomeMadeSpeciesIsAskedAboutGenderOncePerRun) {
    // First hero of slot 3: "sure" is no answer; no, so no gender.
    start({"Vor", "", "sure", "n", "Vek", "", "Vas", "", "y", "2"});
    home_made(3, "Quillan");
    choose_name_and_gender(test->session);
    EXPECT_EQ(character().gender, 0);
    EXPECT_EQ(row_at(2, 1), "Does the Quillan species exist as male and female? (Y/N)");
    EXPECT_EQ(row_at(3, 1), "Does the Quillan species exist as male and female? (Y/N)");  // asked from a clear screen
    // The remembered answer is 1 for yes and 2 for no, kept per slot.
    EXPECT_EQ(test->session.run.home_made_species_gendered[3], 2);

    // The next hero of the same species is not asked again, nor asked for a gender.
    Session& s = test->session;
    // Only the character is replaced. Calling start() instead would also replace the run, and with
    // it the remembered answer this step depends on.
    s.character = Character{};
    home_made(3, "Quillan");
    const std::size_t reads = console().screens().size();
    choose_name_and_gender(s);
    EXPECT_EQ(character().name, "Vek");
    EXPECT_EQ(character().gender, 0);
    // Two more reads, the name and the player, and nothing about the species or the gender.
    EXPECT_EQ(console().screens().size(), reads + 2);

    // Another species is asked; yes, so the gender follows.
    s.character = Character{};
    // The answer is remembered by slot, so the no given for slot 3 does not carry over to slot 5.
    home_made(5, "Orm");
    choose_name_and_gender(s);
    EXPECT_EQ(character().gender, 2);
    EXPECT_EQ(s.run.home_made_species_gendered[5], 1);
    EXPECT_GE(console().find_read("Does the Orm species exist as male and female? (Y/N)"), 0);
    EXPECT_EQ(test->console.answers_left(), 0u);
}

TEST_F(Identity, AGenderedHomeMadeSpeciesGoesStraightToTheGender) {
    start({"Ulo", "Pat", "1"});
    home_made(1, "Zorn");
    // A yes from earlier in the run, set by hand: the three answers cover name, player and gender,
    // with none for the species question.
    test->session.run.home_made_species_gendered[1] = 1;
    choose_name_and_gender(test->session);
    EXPECT_EQ(character().gender, 1);
    EXPECT_EQ(console().find_read("Does the"), -1);
}

TEST_F(Identity, SupportingCastOfAHomeMadeSpeciesIsAskedForAGender) {
    start({"Ulo", "2"});
    character().supporting_cast = true;
    home_made(1, "Zorn");
    // The stored no would spare a hero the gender question. Supporting cast is asked all the same,
    // and the stored answer must come out unchanged, since later heroes of the species rely on it.
    test->session.run.home_made_species_gendered[1] = 2;
    choose_name_and_gender(test->session);
    EXPECT_EQ(character().gender, 2);
    EXPECT_EQ(test->session.run.home_made_species_gendered[1], 2);
}

}  // namespace
