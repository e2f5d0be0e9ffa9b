#include "campaign/campaign_settings.h"

namespace {
// Broad-skill ordinals of the default free skills of a new race.
constexpr std::uint8_t Athletics = 2, Vehicle_Operation = 11, Stamina = 13, Knowledge = 19, Animal_Handling = 32,
                       Awareness = 33, Interaction = 45;
}  // namespace

void reset_home_made_species(CampaignSettings& campaign, int slot) {
    HomeMadeSpecies& race = campaign.slot(slot);
    race.name.clear();
    race.description = {"Description: ", "", "", ""};
    race.ability_max.fill(14);
    race.ability_min.fill(4);
    race.mutants = campaign.mutants_policy == 3 ? 1 : 0;
    race.cybergear = campaign.cybergear_policy == 3 ? 1 : 0;
    race.psionics = (campaign.psionics_policy == 3 || campaign.psionics_policy == 4) ? 1 : 0;
    race.can_fly = false;
    // Before the Industrial Age a race knows animals rather than vehicles.
    const std::uint8_t second = campaign.progress_level < 4 ? Animal_Handling : Vehicle_Operation;
    race.free_broad_skills = {Athletics, second, Stamina, Knowledge, Awareness, Interaction};
}
