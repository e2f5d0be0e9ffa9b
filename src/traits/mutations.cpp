#include "sheet/sheet_sections.h"
#include "traits/trait_stages.h"

#include "shell/session.h"

// Not asked yet: the character keeps no mutations.
void choose_mutations(Session&) {}
void write_mutations_section(const Session&, std::ostream&) {}
