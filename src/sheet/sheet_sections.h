// The blocks and sections the sheet writer calls at fixed places, each defined beside the rules it shows. Each
// writes complete lines (the ability modifiers continue the ability row instead).
#pragma once

#include "rules/types.h"
#include "sheet/sheet_format.h"

struct Session;

// Derived combat statistics.
// The resistance-modifier text of the ability's row, and on the Strength row the damage adjustment.
void write_ability_modifiers(const Session& session, SheetText& out, Ability ability);
void write_actions_and_action_check(const Session& session, SheetText& out);
void write_attacks(const Session& session, SheetText& out);
void write_defenses(const Session& session, SheetText& out);
void write_robot_casing(const Session& session, SheetText& out);
void write_movement_rates(const Session& session, SheetText& out);
void write_durability(const Session& session, SheetText& out);
void write_psionic_energy(const Session& session, SheetText& out);

// Sections of the other subsystems.
void write_mutations_section(const Session& session, SheetText& out);
void write_skills_section(const Session& session, SheetText& out);
void write_perks_flaws_fx(const Session& session, SheetText& out);
void write_achievements_section(const Session& session, SheetText& out);
void write_weapons_section(const Session& session, SheetText& out);
void write_armour_section(const Session& session, SheetText& out);
void write_gear_section(const Session& session, SheetText& out);
void write_robot_parts_section(const Session& session, SheetText& out);
void write_cybertech_section(const Session& session, SheetText& out);
void write_sheet_notes(const Session& session, SheetText& out);
