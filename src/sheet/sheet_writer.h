// The character sheet: the section order and the sections the writer owns.
#pragma once

#include "sheet/sheet_format.h"

struct Session;

void write_sheet(const Session& session, SheetText& out);
