// The weapon and armour stages: menus by technological age, their navigation, picks and the sheet lines.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "equipment/equipment_item.h"
#include "equipment/equipment_stages.h"
#include "sheet/sheet_sections.h"
#include "sheet/sheet_writer.h"
#include "support/scenario.h"
#include "support/screen_text.h"

namespace {

// Runs the weapon and armour menus with scripted answers and checks which age is shown, how the
// lines below the items are laid out, what a pick changes and how the chosen items appear on the
// character sheet. Both stages share the same menu rules, so many tests take the stage as a
// parameter and repeat their checks for each. A test builds a session, runs a stage until 0 ends
// it, and then compares the screen kept for each read or writes a sheet section from the character
// the stage filled in. Ages are numbered 0 for Stone to 8 for Energy and index the title tables.
enum class Stage { Weapons, Armour };

// Abilities are all 10, so untrained scores come out as 5/ 2/ 1 unless a test replaces them. The
// level is cast without a range check, which lets a test pass 200 as a damaged campaign value.
// With no answers, the first read of the stage throws InputEnded.
std::unique_ptr<TestSession> character(Species species, int level, std::vector<std::string> answers = {}) {
    auto t = std::make_unique<TestSession>(std::move(answers));
    t->session.character.species = species;
    t->session.character.abilities = {10, 10, 10, 10, 10, 10};
    t->session.campaign.progress_level = static_cast<ProgressLevel>(level);
    return t;
}

void run(Stage stage, Session& s) {
    if (stage == Stage::Weapons)
        choose_weapons(s);
    else
        choose_armour(s);
}

// Rows are counted from 1, as in row_of, so first is a screen row and not an index.
std::vector<std::string> rows_from(const std::string& screen, int first, std::size_t count) {
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < count; ++i) rows.push_back(row_of(screen, first + static_cast<int>(i)));
    return rows;
}

// The texts are compared literally: two ages carry underscores and the armour menus spell the word
// "armor". The position in the table is the age number, so the order must not change.
const std::vector<std::string> weapon_titles = {
    "Stone Age.  Choose weapon(s):",       "Bronze / Iron Age.  Choose weapon(s):",
    "Middle_Ages.  Choose weapon(s):",     "Age_of_Reason.  Choose weapon(s):",
    "Industrial Age.  Choose weapon(s):",  "Information Age.  Choose weapon(s):",
    "Fusion Age.  Choose weapon(s):",      "Gravity Age.  Choose weapon(s):",
    "Energy Age.  Choose weapon(s):",
};
const std::vector<std::string> armour_titles = {
    "Stone Age.  Choose armor:",       "Bronze / Iron Age.  Choose armor:", "Middle_Ages.  Choose armor:",
    "Age_of_Reason.  Choose armor:",   "Industrial Age.  Choose armor:",    "Information Age.  Choose armor:",
    "Fusion Age.  Choose armor:",      "Gravity Age.  Choose armor:",       "Energy Age.  Choose armor:",
};

