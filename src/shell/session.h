// Everything one run of the program works on, passed explicitly to every stage.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "campaign/campaign_settings.h"
#include "rules/skill_catalogue.h"
#include "shell/character.h"
#include "shell/console.h"
#include "shell/dialogue.h"
#include "shell/random_source.h"

// State that lives for the whole run, across characters.
struct RunState {
    std::array<std::uint8_t, home_made_species_slots + 1> home_made_species_gendered{};  ///< slots 1..12
    std::string sheet_file_name;  ///< at most 12 characters
    // The Robot row of the standard species catalogue: its maxima follow the progress level once a species
    // menu has been shown (all 0 before).
    std::array<std::uint8_t, ability_count> robot_ability_max{};
};

struct Session {
    Session(Console& console_, RandomSource& random_) : console(console_), random(random_) {}

    Console& console;
    RandomSource& random;
    Character character;
    DialogueState dialogue;
    CampaignSettings campaign;
    RunState run;
    SkillCatalogue skills;
};
