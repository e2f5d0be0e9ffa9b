// Professions, Wyrmhold classes and careers: the standard and mindwalker career lists, the Nyxhollow lists with
// their three branching careers, and the careers reserved to Nyxhollow races. Rows stand in menu order: entry n
// of a menu is row n - 1. Names are stored exactly as the game prints them, underscores included.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "rules/species_tables.h"
#include "rules/types.h"

struct ProfessionRow {
    std::string_view name;             ///< at most 11 characters
    Profession profession;
    std::string_view standard_pages;   ///< page range shown by the standard career menu
    std::string_view nyxhollow_pages;  ///< page range shown by the Nyxhollow career menu
};

inline constexpr std::size_t profession_name_capacity = 11;

// Adepts take no career, and Mindwalkers have no Nyxhollow list.
inline constexpr std::array<ProfessionRow, 6> professions{{
    {"Combat Spec", Profession::CombatSpec, "111-114", "62-64"},
    {"Diplomat",    Profession::Diplomat,   "114-115", "64-65"},
    {"Free Agent",  Profession::FreeAgent,  "115-116", "66-67"},
    {"Tech Op",     Profession::TechOp,     "116-118", "68-70"},
    {"Mind Walker", Profession::Mindwalker, "236-237", ""},
    {"Adept",       Profession::Adept,      "",        ""},
}};

// The row of a profession; Profession::None has none.
constexpr const ProfessionRow* find_profession(Profession profession) {
    for (const ProfessionRow& row : professions)
        if (row.profession == profession) return &row;
    return nullptr;
}

constexpr std::string_view profession_name(Profession profession) {
    const ProfessionRow* row = find_profession(profession);
    return row ? row->name : std::string_view{};
}

struct FantasyClassRow {
    std::string_view name;      ///< at most 11 characters
    FantasyClass fantasy_class;
    Profession skill_group;     ///< the profession whose skill prices the class pays
};

inline constexpr std::array<FantasyClassRow, 8> fantasy_classes{{
    {"Fighter", FantasyClass::Fighter, Profession::CombatSpec},
    {"Paladin", FantasyClass::Paladin, Profession::CombatSpec},
    {"Ranger",  FantasyClass::Ranger,  Profession::CombatSpec},
    {"Cleric",  FantasyClass::Cleric,  Profession::Diplomat},
    {"Druid",   FantasyClass::Druid,   Profession::Diplomat},
    {"Wizard",  FantasyClass::Wizard,  Profession::TechOp},
    {"Thief",   FantasyClass::Thief,   Profession::FreeAgent},
    {"Bard",    FantasyClass::Bard,    Profession::FreeAgent},
}};

constexpr const FantasyClassRow* find_fantasy_class(FantasyClass fantasy_class) {
    for (const FantasyClassRow& row : fantasy_classes)
        if (row.fantasy_class == fantasy_class) return &row;
    return nullptr;
}

struct CareerRow {
    std::string_view name;
    Career career;
    ProgressLevel from = era::Stone_Age;  ///< the first era in which the career is offered
    std::string_view role = {};           ///< a mindwalker career's role, shown in parentheses
};

// clang-format off
inline constexpr std::array<CareerRow, 11> combat_spec_careers{{
    {"Bodyguard",          Career::Bodyguard},
    {"Brawler",            Career::Brawler},
    {"Corporate Security", Career::Corporate_Security, era::Industrial_Age},
    {"Heavy Gunner",       Career::Heavy_Gunner,       era::Industrial_Age},
    {"Ship Gunner",        Career::Ship_Gunner,        era::Information_Age},
    {"Law Enforcer",       Career::Law_Enforcer,       era::Bronze_Iron_Age},
    {"Martial Artist",     Career::Martial_Artist},
    {"Mercenary",          Career::Mercenary},
    {"Ranger",             Career::Ranger},
    {"Soldier",            Career::Soldier},
    {"Space Hand",         Career::Space_Hand,         era::Information_Age},
}};

