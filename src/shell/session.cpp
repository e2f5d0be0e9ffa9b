#include "shell/session.h"

SessionStart keep_start(const Session& s) {
    return SessionStart{s.character, s.dialogue, s.campaign, s.run, s.skill_menu, s.random.copy()};
}

void return_to_start(Session& s, const SessionStart& start) {
    s.character = start.character;
    s.dialogue = start.dialogue;
    s.campaign = start.campaign;
    s.run = start.run;
    s.skill_menu = start.skill_menu;
    s.random.restore(*start.random);
}
