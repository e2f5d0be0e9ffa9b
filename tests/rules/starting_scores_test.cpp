/*
 * Checks the starting scores that a robot's era, species, nation, profession and class supply, and
 * how such a row is laid over a character's scores. A row holds six abilities, and a dash marks
 * one the source leaves alone. A source without a row returns all dashes, so applying it has no
 * effect.
 */
#include "rules/starting_scores.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint8_t _ = starting_scores::dash;

TEST(RobotStartingRow, FollowsTheEraAndStaysInsideTheTableForAnyLevel) {
    struct Case {
        ProgressLevel level;
        AbilityRow expected;
    };
    // Levels are held to 5 through 8: 0 gets the row of level 5, while 9 and 255 get that of level
    // 8.
    const Case cases[] = {
        {5, {7, 1, 7, _, 1, 1}},
        {6, {5, 3, 5, _, 2, 2}},
        {7, {3, 5, 3, _, 3, 3}},
        {8, {3, 5, 3, _, 4, 4}},
        // No robot is offered below level 5; a damaged campaign may bring any level.
        {0, {7, 1, 7, _, 1, 1}},
        {9, {3, 5, 3, _, 4, 4}},
        {255, {3, 5, 3, _, 4, 4}},
    };
    for (const Case& c : cases) EXPECT_EQ(robot_starting_row(c.level), c.expected) << "level " << int(c.level);
}

TEST(ProfessionStartingRow, MindwalkerConstitutionIsSkippedOnlyForRigliaAndRakon) {
    EXPECT_EQ(profession_starting_row(Profession::Mindwalker, Species::Human), (AbilityRow{_, _, 9, 9, 11, _}));
    EXPECT_EQ(profession_starting_row(Profession::Mindwalker, Species::Riglia), (AbilityRow{_, _, _, 9, 11, _}));
    EXPECT_EQ(profession_starting_row(Profession::Mindwalker, Species::Rakon), (AbilityRow{_, _, _, 9, 11, _}));
    // A Rakon Combat Spec still gets Constitution 9, so the exception depends on profession and
    // species together.
    EXPECT_EQ(profession_starting_row(Profession::CombatSpec, Species::Rakon), (AbilityRow{11, _, 9, _, _, _}));
}

TEST(StartingRows, SourcesWithoutARowChangeNothing) {
    const AbilityRow none{_, _, _, _, _, _};
    EXPECT_EQ(species_starting_row(Species::None), none);
    EXPECT_EQ(species_starting_row(Species::Human), none);
    EXPECT_EQ(nation_starting_row(Nation::Solar), none);
    EXPECT_EQ(profession_starting_row(Profession::None, Species::Human), none);
    EXPECT_EQ(profession_starting_row(Profession::Adept, Species::Human), none);
    EXPECT_EQ(class_starting_row(FantasyClass::None), none);
}

TEST(ApplyStartingRow, ReplacesGivenValuesWhetherHigherOrLower) {
    AbilityRow scores{12, 4, 10, 4, 6, 4};  // a Bhruu
    // The row wins even when it is lower: 12 becomes 11 and 10 becomes 9, while the dashes keep 4,
    // 4, 6 and 4.
    apply_starting_row(scores, profession_starting_row(Profession::CombatSpec, Species::Bhruu));
    EXPECT_EQ(scores, (AbilityRow{11, 4, 9, 4, 6, 4}));
}

}  // namespace
