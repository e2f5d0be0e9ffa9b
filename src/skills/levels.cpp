#include "skills/skill_stages.h"

#include "shell/session.h"

// Character level, achievements and level-up buying: not asked yet.
void choose_level_and_achievements(Session&) {}
void buy_level_up_skills(Session&) {}
