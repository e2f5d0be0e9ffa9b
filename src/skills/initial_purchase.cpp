#include "skills/skill_stages.h"

#include "shell/session.h"

// The initial skill purchase: not asked yet.
void run_initial_skill_purchase(Session&) {}
