// The species, nation, profession, class and career tables: every enumerated value has its row, and the
// rows the menus and the sheet depend on read as the game prints them.
#include <gtest/gtest.h>

#include <map>
#include <span>
#include <string>

#include "rules/career_tables.h"
#include "rules/species_tables.h"

namespace {

// Tallies the rows of the three tables together, so a species missing everywhere counts 0 and a
// non-human one listed twice counts 2. Human is expected in each table, hence 3; only the total is
// checked, not which table a row stands in.
TEST(SpeciesTables, EveryBuiltInSpeciesHasOneCatalogueRowOnlyHumanIsInAllThree) {
    std::map<Species, int> rows;
    for (std::span<const SpeciesRow> table : {std::span<const SpeciesRow>(standard_species),
                                              std::span<const SpeciesRow>(nyxhollow_species),
                                              std::span<const SpeciesRow>(fantasy_races)})
        for (const SpeciesRow& row : table) ++rows[row.species];
    // The loop walks the raw enumerator values, so Human must stay first and HalfOrc last: a
    // species placed outside that range would go unchecked, and a gap in the numbering would fail
    // with a count of 0.
    for (int v = static_cast<int>(Species::Human); v <= static_cast<int>(Species::HalfOrc); ++v) {
        const Species species = static_cast<Species>(v);
        EXPECT_EQ(rows[species], species == Species::Human ? 3 : 1) << "species value " << v;
        EXPECT_FALSE(species_name(species).empty()) << "species value " << v;
    }
    EXPECT_EQ(rows.count(Species::None), 0u);
    EXPECT_TRUE(species_name(Species::None).empty());
}

TEST(SpeciesTables, RobotMaximaFollowTheEraAndADamagedLevelCountsAsTheEnergyAge) {
    struct Case {
        ProgressLevel level;
        const AbilityScores* expected;
    };
    const AbilityScores information{14, 6, 14, 7, 6, 4}, fusion{16, 8, 16, 9, 8, 6};
    const AbilityScores gravity{18, 12, 18, 13, 10, 8}, energy{20, 16, 20, 14, 13, 11};
    // Levels 8, 9 and 255 all expect the energy row, so a level above 8 is capped there rather
    // than answered with null.
    const Case cases[] = {
        {0, nullptr}, {4, nullptr}, {5, &information}, {6, &fusion}, {7, &gravity},
        {8, &energy}, {9, &energy}, {255, &energy},
    };
    for (const Case& c : cases) {
        const AbilityScores* maxima = robot_maxima(c.level);
        if (!c.expected) {
            EXPECT_EQ(maxima, nullptr) << "level " << int(c.level);
            continue;
        }
        // A fatal check, because the next line dereferences the pointer. Values are compared, not
        // addresses, since the expected scores are this test's own locals.
        ASSERT_NE(maxima, nullptr) << "level " << int(c.level);
        EXPECT_EQ(*maxima, *c.expected) << "level " << int(c.level);
    }
}

// Every career value stands in exactly one list, except Invisible, which the Free Agent and the Tech Op
// lists share; so equal names in different lists are different careers.
TEST(CareerTables, EveryCareerHasOneRowOnlyInvisibleHasTwo) {
    std::map<Career, int> rows;
    for (Profession p : {Profession::CombatSpec, Profession::Diplomat, Profession::FreeAgent, Profession::TechOp,
                         Profession::Mindwalker, Profession::Adept}) {
        for (const CareerRow& row : standard_careers(p)) ++rows[row.career];
        for (const CareerRow& row : nyxhollow_careers(p)) ++rows[row.career];
    }
    for (const RaceCareerRow& row : race_careers) ++rows[row.career];
    for (int v = static_cast<int>(Career::Bodyguard); v <= static_cast<int>(Career::Sasquatch_Wanderer); ++v) {
        const Career career = static_cast<Career>(v);
        EXPECT_EQ(rows[career], career == Career::Invisible ? 2 : 1) << "career value " << v;
        EXPECT_FALSE(career_name(career).empty()) << "career value " << v;
    }
    EXPECT_EQ(rows.count(Career::None), 0u);
    // The two careers print the same name, so a name alone can't identify a career; the enumerator
    // is what tells them apart.
    EXPECT_NE(Career::Martial_Artist, Career::Nyx_Martial_Artist);
    EXPECT_EQ(career_name(Career::Martial_Artist), career_name(Career::Nyx_Martial_Artist));
}

TEST(CareerTables, EveryBranchBelongsToOneBranchingCareer) {
    std::map<CareerBranch, int> rows;
    for (const BranchingCareer& career : branching_careers)
        for (const BranchRow& branch : career.branches) ++rows[branch.branch];
    for (int v = static_cast<int>(CareerBranch::Alchemist); v <= static_cast<int>(CareerBranch::Physicist); ++v) {
        // Indexing the map yields 0 for a branch that no career lists, so expecting 1 catches a
        // missing branch as well as one listed under two careers.
        EXPECT_EQ(rows[static_cast<CareerBranch>(v)], 1) << "branch value " << v;
        EXPECT_FALSE(branch_name(static_cast<CareerBranch>(v)).empty()) << "branch value " << v;
    }
    // A career without branches gives null, so a caller must test the result before reading its
    // branches.
    EXPECT_EQ(find_branches(Career::Nyx_Psychic), nullptr);
    ASSERT_NE(find_branches(Career::Nyx_Scientist), nullptr);
}

TEST(CareerTables, ListsByProfession) {
    struct Case {
        Profession profession;
        std::size_t standard, nyxhollow;
    };
    // The sizes are exact, so adding or removing a career means changing its row here. Adept and
    // None expect empty lists, which a caller can loop over without a special case.
    const Case cases[] = {
        {Profession::CombatSpec, 11, 7}, {Profession::Diplomat, 13, 7}, {Profession::FreeAgent, 14, 7},
        {Profession::TechOp, 14, 7},     {Profession::Mindwalker, 9, 0}, {Profession::Adept, 0, 0},
        {Profession::None, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(standard_careers(c.profession).size(), c.standard) << profession_name(c.profession);
        EXPECT_EQ(nyxhollow_careers(c.profession).size(), c.nyxhollow) << profession_name(c.profession);
    }
    for (const CareerRow& row : mindwalker_careers) EXPECT_FALSE(row.role.empty()) << row.name;
}

// Texts the game prints in its own spelling, which a tidy-up must not "correct".
TEST(Tables, TextsAsTheGamePrintsThem) {
    struct Case {
        std::string_view actual, expected;
    };
    // Rows are picked by position, such as professions[4] and race_careers[8], so reordering a
    // table breaks these checks even if its texts are unchanged. Spellings follow no single rule:
    // Corporate_Executive keeps its underscore, Guide-Scout has a hyphen and Kinori Nest Guardian
    // has spaces, so a name can't be derived from its enumerator. The blank after (Y/N) belongs to
    // the question.
    const Case cases[] = {
        {profession_name(Profession::Mindwalker), "Mind Walker"},
        {professions[4].standard_pages, "236-237"},
        {professions[4].nyxhollow_pages, ""},
        {career_name(Career::Corporate_Executive), "Corporate_Executive"},
        {career_name(Career::Guide_Scout), "Guide-Scout"},
        {career_name(Career::Kinori_Nest_Guardian), "Kinori Nest Guardian"},
        {race_careers[3].question, "Nest Guardian? (Y/N) "},
        {career_name(Career::Sandman_Stalker), "Sandman_Stalker"},
        {race_careers[8].question, "Sandman Stalker? (Y/N) "},
        {find_branches(Career::Nyx_Occultist)->branches[1].menu_line, "2.  Black Magician"},
        {branch_name(CareerBranch::Black_Magician), "Black_Magician"},
        {nations[11].label, "\"employee\" -- business bonus"},
        {nation_name(Nation::Independent), "Independent"},
        {species_name(Species::Tsa), "T'sa"},
        {species_name(Species::Xereen), "Xe'reen"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

}  // namespace
