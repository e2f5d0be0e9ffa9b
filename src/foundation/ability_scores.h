// The six ability scores: point assignment, random generation or direct input.
#pragma once

struct Session;

void determine_abilities(Session& session);
