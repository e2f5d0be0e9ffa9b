#include "sheet/sheet_sections.h"

#include "shell/session.h"

void write_sheet_notes(const Session&, std::ostream&) {}
