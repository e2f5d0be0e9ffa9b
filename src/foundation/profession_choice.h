// Profession (or Wyrmhold class) and career choice.
#pragma once

#include "rules/types.h"

struct Session;

// Profession and career: a Wyrmhold class for a fantasy-race character, nothing for a robot, otherwise one of
// the six professions and a career from its standard or Nyxhollow list (or a Nyxhollow race career).
void choose_profession(Session& session);
// The Wyrmhold class menu; used by choose_profession while Character.fantasy_race is set.
void choose_fantasy_class(Session& session);
// Whether the profession menu offers the profession to this character in this campaign (the secondary-profession
// menus of the initial skill purchase ask the same).
bool profession_offered(const Session& session, Profession profession);
