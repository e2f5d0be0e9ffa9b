// Species choice: the standard, Nyxhollow and Wyrmhold catalogues, the special races and the nation.
#pragma once

struct Session;

// Shows one species catalogue and records the choice. A catalogue keyword (WH, KO) makes it return with
// DialogueState.catalogue_keywords_enabled cleared; the caller then shows the menu again.
void choose_species(Session& session);
// The Wyrmhold race menu; used by choose_species while Character.fantasy_race is set.
void choose_fantasy_race(Session& session);
// Takes the name and maxima of home-made species slot 1..12.
void apply_home_made_species(Session& session, int slot);
// The Orrenvast nation menu, for a Human of an Orrenvast campaign.
void choose_nation(Session& session);
