// The combat statistics no menu asks for: worked out from the character record whenever a sheet is written,
// never stored. The sheet blocks that show them are declared in sheet_sections.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cyber/cybergear.h"
#include "cyber/robot_parts.h"
#include "rules/types.h"
#include "sheet/sheet_format.h"
#include "skills/achievement_table.h"
#include "traits/mutation_tables.h"
#include "traits/perk_tables.h"

struct Session;
struct Character;

// Which ability a Free Agent's or a Concordan's resistance bonus went to (0 = none).
enum class ResistanceBonus : std::uint8_t { None, Strength, Dexterity, Intelligence, Will };

struct MovementRates {
    int sprint = 0, run = 0, walk = 0, easy_swim = 0, swim = 0, glide = 0, fly = 0;
};

struct DurabilityRatings {
    int stun = 0, wound = 0, mortal = 0, fatigue = 0;
};

// The values of one sheet.
struct DerivedStats {
    int resistance_modifier[4]{};  ///< Strength, Dexterity, Intelligence, Will
    int damage_adjustment = 0;
    int actions_per_round = 0;
    int action_check_score = 0;
    int action_check_modifier = 0;  ///< die step: -6 (best) .. +5 (worst)
    MovementRates movement;
    DurabilityRatings durability;
    std::optional<int> psionic_energy;  ///< before achievements; none when the character has no psionics
};

// The shared score table: 0..6 -> -1, 7..10 -> 0, 11..12 -> +1 ... 19 and above -> +5.
int ability_step(int score);
// The bonus a martial-arts rank gives to a resistance modifier: +1 per four ranks, at most +3.
int martial_arts_bonus(int rank);

// Strength, Dexterity, Intelligence and Will have a resistance modifier; the others have none (nullopt).
std::optional<int> resistance_modifier(const Character& c, Ability ability);
int damage_adjustment(const Character& c);
int actions_per_round(const Session& session);
int action_check_score(const Character& c);
int action_check_modifier(const Session& session);
MovementRates movement_rates(const Session& session);
bool can_fly(const Session& session);
DurabilityRatings durability_ratings(const Character& c);
std::optional<int> psionic_energy(const Session& session);
DerivedStats derive_stats(const Session& session);
// The psionic energy points the sheet shows: psionic_energy and the points of achievements; none without psionics.
std::optional<int> psionic_energy_points(const Session& session);

// The four action check scores of the sheet from the Ordinary one: Marginal (one more, "or better"), Ordinary,
// Good and Amazing.
struct ActionCheckScores {
    int marginal, ordinary, good, amazing;
};
constexpr ActionCheckScores action_check_scores(int ordinary) {
    return {ordinary + 1, ordinary, ordinary / 2, ordinary / 4};
}

// One unarmed attack of the sheet's attack block, in the block's order.
struct UnarmedAttack {
    std::string_view label;  ///< as the sheet writes it, with its leading blanks
    int score;               ///< the score whose Ordinary/Good/Amazing triple the line shows
    std::string damage;      ///< as the sheet writes it after the scores: "d4s/d4+1s/d4+2s"
    bool strength_note;      ///< the damage includes the adjustment for strength when there is one
    bool ends_block;         ///< an empty line follows the entry
};
std::vector<UnarmedAttack> unarmed_attacks(const Session& session);
// "+d4" untrained, "+d0" trained, "-d4 (brawl)" for a brawl or power martial arts specialist.
std::string unarmed_combat_modifier(const Session& session);

// "+d20" for step +5 down to "-2d20" for step -6; empty outside that range.
const char* action_check_die(int modifier);

// A resistance modifier as the ability row shows it: a hero's nine blanks and "+1 step ", a supporting cast's
// "  [+1]".
void write_step_text(SheetText& out, int value, bool supporting_cast);
// "+" and the value when positive, the value when negative, nothing for 0.
void write_signed(SheetText& out, int value);
