#include "campaign/campaign_setup.h"

#include "shell/session.h"

// The campaign keeps its start defaults until the option screens exist.
void run_campaign_setup(Session&) {}
