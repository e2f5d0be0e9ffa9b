#include "skills/skill_stages.h"

#include <string>

#include "shell/session.h"
#include "skills/skill_purchase.h"

// Starting skill points and the broad-skill limit, granted after the ability scores and the mutations.
void grant_starting_skill_points(Session& s) {
    Character& c = s.character;
    const StartingSkillPoints start = starting_skill_points(s);
    c.skill_points = static_cast<i16>(start.points);
    c.broad_skill_limit = static_cast<u8>(start.broad_skill_limit);
    if (c.is_robot()) return;  // a robot is not told, and its sheet shows no initial points
    Console& con = s.console;
    con.clear_screen();
    const int intelligence = c.abilities[static_cast<int>(Ability::Intelligence)];
    con.write_line("As a " + c.species_name + " with intelligence " + std::to_string(intelligence) + ",");
    con.write_line("  your character starts with " + std::to_string(start.points) + " skill points.");
    con.write_line();
    pause_for_enter(s, "Press \"Enter\" to continue...");
    c.initial_skill_points = static_cast<i16>(start.points);
}
