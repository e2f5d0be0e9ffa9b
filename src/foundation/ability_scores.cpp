#include "foundation/ability_scores.h"

#include "shell/session.h"

void determine_abilities(Session&) {}
