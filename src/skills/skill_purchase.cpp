#include "skills/skill_purchase.h"

#include "shell/session.h"

StartingSkillPoints starting_skill_points(const Session&) { return {}; }
void plan_skill_columns(Session&) {}
void show_skill_group_menu(Session&) {}
void clear_skill_group_selection(Session& s) { s.skill_menu.selected_group.reset(); }
void select_skill_group(Session& s, AbilityGroup group) { s.skill_menu.selected_group = group; }
void write_career_mark(Session&, SkillId) {}
void buy_one_skill(Session&) {}
void buy_skill(Session&, SkillId) {}
void write_skill_annotations(const Session&, std::ostream&, SkillId, int) {}
