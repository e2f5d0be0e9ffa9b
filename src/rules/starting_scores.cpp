/*
 * Finds the row of starting ability scores for a species, robot era, nation, profession or fantasy
 * class, and lays such a row over a set of scores. The lookups share find_row, which answers an
 * unknown key with all dashes, and apply_starting_row skips dashes. Applying overwrites, so where
 * two rows give a value the later one wins.
 */
#include "rules/starting_scores.h"

#include <algorithm>

using namespace starting_scores;

namespace {

constexpr AbilityRow no_change{dash, dash, dash, dash, dash, dash};

template <typename Rows, typename Key, typename KeyOf>
AbilityRow find_row(const Rows& rows, Key key, KeyOf key_of) {
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return key_of(r) == key; });
    return row == rows.end() ? no_change : row->start;
}

}  // namespace

AbilityRow species_starting_row(Species species) {
    // The parameter hides the table of the same name, hence the qualified name.
    return find_row(starting_scores::species, species, [](const SpeciesRow& r) { return r.species; });
}

AbilityRow robot_starting_row(ProgressLevel level) {
    // Clamping first means the search finds a row: 3 becomes 5, 12 becomes 8. It relies on
    // robot_rows being sorted by level.
    const ProgressLevel era = std::clamp(level, robot_rows.front().level, robot_rows.back().level);
    return find_row(robot_rows, era, [](const RobotRow& r) { return r.level; });
}

AbilityRow nation_starting_row(Nation nation) {
    return find_row(nations, nation, [](const NationRow& r) { return r.nation; });
}

AbilityRow profession_starting_row(Profession profession, Species species) {
    AbilityRow row = find_row(professions, profession, [](const ProfessionRow& r) { return r.profession; });
    if (profession == Profession::Mindwalker && (species == Species::Riglia || species == Species::Rakon))
        row[static_cast<int>(Ability::Constitution)] = dash;
    return row;
}

AbilityRow class_starting_row(FantasyClass fantasy_class) {
    return find_row(classes, fantasy_class, [](const ClassRow& r) { return r.fantasy_class; });
}

void apply_starting_row(AbilityRow& scores, const AbilityRow& row) {
    for (int a = 0; a < ability_count; ++a)
        if (row[a] != dash) scores[a] = row[a];
}
