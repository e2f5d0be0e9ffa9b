#include "sheet/sheet_sections.h"

#include "shell/session.h"

void write_ability_modifiers(const Session&, std::ostream&, Ability) {}
void write_actions_and_action_check(const Session&, std::ostream&) {}
void write_attacks(const Session&, std::ostream&) {}
void write_defenses(const Session&, std::ostream&) {}
void write_robot_casing(const Session&, std::ostream&) {}
void write_movement_rates(const Session&, std::ostream&) {}
void write_durability(const Session&, std::ostream&) {}
void write_psionic_energy(const Session&, std::ostream&) {}
