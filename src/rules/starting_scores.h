// The starting (lowest) ability scores that species, robot eras, nations, professions and fantasy classes
// impose on a new character. Every ability starts at 4; each row below replaces some of those values and
// leaves the others (a dash in the game's tables, `dash` here).
#pragma once

#include <array>
#include <cstdint>

#include "rules/types.h"

using AbilityRow = std::array<std::uint8_t, ability_count>;  ///< Str, Dex, Con, Int, Wil, Per

namespace starting_scores {

inline constexpr std::uint8_t base_score = 4;
inline constexpr std::uint8_t dash = 0;  ///< leaves the value that was there

// Built-in species; a robot's row depends on the era (robot_rows below).
struct SpeciesRow {
    Species species;
    AbilityRow start;
};

// clang-format off
inline constexpr std::array<SpeciesRow, 23> species{{
    //                         Str   Dex   Con   Int   Wil   Per
    {Species::Human,         {dash, dash, dash, dash, dash, dash}},
    {Species::HalfElf,       {dash, dash, dash, dash, dash, dash}},
    {Species::Gnome,         {dash, dash, dash, dash, dash, dash}},
    {Species::Fraal,         {dash, dash, dash,    9,    9, dash}},
    {Species::Grey,          {dash, dash, dash,    9,    9, dash}},
    {Species::Mechalus,      {   8, dash,    6,    7,    6, dash}},
    {Species::Sesheyan,      {   6,    7, dash, dash,    9, dash}},
    {Species::Tsa,           {dash,    9, dash,    8, dash, dash}},
    {Species::Weren,         {   9, dash,    8, dash, dash, dash}},
    {Species::Rakon,         {dash, dash,    6, dash, dash, dash}},
    {Species::Bhruu,         {  12, dash,   10, dash,    6, dash}},
    {Species::Deepfallen,    {   5,    7,    9,    8,    9,    3}},
    {Species::Riglia,        {dash,    8, dash,    7,    9, dash}},
    {Species::Xereen,        {   6,    8,    8, dash,    6,    4}},
    {Species::Edanweir,      {dash,    6, dash, dash,    8, dash}},
    {Species::Kinori,        {dash,    9,    5,    8,    5,    5}},
    {Species::Mothman,       {   6,    6,    5, dash,    9, dash}},
    {Species::Sandman,       {   5, dash,    6,    6,    2,    3}},
    {Species::Sasquatch,     {   9,    5,    9, dash, dash, dash}},
    {Species::Elf,           {dash,    6, dash, dash, dash,    6}},
    {Species::Dwarf,         {   8, dash,    8, dash, dash, dash}},
    {Species::HalfOrc,       {   8, dash,    8, dash, dash, dash}},
    {Species::Halfling,      {dash,    6,    6, dash, dash, dash}},
}};

// Robots by progress level 5..8. Intelligence always starts at the robot's Intelligence maximum.
struct RobotRow {
    ProgressLevel level;
    AbilityRow start;
};
inline constexpr std::array<RobotRow, 4> robot_rows{{
    //      Str   Dex   Con   Int   Wil   Per
    {5, {     7,    1,    7, dash,    1,    1}},
    {6, {     5,    3,    5, dash,    2,    2}},
    {7, {     3,    5,    3, dash,    3,    3}},
    {8, {     3,    5,    3, dash,    4,    4}},
}};

struct NationRow {
    Nation nation;
    AbilityRow start;
};
inline constexpr std::array<NationRow, 2> nations{{
    //                         Str   Dex   Con   Int   Wil   Per
    {Nation::Borealin,       {dash, dash, dash,    5, dash, dash}},
    {Nation::Orion,          {dash, dash, dash, dash, dash,    5}},
}};

// Profession and class values replace the species values, also where they are lower.
struct ProfessionRow {
    Profession profession;
    AbilityRow start;
};
inline constexpr std::array<ProfessionRow, 6> professions{{
    //                         Str   Dex   Con   Int   Wil   Per
    {Profession::CombatSpec, {  11, dash,    9, dash, dash, dash}},
    {Profession::Diplomat,   {dash, dash, dash, dash,    9,   11}},
    {Profession::FreeAgent,  {dash,   11, dash, dash,    9, dash}},
    {Profession::TechOp,     {dash,    9, dash,   11, dash, dash}},
    {Profession::Mindwalker, {dash, dash,    9,    9,   11, dash}},  // Con 9 not for Riglia or Rakon
    {Profession::Adept,      {dash, dash, dash, dash, dash, dash}},
}};

struct ClassRow {
    FantasyClass fantasy_class;
    AbilityRow start;
};
inline constexpr std::array<ClassRow, 8> classes{{
    //                         Str   Dex   Con   Int   Wil   Per
    {FantasyClass::Fighter,  {  11, dash, dash, dash, dash, dash}},
    {FantasyClass::Paladin,  {  11, dash,    9,    9, dash,   13}},
    {FantasyClass::Ranger,   {  11, dash,   11,   11,   11, dash}},
    {FantasyClass::Cleric,   {dash, dash, dash, dash,   11, dash}},
    {FantasyClass::Druid,    {dash, dash, dash, dash,   11,   12}},
    {FantasyClass::Wizard,   {dash, dash, dash,   11, dash, dash}},
    {FantasyClass::Thief,    {dash,   11, dash, dash, dash, dash}},
    {FantasyClass::Bard,     {dash,   11, dash,   11, dash,   12}},
}};
// clang-format on

}  // namespace starting_scores

// The row of each source; a source without a row gives all dashes.
AbilityRow species_starting_row(Species species);
// The era's row; levels below 5 take the level-5 row and levels above 8 (a damaged campaign) the level-8 row.
AbilityRow robot_starting_row(ProgressLevel level);
AbilityRow nation_starting_row(Nation nation);
// The profession's row for a member of the species (Riglia and Rakon Mindwalkers keep their Constitution).
AbilityRow profession_starting_row(Profession profession, Species species);
AbilityRow class_starting_row(FantasyClass fantasy_class);

// Replaces every score the row gives a value for.
void apply_starting_row(AbilityRow& scores, const AbilityRow& row);
