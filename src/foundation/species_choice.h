// Species choice: the standard, Nyxhollow and Wyrmhold catalogues, the special races and the nation.
#pragma once

struct Session;

void choose_species(Session& session);
