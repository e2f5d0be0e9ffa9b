// What the sheet shows about a character, as values: the sheet writer prints them, and the character's data
// export takes them from here, so that the two never disagree.
#pragma once

#include <string_view>
#include <vector>

struct Session;
struct Character;

// "Male", "Female", or for neither "Special" ("-" for a robot).
std::string_view gender_text(const Character& character);
// Written after the profession name of a psionic who is neither a Mindwalker by profession nor living in a
// campaign where psionics are commonplace: "/Psionic Talent", or nothing.
std::string_view psionic_talent_mark(const Session& session);

// The personality choices by name; a choice that was not made (or holds no known entry) is empty.
struct PersonalityNames {
    std::string_view moral_attitude, motivation, trait_1, trait_2;
};
PersonalityNames personality_names(const Character& character);

// The secondary professions a Diplomat or an Adept pays the prices of, in the sheet's order (none for others).
std::vector<std::string_view> secondary_professions(const Character& character);
// Whether the sheet names secondary professions at all (Diplomats and Adepts).
bool has_secondary_professions(const Character& character);

// The untrained score a hero's ability row shows beside the score.
constexpr int untrained_score(int score) { return score / 2; }
