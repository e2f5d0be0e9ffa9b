#include "foundation/species_choice.h"

#include "shell/session.h"

void choose_species(Session&) {}
