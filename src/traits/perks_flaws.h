// Perks, flaws and FX energy: what other stages and the sheet ask about them.
#pragma once

#include <string>
#include <vector>

struct Session;
struct Character;

// The FX energy points of the character: by the campaign's FX level, halved (rounded down, after adding 1)
// for anyone but an Adept, plus one for each achievement "Another FX Energy Point".
int fx_energy_points(const Session& session);

// Whether the sheet has the FX energy block: an FX campaign and an FX skill or an FX energy achievement.
bool has_fx_energy_block(const Session& session);

// A perk or flaw taken, as the sheet lists it: its name, the reminder written after it, its points.
struct TakenPerkOrFlaw {
    std::string name;
    std::string remark;
    int points;  ///< skill points paid for a perk or gained for a flaw
};
// In the sheet's order: ordinary, robot, psi and FX perks; robot, psi, ordinary and FX flaws.
std::vector<TakenPerkOrFlaw> taken_perks(const Character& character);
std::vector<TakenPerkOrFlaw> taken_flaws(const Character& character);
