// The six ability scores: point assignment, random generation or direct input, each working between the
// starting scores of species, nation and profession and the species maxima.
#pragma once

#include <optional>
#include <string_view>

#include "rules/starting_scores.h"

struct Session;
struct Character;
struct CampaignSettings;

// The stage: the method menu and the chosen method.
void determine_abilities(Session& session);

// The six starting scores: 4, or a home-made species' minima; then nation, built-in species (a robot's era
// row, its Intelligence at its maximum) and profession or class, each replacing the values it gives.
AbilityRow starting_abilities(const Character& character, const CampaignSettings& campaign);
// Sets the scores to their starting values and lifts every maximum below its starting score to that score.
// The lift stays with the character, so every method treats such an ability as already at its maximum.
void set_starting_abilities(Session& session);

// The points of method 1: 60; 61 for a Borealin or Orion Human; 62 for a Solar Human; 50 for a robot.
int assignable_points(const Character& character);

// The pre-release limits on a hero's high scores. While they apply, the counters hold the scores of 14 or
// more (c14), of exactly 13 (c13) and of exactly 12 (c12); all three 0 switch every limit off.
bool high_score_limits_apply(const Character& character, const CampaignSettings& campaign);
struct HighScores {
    int c14 = 0;
    int c13 = 0;
    int c12 = 0;
};
// The counters of the raise loop: c14 is 1 when any score is above 13.
HighScores count_for_raising(const AbilityRow& scores);
// The counters of random generation: c14 counts the scores from 14 to 99.
HighScores count_for_rolling(const AbilityRow& scores);
// A roll set the limits turn down: more than one 14+, two 13s or three 12s.
bool breaks_high_score_limits(const HighScores& counts);

// Whether the raise loop offers an ability with this score and maximum.
bool raisable(int score, int maximum, const HighScores& counts);
// How many points the ability may take at most.
int raise_allowance(int score, int maximum, const HighScores& counts, int remaining);
// The message that turns down raising a score to `target`; empty when the raise is allowed.
std::string_view high_score_message(int score, int target, const HighScores& counts);

// Methods 3, 4 and 5; direct input (method 6).
void roll_abilities(Session& session, int method);
void enter_abilities(Session& session);

// The species and career, the six scores and "Okay? (Y/N) ": yes, no, or nullopt for any other answer.
std::optional<bool> show_abilities_for_approval(Session& session);
