// Career packages: every career and every Wyrmhold class has a standard sequence of skill purchases that gives a
// new character a sensible start. Whether bought or not, every skill a package names (and its broad skill) becomes
// a career skill. The packages themselves are data, in career_package_tables.h.
#pragma once

#include "rules/skill_ids.h"

struct Session;

// One package step: marks the skill (and its broad skill) as a career skill, then buys one rank of it when the
// package was chosen and the rules allow (points, rank 3, the broad-skill limit, closed skills); a specialty
// whose broad skill is not owned gets the broad skill first, outside the limit. A hero sees a "You spent" line
// for every purchase. A step that cannot be bought is skipped silently.
void buy_package_skill(Session& session, SkillId skill);

// The package of the character's career or class, run once during the initial purchase after the package question
// (Character.package_chosen). Buys an Austrin's gun skill first, shows the career heading, runs the steps, selects
// the purchase group the career opens on (if any) and shows a hero the points left.
void apply_career_package(Session& session);
