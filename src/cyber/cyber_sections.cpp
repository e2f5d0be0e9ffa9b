#include "sheet/sheet_sections.h"

#include "shell/session.h"

void write_robot_parts_section(const Session&, std::ostream&) {}
void write_cybertech_section(const Session&, std::ostream&) {}
