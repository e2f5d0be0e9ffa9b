// The species catalogues (standard, Nyxhollow, Wyrmhold) with each species' highest ability scores, the Robot's
// maxima by era, and the Orrenvast nations. Rows stand in menu order: entry n of a menu is row n - 1.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "rules/types.h"

using AbilityScores = std::array<std::uint8_t, ability_count>;  ///< Str, Dex, Con, Int, Wil, Per

// The technology eras by name, for rules that open or close something by progress level.
namespace era {
inline constexpr ProgressLevel Stone_Age = 0, Bronze_Iron_Age = 1, Middle_Ages = 2, Age_of_Reason = 3,
                               Industrial_Age = 4, Information_Age = 5, Fusion_Age = 6, Gravity_Age = 7,
                               Energy_Age = 8;
}  // namespace era

struct SpeciesRow {
    std::string_view name;   ///< as printed; at most 10 characters (8 in the Wyrmhold catalogue)
    Species species;
    AbilityScores maxima;    ///< the highest score the species may have in each ability
    ProgressLevel from;      ///< the first era in which the game's menu offers the species
};

inline constexpr std::size_t species_name_capacity = 10, fantasy_race_name_capacity = 8;

// clang-format off
//                                                   Str Dex Con Int Wil Per
inline constexpr std::array<SpeciesRow, 13> standard_species{{
    {"Human",      Species::Human,      {14, 14, 14, 14, 14, 14}, era::Stone_Age},
    {"Fraal",      Species::Fraal,      {11, 11, 10, 15, 16, 15}, era::Information_Age},
    {"Mechalus",   Species::Mechalus,   {14, 14, 14, 15, 12, 12}, era::Information_Age},
    {"Sesheyan",   Species::Sesheyan,   {12, 15, 10, 12, 15, 12}, era::Gravity_Age},
    {"T'sa",       Species::Tsa,        {11, 16, 10, 14, 12, 13}, era::Information_Age},
    {"Weren",      Species::Weren,      {16, 12, 16, 13, 12, 12}, era::Gravity_Age},
    {"Rakon",      Species::Rakon,      {14, 10, 14, 14, 14, 12}, era::Gravity_Age},
    {"Bhruu",      Species::Bhruu,      {16,  9, 16, 14, 14, 14}, era::Gravity_Age},
    {"Deepfallen", Species::Deepfallen, {10, 14, 14, 14, 15, 13}, era::Gravity_Age},
    {"Riglia",     Species::Riglia,     { 7, 14,  7, 13, 16, 11}, era::Gravity_Age},
    {"Xe'reen",    Species::Xereen,     {12, 15, 15, 12, 14, 11}, era::Gravity_Age},
    {"Edanweir",   Species::Edanweir,   {13, 15, 13, 14, 14, 12}, era::Gravity_Age},
    // The Robot's maxima follow the progress level (robot_maxima); supporting-cast robots come earlier than
    // robot heroes, which wait for the Gravity Age.
    {"Robot",      Species::Robot,      { 0,  0,  0,  0,  0,  0}, era::Information_Age},
}};

inline constexpr std::array<SpeciesRow, 6> nyxhollow_species{{
    {"Human",      Species::Human,      {14, 14, 14, 14, 14, 14}, era::Stone_Age},
    {"Grey",       Species::Grey,       {11, 14, 10, 15, 16, 15}, era::Information_Age},
    {"Kinori",     Species::Kinori,     {11, 14, 11, 14, 12, 12}, era::Information_Age},
    {"Mothman",    Species::Mothman,    {12, 14, 11, 11, 15, 11}, era::Information_Age},
    {"Sandman",    Species::Sandman,    {15, 14, 16, 15, 12, 13}, era::Information_Age},
    {"Sasquatch",  Species::Sasquatch,  {16, 11, 15, 12, 14, 12}, era::Information_Age},
}};

