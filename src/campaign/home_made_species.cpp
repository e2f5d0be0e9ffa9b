/*
 * Puts one race slot back to its starting state, deriving the mutant, cybergear and psionics
 * values and one free skill from the campaign's current rules.
 */
#include "campaign/campaign_settings.h"

namespace {
constexpr std::uint8_t Animal_Handling = 32;  // broad-skill ordinal
}  // namespace

void reset_home_made_species(CampaignSettings& campaign, int slot) {
    HomeMadeSpecies& race = campaign.slot(slot);
    // The empty name is what marks the slot as free.
    race.name.clear();
    race.description = {"Description: ", "", "", ""};
    race.ability_max.fill(14);
    race.ability_min.fill(4);
    race.mutants = campaign.mutants_policy == policy::mutants_any_race ? 1 : 0;
    race.cybergear = campaign.cybergear_policy == policy::cybergear_standard ? 1 : 0;
    race.psionics = (campaign.psionics_policy == policy::psionics_standard || campaign.psionics_policy == policy::psionics_commonplace) ? 1 : 0;
    race.can_fly = false;
    // Before the Industrial Age a race knows animals rather than vehicles.
    race.free_broad_skills = default_free_broad_skills;
    // Index 1 holds Vehicle_Operation, ordinal 11: at progress level 3 it becomes 32, at level 4
    // it stays 11.
    if (campaign.progress_level < 4) race.free_broad_skills[1] = Animal_Handling;
}
