// The character sheet: the section order and the sections the writer owns.
#pragma once

#include <ostream>

struct Session;

void write_sheet(const Session& session, std::ostream& out);
