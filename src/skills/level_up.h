// Level-up skill buying: after the level stage a character spends its saved points (a Tech Op its bonus too)
// on skills past the limits of the initial purchase, up to its level + 3. The stage itself is
// buy_level_up_skills (skill_stages.h).
#pragma once

struct Session;

// One turn: the selected group's list under the group menu, one choice: a group, done, or one rank bought.
void level_up_purchase_turn(Session& session);