// No era and no campaign option closes a Wyrmhold race.
inline constexpr std::array<SpeciesRow, 7> fantasy_races{{
    {"Human",      Species::Human,      {14, 14, 14, 14, 14, 14}, era::Stone_Age},
    {"Half-Elf",   Species::HalfElf,    {14, 14, 14, 14, 14, 14}, era::Stone_Age},
    {"Elf",        Species::Elf,        {14, 15, 13, 14, 14, 14}, era::Stone_Age},
    {"Dwarf",      Species::Dwarf,      {14, 14, 15, 14, 14, 13}, era::Stone_Age},
    {"Gnome",      Species::Gnome,      {14, 14, 14, 14, 14, 14}, era::Stone_Age},
    {"Halfling",   Species::Halfling,   {12, 14, 14, 14, 14, 14}, era::Stone_Age},
    {"Half-Orc",   Species::HalfOrc,    {15, 12, 15, 12, 14, 12}, era::Stone_Age},
}};

struct RobotMaximaRow {
    ProgressLevel level;
    AbilityScores maxima;
};

// A robot's Intelligence maximum is its first processor.
inline constexpr std::array<RobotMaximaRow, 4> robot_maxima_by_era{{
    {era::Information_Age, {14,  6, 14,  7,  6,  4}},
    {era::Fusion_Age,      {16,  8, 16,  9,  8,  6}},
    {era::Gravity_Age,     {18, 12, 18, 13, 10,  8}},
    {era::Energy_Age,      {20, 16, 20, 14, 13, 11}},
}};
// clang-format on

// The Robot's maxima at a progress level; nullptr before the Information Age, when there are no robots. A level
// beyond the Energy Age (a damaged campaign file) counts as the Energy Age.
constexpr const AbilityScores* robot_maxima(ProgressLevel level) {
    if (level < era::Information_Age) return nullptr;
    if (level > era::Energy_Age) level = era::Energy_Age;
    return &robot_maxima_by_era[level - era::Information_Age].maxima;
}

struct NationRow {
    std::string_view name;   ///< at most 11 characters
    Nation nation;
    std::string_view label;  ///< shown beside the name in the nation menu
};

inline constexpr std::size_t nation_name_capacity = 11;

inline constexpr std::array<NationRow, 15> nations{{
    {"Austrin",     Nation::Austrin,     "gun bonus"},
    {"Borealin",    Nation::Borealin,    "intelligence bonus"},
    {"Hatire",      Nation::Hatire,      "faith"},
    {"Inseer",      Nation::Inseer,      "computer bonus"},
    {"Nariac",      Nation::Nariac,      "cyborgs"},
    {"Orion",       Nation::Orion,       "personality & culture bonus"},
    {"Orlamu",      Nation::Orlamu,      "physical science, navigation, mindwalker bonuses"},
    {"Rigunmor",    Nation::Rigunmor,    "interaction and deception bonuses"},
    {"Starmech",    Nation::Starmech,    "technical science bonuses"},
    {"Thuldan",     Nation::Thuldan,     "high strength & constitution"},
    {"Solar",       Nation::Solar,       "extra ability points"},
    {"Voidcorp",    Nation::Voidcorp,    "\"employee\" -- business bonus"},
    {"Concordan",   Nation::Concordan,   "resistance modifier bonus"},
    {"Independent", Nation::Independent, "extra last resort point"},
    {"Dreth",       Nation::Dreth,       "achievement benefits at half cost"},
}};

// True when every name of the table fits the capacity the game stores it in.
template <typename Table>
constexpr bool names_fit(const Table& table, std::size_t capacity) {
    for (const auto& row : table)
        if (row.name.size() > capacity) return false;
    return true;
}
static_assert(names_fit(standard_species, species_name_capacity));
static_assert(names_fit(nyxhollow_species, species_name_capacity));
static_assert(names_fit(fantasy_races, fantasy_race_name_capacity));
static_assert(names_fit(nations, nation_name_capacity));

// The catalogue name of a built-in species ("Human" for all three Humans); empty for Species::None.
constexpr std::string_view species_name(Species species) {
    for (std::span<const SpeciesRow> table : {std::span<const SpeciesRow>(standard_species),
                                              std::span<const SpeciesRow>(nyxhollow_species),
                                              std::span<const SpeciesRow>(fantasy_races)})
        for (const SpeciesRow& row : table)
            if (row.species == species) return row.name;
    return {};
}

// The name of a nation; empty for Nation::None.
constexpr std::string_view nation_name(Nation nation) {
    for (const NationRow& row : nations)
        if (row.nation == nation) return row.name;
    return {};
}
