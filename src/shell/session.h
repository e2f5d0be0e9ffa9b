// Everything one run of the program works on, passed explicitly to every stage.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "campaign/campaign_settings.h"
#include "export/export_options.h"
#include "rules/skill_catalogue.h"
#include "shell/answer_log.h"
#include "shell/answer_source.h"
#include "shell/character.h"
#include "shell/console.h"
#include "shell/dialogue.h"
#include "shell/random_source.h"
#include "shell/take_back.h"

// The steps of a run in the order the run flow takes them. The run flow counts every entry, so that a long run
// of random answers can tell which stages it reached.
enum class Stage : std::uint8_t {
    Title, Campaign_setup, Role, Species, Profession, Confirmation, Abilities, Mutations, Starting_skill_points,
    Level, Robot, Perks_and_flaws, Initial_skill_purchase, Level_up_buying, Named_specialties, Weapons, Armour,
    Cybergear, Gear, Moral_attitude, Character_traits, Motivation, Name_and_gender, Sheet_file, Closing,
};
inline constexpr std::size_t stage_count = static_cast<std::size_t>(Stage::Closing) + 1;

// State that lives for the whole run, across characters.
struct RunState {
    std::array<std::uint8_t, home_made_species_slots + 1> home_made_species_gendered{};  ///< slots 1..12
    std::string sheet_file_name;  ///< at most 12 characters
    // The Robot row of the standard species catalogue: its maxima follow the progress level once a species
    // menu has been shown (all 0 before).
    std::array<std::uint8_t, ability_count> robot_ability_max{};
    Stage stage = Stage::Title;                            ///< the step running now
    std::array<std::uint32_t, stage_count> stages_entered{};  ///< how often each step was entered
};

// The skill purchase menu between purchase turns (kept by the skill purchase engine): the selected group,
// whether the purchase is done, the menu numbers of the last drawing and the planned layout.
struct SkillMenuState {
    std::optional<AbilityGroup> selected_group;  ///< none: only the group menu is shown
    bool purchase_done = false;
    std::array<SkillId, 100> entry_skill{};      ///< menu number 8..99 -> SkillId of the last drawing
    int highest_entry = 7;
    int columns = 2;                             ///< 2, 3 or 4
    int name_width = 30;                         ///< 30, 15 or 9 characters
    int row = 1;                                 ///< placement counter of the list lines
};

struct Session {
    Session(Console& console_, RandomSource& random_) : display(console_), console(display), random(random_) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    RoutedConsole display;  ///< the console given, or a virtual screen while a stretch is made again
    Console& console;       ///< what every stage draws on and reads from: the display
    RandomSource& random;
    Character character;
    DialogueState dialogue;
    CampaignSettings campaign;
    RunState run;
    SkillCatalogue skills;
    SkillMenuState skill_menu;
    AnswerLog answers;  ///< every answer line kept so far in the run
    TakeBackState take_back;
    KeyboardAnswers keyboard;
    AnswerSource* answers_from = &keyboard;  ///< what every question is put to
    Offer offer_made;                        ///< what the stage told the chooser about the next question
    bool offer_given = false;
    ExportOptions exports;
};

// The values a stretch of the run starts from (everything a stage may change, and the random source), kept so
// that the stretch can be made again. The skill catalogue is not among them: the columns a run sets in it are
// set whole again within every stretch (robot usability on the title screen, the FX prices from the campaign
// whenever a character starts), so a stretch made again sets them as it did.
struct SessionStart {
    Character character;
    DialogueState dialogue;
    CampaignSettings campaign;
    RunState run;
    SkillMenuState skill_menu;
    std::unique_ptr<RandomSource> random;
};
SessionStart keep_start(const Session& session);
void return_to_start(Session& session, const SessionStart& start);