TEST(AgeMenus, NavigationBetweenTheAges) {
    struct Case {
        const char* what;
        Stage stage;
        Species species;
        int level;
        std::vector<std::string> answers;
        std::vector<int> ages_seen;  ///< the menu's age at each answer
    };
    // The number that moves to another age depends on the menu: Earlier Age is the item count plus
    // 1 and Later Age comes after it. At level 7 the Gravity Age has 19 weapons, so 21 is refused,
    // 20 goes down to the Fusion Age with its 17 weapons, and 19 there climbs back. The ages seen
    // are 7, 7, 6, 7.
    const Case cases[] = {
        {"level 7: the Gravity Age, no later age", Stage::Weapons, Species::Human, 7, {"21", "20", "19", "0"},
         {7, 7, 6, 7}},
        {"level 8: the Energy Age has no Later Age", Stage::Weapons, Species::Human, 8, {"13", "12", "21", "0"},
         {8, 8, 7, 8}},
        {"a Weren at level 1 starts in the Age of Reason and climbs back only to level 1", Stage::Weapons,
         Species::Weren, 1, {"9", "8", "9", "6", "7", "7", "0"}, {3, 3, 2, 1, 0, 1, 1}},
        {"a Weren at level 7 may go up from the Age of Reason", Stage::Weapons, Species::Weren, 7, {"9", "0"}, {3, 4}},
        {"level 0: the Stone Age alone", Stage::Weapons, Species::Human, 0, {"7", "0"}, {0, 0}},
        {"a damaged level above 8 opens the Energy Age", Stage::Weapons, Species::Human, 200, {"13", "0"}, {8, 8}},
        {"armour, level 7: Later Age refused", Stage::Armour, Species::Human, 7, {"8", "7", "8", "0"}, {7, 7, 6, 7}},
        {"armour, level 0: the Stone Age alone", Stage::Armour, Species::Human, 0, {"2", "0"}, {0, 0}},
        {"armour, a Weren at level 1", Stage::Armour, Species::Weren, 1, {"3", "2", "5", "4", "2", "5", "0"},
         {3, 3, 2, 1, 0, 1, 1}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto t = character(k.species, k.level, k.answers);
        run(k.stage, t->session);
        EXPECT_EQ(t->console.answers_left(), 0u);
        const std::vector<std::string>& titles = k.stage == Stage::Weapons ? weapon_titles : armour_titles;
        // There must be one screen for each answer, including the final 0. This has to be fatal,
        // since the loop below indexes the screens by read.
        ASSERT_EQ(t->console.screens().size(), k.ages_seen.size());
        for (std::size_t read = 0; read < k.ages_seen.size(); ++read)
            EXPECT_EQ(row_of(t->console.screen_at_read(read), 1), titles[k.ages_seen[read]]) << "answer " << read;
        // Numbers used for moving, and those refused, must not be taken for items.
        EXPECT_FALSE(t->session.character.weapon_chosen || t->session.character.armour_chosen);
    }
}

// The common layout: a blank row, whichever of the two moves exist, then DONE and the prompt, each
// after a blank row. An empty argument leaves its row out entirely, as in the Stone Age, which has
// no earlier age. Ages that differ from this spell out their rows in the table.
std::vector<std::string> standard_lines(const std::string& earlier, const std::string& later) {
    std::vector<std::string> lines{""};
    if (!earlier.empty()) lines.push_back(earlier);
    if (!later.empty()) lines.push_back(later);
    lines.insert(lines.end(), {"", " 0. DONE", "", "Enter your choice:"});
    return lines;
}

TEST(AgeMenus, TheLinesBelowTheItemsOfEveryAge) {
    struct Case {
        Stage stage;
        std::vector<std::string> walk_down;                 ///< Earlier Age from the Energy Age to the Stone Age
        std::array<int, age_count> sizes;                   ///< items per age
        std::array<std::vector<std::string>, age_count> lines;  ///< below the items, by age
    };
    // The walk starts at level 8 so that all nine ages can be visited in one run, each answer
    // being the item count plus 1: 11 weapons give 12, then 19 give 20. Long menus save rows: the
    // Fusion Age weapons drop the blank before DONE, and the Gravity Age puts both moves and DONE
    // on one row.
    const Case cases[] = {
        {Stage::Weapons,
         {"12", "20", "18", "15", "13", "8", "9", "6", "0"},
         {6, 5, 8, 7, 12, 14, 17, 19, 11},
         {{standard_lines("", " 7. Later Age"), standard_lines(" 6. Earlier Age", " 7. Later Age"),
          standard_lines(" 9. Earlier Age", "10. Later Age"), standard_lines(" 8. Earlier Age", " 9. Later Age"),
          standard_lines("13. Earlier Age", "14. Later Age"), standard_lines("15. Earlier Age", "16. Later Age"),
          {"", "18. Earlier Age", "19. Later Age", " 0. DONE", "", "Enter your choice:"},
          {"20. Earlier Age       21. Later Age       0. DONE", "", "Enter your choice:"},
          standard_lines("12. Earlier Age", "")}}},
        {Stage::Armour,
         {"6", "7", "7", "5", "2", "2", "5", "4", "0"},
         {1, 3, 4, 1, 1, 4, 6, 6, 5},
         {{{" 2. Later Age", "", " 0. DONE", "", "Enter your choice:"},
          standard_lines(" 4. Earlier Age", " 5. Later Age"),
          standard_lines(" 5. Earlier Age", " 6. Later Age"), standard_lines(" 2. Earlier Age", " 3. Later Age"),
          standard_lines(" 2. Earlier Age", " 3. Later Age"), standard_lines(" 5. Earlier Age", " 6. Later Age"),
          standard_lines(" 7. Earlier Age", " 8. Later Age"), standard_lines(" 7. Earlier Age", " 8. Later Age"),
          standard_lines(" 6. Earlier Age", "")}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.stage == Stage::Weapons ? "weapons" : "armour");
        auto t = character(Species::Human, 8, k.walk_down);
        run(k.stage, t->session);
        ASSERT_EQ(t->console.screens().size(), 9u);
        for (int age = 8; age >= 0; --age) {
            SCOPED_TRACE(age);
            // Read 0 is the Energy Age and each answer goes down one age, so age 8 is read 0 and
            // age 0 is read 8.
            const std::string& screen = t->console.screen_at_read(8 - age);
            // Items start on row 3, so the first row below them is the item count plus 3. With the
            // 19 Gravity Age weapons that is row 22.
            const int first = k.sizes[age] + 3;
            EXPECT_EQ(rows_from(screen, first, k.lines[age].size()), k.lines[age]);
            // The rest of the 25 rows must be empty. For the Gravity Age weapons, three lines from
            // row 22 leave 26 - 22 - 3 = 1 row; for the Fusion Age, six lines from row 20 leave
            // none.
            EXPECT_EQ(rows_from(screen, first + static_cast<int>(k.lines[age].size()),
                                26 - first - k.lines[age].size()),
                      std::vector<std::string>(26 - first - k.lines[age].size(), ""));
        }
    }
}

// Uses the raw transcript because the row comparisons elsewhere do not show blanks at the end of a
// line. At level 7 there is no Later Age, but the gap before it is still printed: in the middle of
// the weapon line, and at the end of the armour line.
TEST(AgeMenus, TrailingBlanksOfTheGravityAgeLines) {
    auto weapons = character(Species::Human, 7, {"0"});
    choose_weapons(weapons->session);
    EXPECT_NE(weapons->console.transcript().find("20. Earlier Age              0. DONE\n\nEnter your choice: "),
              std::string::npos);
    auto armour = character(Species::Human, 7, {"0"});
    choose_armour(armour->session);
    EXPECT_NE(armour->console.transcript().find("\n\n 7. Earlier Age       \n\n 0. DONE\n\nEnter your choice: "),
              std::string::npos);
}

TEST(AgeMenus, AChosenItemLeavesItsRowEmptyAndTheOthersKeepTheirNumbers) {
    for (Stage stage : {Stage::Weapons, Stage::Armour}) {
        auto t = character(Species::Human, 0, {"3", "3", "0"});
        // The Stone Age has a single armour, so the armour run uses the Middle Ages, where item 3
        // exists among four.
        if (stage == Stage::Armour) t = character(Species::Human, 2, {"3", "3", "0"});
        run(stage, t->session);
        const Character& c = t->session.character;
        const std::string& before = t->console.screen_at_read(0);
        const std::string& after = t->console.screen_at_read(1);
        EXPECT_NE(row_of(before, 5), "");
        EXPECT_EQ(row_of(after, 5), "");
        // Item 3 stands on row 5. The rows around it must not move up, or the numbers on screen
        // would no longer match the items they pick.
        for (int row : {3, 4, 6, 7, 8}) EXPECT_EQ(row_of(after, row), row_of(before, row)) << row;
        EXPECT_EQ(t->console.screen_at_read(2), after);  // the same number again changes nothing
        if (stage == Stage::Weapons) {
            EXPECT_EQ(row_of(before, 5).substr(0, 16), " 3. Quarterstaff");
            EXPECT_EQ(row_of(after, 6).substr(0, 9), " 4. Spear");
            // The menu number is local to its age, while the character's flags use the catalogue
            // number: weapon 3 of the Stone Age is entry 96. Checking all entries, from 1 up, also
            // shows that no other flag was set.
            for (std::size_t n = 1; n <= weapon_entries; ++n) EXPECT_EQ(c.weapons[n], n == 96) << n;
            EXPECT_TRUE(c.weapon_chosen);
        } else {
            EXPECT_EQ(row_of(before, 5).substr(0, 17), " 3. Plate_partial");
            // The same mapping for armour: item 3 of the Middle Ages is catalogue entry 7.
            for (std::size_t n = 1; n <= armour_entries; ++n) EXPECT_EQ(c.armour[n], n == 7) << n;
            EXPECT_TRUE(c.armour_chosen);
        }
    }
}

TEST(AgeMenus, AnswersThatAreNoEntryShowTheSameMenu) {
    for (Stage stage : {Stage::Weapons, Stage::Armour}) {
        // An answer has to be a plain number in full: "1a" and " 1" must not be read as item 1. 22
        // is the first number past the weapon menu, whose 19 items are followed by the moves 20
        // and 21.
        auto t = character(Species::Human, 7, {"x", "", "-1", "99", "1000", "1a", " 1", "22", "0"});
        run(stage, t->session);
        const auto& screens = t->console.screens();
        ASSERT_EQ(screens.size(), 9u);
        for (const std::string& screen : screens) EXPECT_EQ(screen, screens[0]);
        EXPECT_FALSE(t->session.character.weapon_chosen || t->session.character.armour_chosen);
    }
}

TEST(AgeMenus, SpeciesWithoutWeaponsOrArmour) {
    struct Case {
        Species species;
        bool weapons, armour;
    };
    const Case cases[] = {
        {Species::Riglia, false, false}, {Species::Bhruu, false, false}, {Species::Xereen, false, false},
        {Species::Robot, true, false},   {Species::Weren, true, true},   {Species::None, true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.species));
        for (Stage stage : {Stage::Weapons, Stage::Armour}) {
            auto t = character(k.species, 7);
            const bool shown = stage == Stage::Weapons ? k.weapons : k.armour;
            // No answers are queued, so a stage that shows its menu fails on its first read with
            // InputEnded, after exactly one screen. A species without the stage must return before
            // it draws or reads anything.
            if (shown)
                EXPECT_THROW(run(stage, t->session), InputEnded);
            else
                EXPECT_NO_THROW(run(stage, t->session));
            EXPECT_EQ(t->console.screens().size(), shown ? 1u : 0u);
        }
    }
}

TEST(AgeMenus, TheStageStartsFromNothingChosen) {
    // One 0 for each stage, as the two run one after the other on the same console.
    auto t = character(Species::Human, 7, {"0", "0"});
    Character& c = t->session.character;
    // Marks left from an earlier pass must be cleared when the stage starts, both the single item
    // and the summary flag, even if the player then chooses nothing.
    c.weapons[12] = c.weapon_chosen = true;
    c.armour[21] = c.armour_chosen = true;
    choose_weapons(t->session);
    choose_armour(t->session);
    EXPECT_FALSE(c.weapons[12] || c.weapon_chosen || c.armour[21] || c.armour_chosen);
}

TEST(AgeMenus, MenuAndSheetScoresOfAnItem) {
    struct Rank {
        SkillId skill;
        int rank;
    };
    struct Case {
        const char* name;
        Stage stage;
        int level;
        int number;  ///< in its age's menu
        std::vector<Rank> ranks;
        std::string menu_score;  ///< at column 30; empty for none
        std::string sheet_line;
    };
    const Case cases[] = {
        {"Club", Stage::Weapons, 0, 1, {}, " 4/ 2/ 1", "    Club                 4/ 2/ 1   LI/O  d4+1s/dw4/d4+1w"},
        {"Shotgun_autoflec", Stage::Weapons, 6, 8, {{skill::Rifle, 3}}, "11/ 5/ 2",
         "    Shotgun_autoflec     4/ 2/ 1   HI/O  d4w/d6w/d4m"},
        {"SAM_handheld", Stage::Weapons, 5, 14, {{skill::Indirect_fire, 2}}, "11/ 5/ 2",
         "    SAM_handheld         4/ 2/ 1   En/G  d4w/d6w/d6+4w"},
        {"Helm", Stage::Armour, 1, 2, {{skill::Armor_Operation, 1}}, "",
         "    Helm                 9/ 4/ 2   O   +1/0/0"},
        {"Shield_small", Stage::Armour, 1, 3, {{skill::Armor_Operation, 1}}, "",
         "    Shield_small         9/ 4/ 2   O   +1/0/0"},
        {"Attack_armor", Stage::Armour, 6, 2, {}, "unusable", "    Attack_armor         4/ 2/ 1   O   d4+1/d6+1/d6-1"},
        {"Attack_armor_pow", Stage::Armour, 6, 3, {}, " 4/ 2/ 1",
         "    Attack_armor_pow    can't use   G   d6+1/d6+2/d6"},
        {"Body_tank", Stage::Armour, 7, 1, {}, "unusable", "    Body_tank           can't use   G   2d4+1/2d4+1/2d4"},
        {"Body_tank", Stage::Armour, 7, 1, {{skill::Armor_Operation, 1}}, " 9/ 4/ 2",
         "    Body_tank            9/ 4/ 2   G   2d4+1/2d4+1/2d4"},
        {"Leather_armor", Stage::Armour, 1, 1, {}, "", "    Leather_armor                  O   d6-2/d6-4/d6-4"},
        {"Great_Axe", Stage::Weapons, 2, 3, {}, " 4/ 2/ 1",
         "    Great_axe            4/ 2/ 1   LI/O  d6+1w/d6+2w/d4+1m"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto t = character(Species::Human, k.level, {std::to_string(k.number), "0"});
        Character& c = t->session.character;
        c.abilities = {9, 8, 10, 10, 10, 10};
        for (const Rank& r : k.ranks) c.skill_rank[r.skill] = static_cast<i16>(r.rank);
        run(k.stage, t->session);
        const std::string row = row_of(t->console.screen_at_read(0), k.number + 2);
        ASSERT_GE(row.size(), 45u);
        EXPECT_EQ(row.substr(4, std::string(k.name).size()), k.name);
        std::string score = row.substr(29, 8);
        score.erase(score.find_last_not_of(' ') + 1);
        EXPECT_EQ(score, k.menu_score);
        SheetText sheet;
        if (k.stage == Stage::Weapons)
            write_weapons_section(t->session, sheet);
        else
            write_armour_section(t->session, sheet);
        EXPECT_EQ(sheet.text(), k.sheet_line + "\n");
    }
}

TEST(AgeMenus, WeaponLinesStandInCatalogueOrder) {
    // Picked in the menus' order: a Stone Age Club, then a Rail_gun and a Chainsword of the Fusion Age.
    auto t = character(Species::Human, 6, {"17", "1", "18", "15", "13", "8", "9", "6", "1", "0"});
    choose_weapons(t->session);
    SheetText sheet;
    write_weapons_section(t->session, sheet);
    EXPECT_EQ(sheet.text(),
              "    Chainsword           5/ 2/ 1   LI/O  d8+1w/d8+2w/d4+1m\n"
              "    Rail_gun             5/ 2/ 1   HI/G  d6w/d6+2w/d6m\n"
              "    Club                 5/ 2/ 1   LI/O  d4+1s/dw4/d4+1w\n");
}

TEST(AgeMenus, RailGunAloneIsListedUnderTheHerosWeaponHeading) {
    auto t = character(Species::Human, 6, {"17", "0"});
    choose_weapons(t->session);
    EXPECT_TRUE(t->session.character.weapon_chosen);
    SheetText out;
    write_sheet(t->session, out);
    const std::string sheet = out.text();
    EXPECT_NE(sheet.find("  Weapons:\n"
                         "    Name                           Type  Damage [O/G/A]\n"
                         "\n"
                         "    Rail_gun             5/ 2/ 1   HI/G  d6w/d6+2w/d6m\n"
                         "\n\n\n\n\n"),
              std::string::npos);
}

}  // namespace
