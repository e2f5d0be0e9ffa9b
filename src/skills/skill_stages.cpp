#include "skills/skill_stages.h"

#include "shell/session.h"

// Starting skill points: granted after the ability scores.
void grant_starting_skill_points(Session&) {}
