// Robot hardware and cybergear.
#pragma once

struct Session;

void build_robot(Session& session);
void choose_cybergear(Session& session);
