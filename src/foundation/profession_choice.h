// Profession (or Wyrmhold class) and career choice.
#pragma once

struct Session;

void choose_profession(Session& session);
