#include "traits/trait_stages.h"

#include "shell/session.h"

// Not asked yet: the character keeps no mutations, perks or flaws and the name "name".
void choose_mutations(Session&) {}
void choose_perks_and_flaws(Session&) {}
void choose_moral_attitude(Session&) {}
void choose_character_traits(Session&) {}
void choose_motivation(Session&) {}
void choose_name_and_gender(Session&) {}
