#include "sheet/sheet_sections.h"
#include "traits/trait_stages.h"

#include "shell/session.h"

// Not asked yet: the character keeps no perks or flaws.
void choose_perks_and_flaws(Session&) {}
void write_perks_flaws_fx(const Session&, std::ostream&) {}
