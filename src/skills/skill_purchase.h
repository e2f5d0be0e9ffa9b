// The skill purchase screen: the group menu, the list of buyable skills of one group, one purchase turn and
// the buying of one rank. The initial purchase and level-up buying drive it in a loop.
#pragma once

#include <ostream>

#include "rules/skill_catalogue.h"

struct Session;

// Starting skill points and the broad-skill limit from Intelligence (no screen; the stage shows it).
struct StartingSkillPoints {
    int points = 0;
    int broad_skill_limit = 0;
};
StartingSkillPoints starting_skill_points(const Session& session);

// Closes the FX types the character may no longer open, then sets columns and name width from the rows of
// the selected group.
void plan_skill_columns(Session& session);
// The group menu at its fixed places and the status line with the prompt; reads nothing.
void show_skill_group_menu(Session& session);
void clear_skill_group_selection(Session& session);
void select_skill_group(Session& session, AbilityGroup group);
// "*" for a career skill, else one blank.
void write_career_mark(Session& session, SkillId id);
// One turn: the list of the selected group under the group menu, one choice: a group, done, or one purchase.
void buy_one_skill(Session& session);
// Buys one rank of the skill at its purchase price, with the FX flags, the psionic counts and the first
// super power's discount (its message and the new prices).
void buy_skill(Session& session, SkillId id);

// The sheet's score columns for a skill (nothing for score_omitted, dashes for score_not_usable, else the
// triple), then " *" for a career skill, " (-1 to cost)" for the discount skill and the Enochian note.
void write_skill_annotations(const Session& session, std::ostream& out, SkillId id, int score);
