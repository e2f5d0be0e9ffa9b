// The home-made species editor: one slot's editor screen with its sub-screens, and the free-skill menu.
#pragma once

struct Session;

// Opens the editor on a slot (1..12); returns when the user leaves it.
void edit_home_made_species(Session& session, int slot);
// The menu in which the six free broad skills of the slot's race are chosen.
void choose_free_broad_skills(Session& session, int slot);
