// Mutations, perks and flaws, and the personality of a character.
#pragma once

struct Session;

void choose_mutations(Session& session);
void choose_perks_and_flaws(Session& session);
void choose_moral_attitude(Session& session);
void choose_character_traits(Session& session);
void choose_motivation(Session& session);
void choose_name_and_gender(Session& session);
