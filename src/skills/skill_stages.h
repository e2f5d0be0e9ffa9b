// The skill stages of a character: starting points, the initial purchase, levels and named specialties.
#pragma once

#include "shell/character.h"

struct Session;

void grant_starting_skill_points(Session& session);
void run_initial_skill_purchase(Session& session);
void choose_level_and_achievements(Session& session);
void buy_level_up_skills(Session& session);
void name_specialty_chain(Session& session, SpecialtyChain chain);
