// Campaign setup: the opening question, the option screen and the "Special races" screen.
#pragma once

#include "rules/types.h"

struct CampaignSettings;
struct Session;

// Runs once per program run, after the title screen; returns with the campaign complete and saved.
void run_campaign_setup(Session& session);

// Sets the campaign kind and the defaults that the Nyxhollow and Orrenvast settings bring.
void apply_campaign_kind_defaults(CampaignSettings& campaign, CampaignKind kind);
