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
// "Do you want cybergear?": none, and the empty list of implants is right.
inline const Answers no_cybergear = {"0", "y"};
// Moral attitude, character traits and motivation all left at "--".
inline const Answers no_personality = {"0", "0", "0"};
// The hero's name, the player's name and the gender (1 Male).
inline const Answers ash_varga_identity = {"Ash Varga", "Mira", "1"};
// Mutant? (Y/N): a Human who may be a mutant declines.
inline const Answers no_mutations = {"n"};
// Level 1 without achievement points, and the pause that shows the points saved.
inline const Answers level_one = {"1", "0", ""};
// Weapons and armour left at the campaign's age with 0; the seven gear menus left with 0 each.
inline const Answers no_weapons = {"0"};
inline const Answers no_armour = {"0"};
inline const Answers no_gear = {"0", "0", "0", "0", "0", "0", "0"};
// The perk and flaw menus left at once with "0" each, and their summary confirmed.
inline const Answers no_perks_or_flaws = {"0", "0", "y"};
// What a plain Human hero answers between the ability scores and the sheet's file name, stage by stage:
// up to the weapons, the cybergear between armour and gear, and everything after the gear.
inline const Answers hero_after_mutations = join({no_perks_or_flaws, level_one});
inline const Answers hero_until_weapons = join({no_mutations, hero_after_mutations});
inline const Answers hero_cybergear = no_cybergear;
inline const Answers hero_after_gear = join({no_personality, ash_varga_identity});
// Nothing taken from the weapons to the gear.
inline const Answers hero_equipment = join({no_weapons, no_armour, hero_cybergear, no_gear});
// A plain hero's answers from the given mutation answers on.
inline Answers hero_rest_after(const Answers& mutation_answers) {
    return join({mutation_answers, hero_after_mutations, no_weapons, no_armour, hero_cybergear, no_gear,
                 hero_after_gear});
}
inline const Answers hero_rest = hero_rest_after(no_mutations);
// The same for a supporting-cast character, who is asked no level.
inline const Answers supporting_until_weapons = no_perks_or_flaws;
inline const Answers supporting_cybergear = no_cybergear;
inline const Answers supporting_after_gear = no_personality;
inline const Answers supporting_rest = join(
    {supporting_until_weapons, no_weapons, no_armour, supporting_cybergear, no_gear, supporting_after_gear});
inline const Answers accept_proposed_file = {"y"};
inline const Answers no_more = {"n"};

}  // namespace answers
