#include "skills/skill_stages.h"

#include "shell/session.h"

// Skills are not bought yet: these stages leave the record as the reset made it.
void grant_starting_skill_points(Session&) {}
void run_initial_skill_purchase(Session&) {}
void choose_level_and_achievements(Session&) {}
void buy_level_up_skills(Session&) {}
void name_specialty_chain(Session&, SpecialtyChain) {}
