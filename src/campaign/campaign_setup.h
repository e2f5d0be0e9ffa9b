// Campaign setup: the opening question, the option screen and the "Special races" screen.
#pragma once

struct Session;

// Runs once per program run; returns with the campaign complete and saved.
void run_campaign_setup(Session& session);
