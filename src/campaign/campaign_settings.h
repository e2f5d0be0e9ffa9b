// The campaign-wide rules, filled once by the campaign setup and read by every later stage.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "rules/types.h"

inline constexpr int home_made_species_slots = 12;
inline constexpr std::uint8_t fx_level_nyxhollow = 4;

// A campaign's own ("special") race. A slot is in use exactly when its name is not empty.
struct HomeMadeSpecies {
    std::string name;                                  ///< at most 20 characters
    std::array<std::string, 4> description{};         ///< at most 80 characters each
    std::array<std::uint8_t, ability_count> ability_min{};  ///< 4..9 from the editor
    std::array<std::uint8_t, ability_count> ability_max{};  ///< 11..16 from the editor
    std::uint8_t mutants = 0;    ///< 0 No mutants, 1 May be mutants, 2 All are mutants
    std::uint8_t cybergear = 0;  ///< 0 none, 1 can use cybergear, 2 cybergear like a Mechalus
    std::uint8_t psionics = 0;   ///< 0 No psionics, 1 A few are psionic, 2 Most are psionic
    bool can_fly = false;
    std::array<std::uint8_t, 6> free_broad_skills{};  ///< broad-skill ordinals 1..47
};

// The values of the three campaign policies, numbered as the option screen numbers them.
namespace policy {
inline constexpr std::uint8_t none = 1;  // the first value of every policy: nobody may
inline constexpr std::uint8_t no_mutants = 1, mutants_human_or_special = 2, mutants_any_race = 3;
inline constexpr std::uint8_t no_cybergear = 1, cybergear_special_races_only = 2, cybergear_standard = 3;
inline constexpr std::uint8_t no_psionics = 1, psionics_special_races_only = 2, psionics_standard = 3,
                              psionics_commonplace = 4;
}  // namespace policy

struct CampaignSettings {
    CampaignKind campaign_kind = CampaignKind::Individual;
    std::string rules_master = "?";
    std::string setting_name = "?";
    ProgressLevel progress_level = 7;
    std::uint8_t mutants_policy = 2;    ///< 1 none, 2 human or non-standard race, 3 any race
    std::uint8_t cybergear_policy = 3;  ///< 1 none, 2 Mechalus and special races only, 3 standard rules
    std::uint8_t psionics_policy = 3;   ///< 1 none, 2 Fraal and non-standard races, 3 standard, 4 commonplace
    bool mindwalkers_exist = true;
    bool psionic_talents_exist = true;
    bool list_all_skills = true;
    bool unlimited_high_abilities = true;
    bool nyxhollow_rules = false;
    bool rules_2a_2b = true;
    bool rule_2c = true;
    bool mindwalking_supplement = true;
    std::uint8_t fx_level = 0;  ///< 0 none, 1 Realistic, 2 Heroic, 3 Super-heroic, 4 Nyxhollow FX
    bool guide_to_fx = false;
    std::array<HomeMadeSpecies, home_made_species_slots + 1> home_made_species{};  ///< slots 1..12; 0 unused

    HomeMadeSpecies& slot(int s) { return home_made_species[s]; }
    const HomeMadeSpecies& slot(int s) const { return home_made_species[s]; }
};

// The free broad skills (as broad-skill ordinals) a new race gets, and a stored race whose own cannot be
// offered: Athletics, Vehicle_Operation, Stamina, Knowledge, Awareness, Interaction.
inline constexpr std::array<std::uint8_t, 6> default_free_broad_skills{2, 11, 13, 19, 33, 45};

// Returns the slot (1..12) to the defaults a new race starts with under the campaign's current policies.
void reset_home_made_species(CampaignSettings& campaign, int slot);
