#include "campaign/species_editor.h"

#include "shell/session.h"

void edit_home_made_species(Session&, int) {}
void choose_free_broad_skills(Session&, int) {}