inline constexpr std::array<CareerRow, 13> diplomat_careers{{
    {"Administrator",            Career::Administrator},
    {"Ambassador",               Career::Ambassador},
    {"Clergy",                   Career::Clergy},
    {"Corporate_Executive",      Career::Corporate_Executive,  era::Age_of_Reason},
    {"Entertainer",              Career::Entertainer},
    {"First Contact Consul",     Career::First_Contact_Consul, era::Information_Age},
    {"Free Trader",              Career::Free_Trader},
    {"Military_Officer",         Career::Military_Officer},
    {"Naval_Officer",            Career::Naval_Officer},
    {"Reunification_Specialist", Career::Reunification_Specialist},
    {"Shadow_Spy",               Career::Shadow_Spy,           era::Fusion_Age},
    {"Stellar_Noble",            Career::Stellar_Noble},
    {"Swindler",                 Career::Swindler},
}};

inline constexpr std::array<CareerRow, 14> free_agent_careers{{
    {"Bounty Hunter",  Career::Bounty_Hunter,  era::Bronze_Iron_Age},
    {"Corsair",        Career::Corsair},
    {"Explorer",       Career::Explorer,       era::Bronze_Iron_Age},
    {"Gambler",        Career::Gambler},
    {"Grid_Cop",       Career::Grid_Cop},
    {"Guide-Scout",    Career::Guide_Scout},
    {"Interest_Agent", Career::Interest_Agent},
    {"Investigator",   Career::Investigator},
    {"Invisible",      Career::Invisible},
    {"Outlaw",         Career::Outlaw},
    {"Reporter",       Career::Reporter,       era::Bronze_Iron_Age},
    {"Smuggler",       Career::Smuggler},
    {"Spy",            Career::Spy},
    {"Thief",          Career::Thief},
}};

// Invisible is the same career as the Free Agent's, offered to Tech Ops only from the Fusion Age.
inline constexpr std::array<CareerRow, 14> tech_op_careers{{
    {"Archaeologist", Career::Archaeologist},
    {"Biologist",     Career::Biologist},
    {"Computer Tech", Career::Computer_Tech, era::Information_Age},
    {"Crewman",       Career::Crewman,       era::Information_Age},
    {"Doctor",        Career::Doctor},
    {"Engineer",      Career::Engineer,      era::Bronze_Iron_Age},
    {"Hacker",        Career::Hacker},
    {"Invisible",     Career::Invisible,     era::Fusion_Age},
    {"Med Tech",      Career::Med_Tech,      era::Fusion_Age},
    {"Physicist",     Career::Physicist},
    {"Pilot",         Career::Pilot},
    {"Roboticist",    Career::Roboticist},
    {"Scholar",       Career::Scholar,       era::Fusion_Age},
    {"Shadow_Boxer",  Career::Shadow_Boxer},
}};

inline constexpr std::array<CareerRow, 9> mindwalker_careers{{
    {"Biokineticist",  Career::Biokineticist,  era::Stone_Age, "healer"},
    {"Biowarrior",     Career::Biowarrior,     era::Stone_Age, "brawler"},
    {"Contactor",      Career::Contactor,      era::Stone_Age, "scout"},
    {"ESPion",         Career::ESPion,         era::Stone_Age, "spy"},
    {"Mystic",         Career::Mystic,         era::Stone_Age, "mystagogue"},
    {"Telekineticist", Career::Telekineticist, era::Stone_Age, "artillery"},
    {"PsiGuard",       Career::PsiGuard,       era::Stone_Age, "security"},
    {"Telepath",       Career::Telepath,       era::Stone_Age, "communications"},
    {"Mind Knight",    Career::Mind_Knight,    era::Stone_Age, "pan-psionicist"},
}};

// The Nyxhollow lists have no eras of their own: entry n is open exactly when entry n of the profession's
// standard list is.
inline constexpr std::array<CareerRow, 7> nyxhollow_combat_spec_careers{{
    {"Corporate Security Specialist", Career::Nyx_Corporate_Security_Specialist},
    {"Martial Artist",                Career::Nyx_Martial_Artist},
    {"Militiaman",                    Career::Nyx_Militiaman},
    {"Police Officer",                Career::Nyx_Police_Officer},
    {"Soldier",                       Career::Nyx_Soldier},
    {"Soldier of Fortune",            Career::Nyx_Soldier_of_Fortune},
    {"Street Punk",                   Career::Nyx_Street_Punk},
}};

