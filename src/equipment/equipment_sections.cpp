#include "sheet/sheet_sections.h"

#include "shell/session.h"

void write_weapons_section(const Session&, std::ostream&) {}
void write_armour_section(const Session&, std::ostream&) {}
void write_gear_section(const Session&, std::ostream&) {}
