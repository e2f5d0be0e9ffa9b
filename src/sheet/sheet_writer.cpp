#include "sheet/sheet_writer.h"

#include "shell/session.h"

void write_sheet(const Session&, std::ostream&) {}
