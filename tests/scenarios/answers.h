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
// "Press "Enter" to continue..." under the starting skill points.
inline const Answers starting_points_seen = {""};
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
inline const Answers accept_proposed_file = {"y"};
inline const Answers no_more = {"n"};

}  // namespace answers
