// Weapons, armour and gear.
#pragma once

struct Session;

void choose_weapons(Session& session);
void choose_armour(Session& session);
void choose_gear(Session& session);