inline constexpr std::array<CareerRow, 7> nyxhollow_diplomat_careers{{
    {"Antiquarian",      Career::Nyx_Antiquarian},
    {"Dilettante",       Career::Nyx_Dilettante},
    {"Facilitator",      Career::Nyx_Facilitator},
    {"Military Officer", Career::Nyx_Military_Officer},
    {"Occultist",        Career::Nyx_Occultist},
    {"Psychic",          Career::Nyx_Psychic},
    {"Visionary",        Career::Nyx_Visionary},
}};

inline constexpr std::array<CareerRow, 7> nyxhollow_free_agent_careers{{
    {"Con Artist",           Career::Nyx_Con_Artist},
    {"Field Agent",          Career::Nyx_Field_Agent},
    {"Journalist",           Career::Nyx_Journalist},
    {"Paranormalist",        Career::Nyx_Paranormalist},
    {"Private Investigator", Career::Nyx_Private_Investigator},
    {"Professional Thief",   Career::Nyx_Professional_Thief},
    {"Psi Agent",            Career::Nyx_Psi_Agent},
}};

inline constexpr std::array<CareerRow, 7> nyxhollow_tech_op_careers{{
    {"Doctor",           Career::Nyx_Doctor},
    {"Field Guide",      Career::Nyx_Field_Guide},
    {"Forensics Expert", Career::Nyx_Forensics_Expert},
    {"Gadgeteer",        Career::Nyx_Gadgeteer},
    {"Hacker",           Career::Nyx_Hacker},
    {"Scientist",        Career::Nyx_Scientist},
    {"Xenoengineer",     Career::Nyx_Xenoengineer},
}};
// clang-format on

// The largest list a career menu shows, for flag tables indexed by entry number.
inline constexpr std::size_t longest_career_list = 14;

// A profession's standard career list; empty for Adept (and None).
constexpr std::span<const CareerRow> standard_careers(Profession profession) {
    switch (profession) {
    case Profession::CombatSpec: return combat_spec_careers;
    case Profession::Diplomat: return diplomat_careers;
    case Profession::FreeAgent: return free_agent_careers;
    case Profession::TechOp: return tech_op_careers;
    case Profession::Mindwalker: return mindwalker_careers;
    default: return {};
    }
}

// A profession's Nyxhollow career list; empty for Mindwalker and Adept (and None).
constexpr std::span<const CareerRow> nyxhollow_careers(Profession profession) {
    switch (profession) {
    case Profession::CombatSpec: return nyxhollow_combat_spec_careers;
    case Profession::Diplomat: return nyxhollow_diplomat_careers;
    case Profession::FreeAgent: return nyxhollow_free_agent_careers;
    case Profession::TechOp: return nyxhollow_tech_op_careers;
    default: return {};
    }
}

struct BranchRow {
    std::string_view menu_line;  ///< the sub-menu line, number included
    std::string_view name;       ///< the career name stored for the branch
    CareerBranch branch;
};

struct BranchingCareer {
    Career career;
    std::array<BranchRow, 3> branches;
};

// clang-format off
inline constexpr std::array<BranchingCareer, 3> branching_careers{{
    {Career::Nyx_Occultist, {{{"1.  Alchemist",      "Alchemist",      CareerBranch::Alchemist},
                              {"2.  Black Magician", "Black_Magician", CareerBranch::Black_Magician},
                              {"3.  Mystic",         "Mystic",         CareerBranch::Mystic}}}},
    {Career::Nyx_Visionary, {{{"1.  Houngan",        "Houngan",        CareerBranch::Houngan},
                              {"2.  Monotheist",     "Monotheist",     CareerBranch::Monotheist},
                              {"3.  Shaman",         "Shaman",         CareerBranch::Shaman}}}},
    {Career::Nyx_Scientist, {{{"1.  Biologist",      "Biologist",      CareerBranch::Biologist},
                              {"2.  Chemist",        "Chemist",        CareerBranch::Chemist},
                              {"3.  Physicist",      "Physicist",      CareerBranch::Physicist}}}},
}};
// clang-format on

// The branches of a branching career; nullptr for every other career.
constexpr const BranchingCareer* find_branches(Career career) {
    for (const BranchingCareer& row : branching_careers)
        if (row.career == career) return &row;
    return nullptr;
}

struct RaceCareerRow {
    Species species;
    Profession profession;
    // A second profession whose skill group the character must also have; None when the profession suffices.
    Profession also_skill_group;
    std::string_view question;
    std::string_view name;  ///< the career name stored
    Career career;
};

