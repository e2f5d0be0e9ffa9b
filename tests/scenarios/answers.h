// Stretches of answers that whole-session scenarios share, written as a person at the keyboard types them.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

using Answers = std::vector<std::string>;

inline Answers join(std::initializer_list<Answers> parts) {
    Answers all;
    for (const Answers& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

namespace answers {

inline const Answers title = {""};  // Press "Enter" to begin...
// Individual campaign, its options and special races left as they are.
inline const Answers individual_campaign = {"3", "0", "0"};
// A Human Combat Spec Soldier hero, confirmed.
inline const Answers human_soldier_hero = {"1", "1", "1", "10", "y"};
// Assign 60 points: Combat Spec starts Str 11, Con 9, the rest 4; Dex, Int and Will go to 12.
inline const Answers soldier_assigns_60_points = {"1", "2", "8", "4", "8", "5", "8", "y"};

// One stretch per stage, in the order the stages come after the ability scores.
// Mutant? (Y/N): a Human who may be a mutant declines.
inline const Answers no_mutations = {"n"};
// "Press "Enter" to continue..." under the starting skill points.
inline const Answers starting_points_seen = {""};
// The perk and flaw menus left at once with "0" each, and their summary confirmed.
inline const Answers no_perks_or_flaws = {"0", "0", "y"};
// The soldier's initial skill purchase: free skills kept, Rifle as the combat situation bonus, the briefing, the
// Soldier's package bought and its summary, no more purchases, approved.
inline const Answers soldier_skills = {"y", "11", "", "y", "", "0", "y"};
// The Explorer's: free skills kept, the briefing, the package declined, its summary, no purchases, approved,
// the Free Agent's resistance bonus on Intelligence.
inline const Answers explorer_skills = {"y", "", "n", "", "0", "y", "3"};
// A supporting-cast Diplomat's: Combat Specialist as secondary profession, free skills kept.
inline const Answers supporting_diplomat_skills = {"1", "y"};
// The soldier's initial purchase with a few skills of its own: free skills kept, Rifle as the combat situation
// bonus, the briefing, the package and its summary; then, in the Strength list the package opens on, Jump and
// Combat_armor; in the Intelligence list Extra_language_1; done, approved.
inline const Answers soldier_buys_a_few_skills = {"y", "11", "", "y", "", "11", "8", "4", "14", "0", "y"};
// The one extra language named, the name confirmed.
inline const Answers names_one_language = {"Ranathi", "y"};
// Level 1 without achievement points, and the pause that shows the points saved.
inline const Answers level_one = {"1", "0", ""};
// Level-up buying: the group menu left with 0 and the summary accepted.
inline const Answers no_level_up_purchases = {"0", "y"};
// Weapons and armour left at the campaign's age with 0.
inline const Answers no_weapons = {"0"};
inline const Answers no_armour = {"0"};
// No implant: the list left with 0 and the review accepted.
inline const Answers no_cybergear = {"0", "y"};
// The seven gear menus left with 0 each.
inline const Answers no_gear = {"0", "0", "0", "0", "0", "0", "0"};
// Moral attitude, character traits and motivation all left at "--".
inline const Answers no_personality = {"0", "0", "0"};
// The hero's name, the player's name and the gender (1 Male).
inline const Answers ash_varga_identity = {"Ash Varga", "Mira", "1"};

// A hero's answers from the mutation question to the sheet's file name; a scenario gives the stages it varies.
struct HeroStages {
    Answers mutations = no_mutations;
    Answers starting_points = starting_points_seen;
    Answers perks = no_perks_or_flaws;
    Answers skills = soldier_skills;
    Answers level = level_one;
    Answers level_up = {};  // a fresh start at level 1 buys nothing
    Answers named_specialties = {};
    Answers weapons = no_weapons;
    Answers armour = no_armour;
    Answers cybergear = no_cybergear;
    Answers gear = no_gear;
    Answers personality = no_personality;
    Answers identity = ash_varga_identity;
};
inline Answers hero_answers(const HeroStages& h) {
    return join({h.mutations, h.starting_points, h.perks, h.skills, h.level, h.level_up, h.named_specialties,
                 h.weapons, h.armour, h.cybergear, h.gear, h.personality, h.identity});
}
// The Human soldier's plain run: no mutations, perks, equipment or personality; the Soldier's package.
inline const Answers hero_rest = hero_answers({});

// The same for a supporting-cast character, who is asked no level and no player.
struct SupportingStages {
    Answers mutations = {};
    Answers starting_points = starting_points_seen;
    Answers perks = no_perks_or_flaws;
    Answers skills = supporting_diplomat_skills;
    Answers level_up = no_level_up_purchases;
    Answers weapons = no_weapons;
    Answers armour = no_armour;
    Answers cybergear = no_cybergear;
    Answers gear = no_gear;
    Answers personality = no_personality;
    Answers identity = {};
};
inline Answers supporting_answers(const SupportingStages& h) {
    return join({h.mutations, h.starting_points, h.perks, h.skills, h.level_up, h.weapons, h.armour, h.cybergear,
                 h.gear, h.personality, h.identity});
}

inline const Answers accept_proposed_file = {"y"};
inline const Answers no_more = {"n"};

}  // namespace answers
