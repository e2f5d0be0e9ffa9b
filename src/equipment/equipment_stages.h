// Weapons, armour and gear.
#pragma once

#include <array>

#include "equipment/gear.h"

struct Session;

// Weapons and armour are picked from menus by technological age, from the campaign's age down to the Stone Age
// and back up to the campaign's age; gear from seven category menus, up to 99 of each item.
void choose_weapons(Session& session);
void choose_armour(Session& session);
void choose_gear(Session& session);

// Riglia and Xe'reen carry no gear, and nobody does in the Stone Age.
bool carries_no_gear(const Session& session);

void reset_weapons(Session& session);
void reset_armour(Session& session);

// Which items of a gear category are offered: those that exist at the campaign's progress level.
using GearOffers = std::array<bool, most_gear_items + 1>;
// Sets the category's counts to 0 and tells which of its items are offered.
GearOffers reset_gear_category(Session& session, GearCategory category);
// One category menu; returns when the user answers 0.
void gear_menu(Session& session, GearCategory category);