// In question order within each species.
// clang-format off
inline constexpr std::array<RaceCareerRow, 12> race_careers{{
    {Species::Grey,      Profession::Diplomat,   Profession::Mindwalker, "Grey Emissary? (Y/N) ",        "Grey Emissary",        Career::Grey_Emissary},
    {Species::Grey,      Profession::FreeAgent,  Profession::None,       "Grey Eraser? (Y/N) ",          "Grey Eraser",          Career::Grey_Eraser},
    {Species::Grey,      Profession::TechOp,     Profession::None,       "Grey Technician? (Y/N) ",      "Grey Technician",      Career::Grey_Technician},
    {Species::Kinori,    Profession::CombatSpec, Profession::None,       "Nest Guardian? (Y/N) ",        "Kinori Nest Guardian", Career::Kinori_Nest_Guardian},
    {Species::Kinori,    Profession::FreeAgent,  Profession::None,       "Kinori_Scout? (Y/N) ",         "Kinori_Scout",         Career::Kinori_Scout},
    {Species::Mothman,   Profession::CombatSpec, Profession::None,       "Mothman Hunter? (Y/N) ",       "Mothman Hunter",       Career::Mothman_Hunter},
    {Species::Mothman,   Profession::Diplomat,   Profession::TechOp,     "Mothman Dreamwalker? (Y/N) ",  "Mothman Dreamwalker",  Career::Mothman_Dreamwalker},
    {Species::Sandman,   Profession::CombatSpec, Profession::None,       "Sandman Sand Warrior? (Y/N) ", "Sandman Sand Warrior", Career::Sandman_Sand_Warrior},
    {Species::Sandman,   Profession::FreeAgent,  Profession::None,       "Sandman Stalker? (Y/N) ",      "Sandman_Stalker",      Career::Sandman_Stalker},
    {Species::Sasquatch, Profession::CombatSpec, Profession::None,       "Sasquatch Templar? (Y/N) ",    "Sasquatch Templar",    Career::Sasquatch_Templar},
    {Species::Sasquatch, Profession::Diplomat,   Profession::CombatSpec, "Sasquatch Incantor? (Y/N) ",   "Sasquatch Incantor",   Career::Sasquatch_Incantor},
    {Species::Sasquatch, Profession::FreeAgent,  Profession::None,       "Sasquatch_Wanderer? (Y/N) ",   "Sasquatch_Wanderer",   Career::Sasquatch_Wanderer},
}};
// clang-format on

// The Nyxhollow species that take race careers instead of the Nyxhollow career lists.
constexpr bool has_race_careers(Species species) {
    for (const RaceCareerRow& row : race_careers)
        if (row.species == species) return true;
    return false;
}

// Capacities of the stored names, list by list.
static_assert(names_fit(professions, profession_name_capacity));
static_assert(names_fit(fantasy_classes, 11));
static_assert(names_fit(combat_spec_careers, 18));
static_assert(names_fit(diplomat_careers, 26));
static_assert(names_fit(free_agent_careers, 15));
static_assert(names_fit(tech_op_careers, 13));
static_assert(names_fit(mindwalker_careers, 14));
static_assert(names_fit(nyxhollow_combat_spec_careers, 31));
static_assert(names_fit(nyxhollow_diplomat_careers, 16));
static_assert(names_fit(nyxhollow_free_agent_careers, 21));
static_assert(names_fit(nyxhollow_tech_op_careers, 16));

// The stored name of any career, from whichever list holds it; empty for Career::None.
constexpr std::string_view career_name(Career career) {
    for (Profession p : {Profession::CombatSpec, Profession::Diplomat, Profession::FreeAgent, Profession::TechOp,
                         Profession::Mindwalker}) {
        for (const CareerRow& row : standard_careers(p))
            if (row.career == career) return row.name;
        for (const CareerRow& row : nyxhollow_careers(p))
            if (row.career == career) return row.name;
    }
    for (const RaceCareerRow& row : race_careers)
        if (row.career == career) return row.name;
    return {};
}

// The career name stored for a branch; empty for CareerBranch::None.
constexpr std::string_view branch_name(CareerBranch branch) {
    for (const BranchingCareer& row : branching_careers)
        for (const BranchRow& b : row.branches)
            if (b.branch == branch) return b.name;
    return {};
}
