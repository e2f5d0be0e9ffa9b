#include "foundation/profession_choice.h"

#include "shell/session.h"

void choose_profession(Session&) {}
