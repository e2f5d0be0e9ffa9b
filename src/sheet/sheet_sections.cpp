// Sheet blocks whose rules are not in place yet: each writes nothing.
#include "sheet/sheet_sections.h"

#include "shell/session.h"

// The parameters are unnamed because no body reads them, which avoids warnings about unused ones.
// This block also takes an Ability, so it is called for one ability at a time.
void write_ability_modifiers(const Session&, std::ostream&, Ability) {}
void write_actions_and_action_check(const Session&, std::ostream&) {}
void write_attacks(const Session&, std::ostream&) {}
void write_defenses(const Session&, std::ostream&) {}
void write_robot_casing(const Session&, std::ostream&) {}
void write_movement_rates(const Session&, std::ostream&) {}
void write_durability(const Session&, std::ostream&) {}
void write_psionic_energy(const Session&, std::ostream&) {}

// These functions have external linkage, so callers can link against them while the bodies are
// empty. A body filled in later must keep its parameter list, or it becomes a separate overload.
void write_mutations_section(const Session&, std::ostream&) {}
void write_skills_section(const Session&, std::ostream&) {}
void write_perks_flaws_fx(const Session&, std::ostream&) {}
void write_achievements_section(const Session&, std::ostream&) {}
void write_weapons_section(const Session&, std::ostream&) {}
void write_armour_section(const Session&, std::ostream&) {}
void write_gear_section(const Session&, std::ostream&) {}
void write_robot_parts_section(const Session&, std::ostream&) {}
void write_cybertech_section(const Session&, std::ostream&) {}
void write_sheet_notes(const Session&, std::ostream&) {}
