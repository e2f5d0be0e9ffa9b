#include "traits/trait_stages.h"

#include "shell/session.h"

// Not asked yet: the character keeps the name "name".
void choose_moral_attitude(Session&) {}
void choose_character_traits(Session&) {}
void choose_motivation(Session&) {}
void choose_name_and_gender(Session&) {}
