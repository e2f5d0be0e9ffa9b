#include "cyber/cyber_stages.h"

#include "shell/session.h"

void build_robot(Session&) {}
void choose_cybergear(Session&) {}
