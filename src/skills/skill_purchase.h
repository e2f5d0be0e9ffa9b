// The skill purchase screen: the group menu, the list of buyable skills of one group, one purchase turn and
// the buying of one rank. The initial purchase and level-up buying drive it in a loop.
#pragma once

#include <string>

#include "rules/skill_catalogue.h"
#include "shell/short_text.h"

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
// The group menu alone on a cleared screen, until a group is chosen (true) or 0 ends the purchase (false).
bool choose_first_skill_group(Session& session);
void select_skill_group(Session& session, AbilityGroup group);
// "*" for a career skill, else one blank.
void write_career_mark(Session& session, SkillId id);
// One turn: the list of the selected group under the group menu, one choice: a group, done, or one purchase.
void buy_one_skill(Session& session);
// Buys one rank of the skill at its purchase price, with the FX flags, the psionic counts and the first
// super power's discount (its message and the new prices).
void buy_skill(Session& session, SkillId id);
// The same at a price of the caller's (a free purchase gets no point back for the first super power).
void buy_skill(Session& session, SkillId id, int price);

// The pieces a purchase list is drawn from. start_skill_list resets the row counter and the menu numbers;
// a header is an owned broad skill's name on the next row; an entry takes the next menu number and reads
// mark, number, ". ", the cut name, for a specialty " " and the next rank, then " [price]". False when no
// menu number is left.
void start_skill_list(Session& session);
void write_skill_header(Session& session, SkillId id);
bool write_skill_entry(Session& session, SkillId id, int price);
// One turn of a purchase loop with the caller's list and purchase: redraws until the answer picks a group,
// ends the purchase (0) or buys a listed skill; with no point left it ends the purchase at once.
void run_purchase_turn(Session& session, void (*draw_list)(Session&), void (*buy)(Session&, SkillId));

// A line of the lists of skills bought: the career mark, the stored name, and for a specialty a blank and
// its rank.
std::string bought_skill_entry(const Session& session, SkillId id);

// The sheet's score columns for a skill (nothing for score_omitted, dashes for score_not_usable, else the
// triple), then " *" for a career skill, " (-1 to cost)" for the discount skill and the Enochian note.
void append_skill_annotations(const Session& session, ShortText& line, SkillId id, int score);
