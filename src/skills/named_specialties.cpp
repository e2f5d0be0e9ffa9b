#include "skills/skill_stages.h"

#include "shell/session.h"

// Named specialties: the blanks of the reset stand.
void name_specialty_chain(Session&, SpecialtyChain) {}
