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
inline const Answers accept_proposed_file = {"y"};
inline const Answers no_more = {"n"};

}  // namespace answers
