#include "sheet/sheet_sections.h"

#include "shell/session.h"

void write_skills_section(const Session&, std::ostream&) {}
