// Profession (or Wyrmhold class) and career choice.
#pragma once

struct Session;

// Profession and career: a Wyrmhold class for a fantasy-race character, nothing for a robot, otherwise one of
// the six professions and a career from its standard or Nyxhollow list (or a Nyxhollow race career).
void choose_profession(Session& session);
// The Wyrmhold class menu; used by choose_profession while Character.fantasy_race is set.
void choose_fantasy_class(Session& session);
