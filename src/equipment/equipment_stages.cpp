#include "equipment/equipment_stages.h"

#include "shell/session.h"

void choose_weapons(Session&) {}
void choose_armour(Session&) {}
void choose_gear(Session&) {}
