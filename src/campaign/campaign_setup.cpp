#include "campaign/campaign_setup.h"

#include "campaign/campaign_files.h"
#include "campaign/campaign_options.h"
#include "campaign/campaign_settings.h"
#include "campaign/species_editor.h"
#include "shell/session.h"

namespace {

CampaignKind ask_campaign_kind(Session& s) {
    Console& con = s.console;
    for (;;) {
        con.clear_screen();
        con.write_line("1.  Nyxhollow campaign");
        con.write_line("2.  Orrenvast campaign");
        con.write_line("3.  Individual campaign");
        con.write_line();
        con.write("Your choice: ");
        if (Offer* o = offer(s)) o->add_range(1, 3);
        if (!read_choice(s)) continue;
        const int choice = s.dialogue.choice;
        if (choice >= 1 && choice <= 3) return static_cast<CampaignKind>(choice);
    }
}

// Slots 1..12 open the editor; 0 saves the campaign and ends the setup.
void run_special_races_screen(Session& s) {
    Console& con = s.console;
    for (;;) {
        con.clear_screen();
        con.write_line("Special races for this campaign?");
        con.write_line();
        for (int slot = 1; slot <= home_made_species_slots; ++slot)
            con.write_line(menu_entry(slot, s.campaign.slot(slot).name));
        write_at(con, 1, 18, "Create / View / Alter / Drop?  Type \"0\" when finished...");
        // A chooser keeps the campaign's races as they are.
        if (Offer* o = offer(s)) o->way_out = 0;
        if (!read_choice(s)) continue;
        const int choice = s.dialogue.choice;
        if (choice == 0) {
            save_campaign_files(s);
            return;
        }
        if (choice >= 1 && choice <= home_made_species_slots) {
            s.dialogue.editing_slot = choice;
            edit_home_made_species(s, choice);
        }
    }
}

}  // namespace

void apply_campaign_kind_defaults(CampaignSettings& c, CampaignKind kind) {
    c.campaign_kind = kind;
    switch (kind) {
    case CampaignKind::Nyxhollow:
        c.progress_level = 5;  // Information Age
        c.mutants_policy = policy::no_mutants;
        c.cybergear_policy = policy::no_cybergear;
        c.psionics_policy = policy::psionics_standard;
        c.mindwalkers_exist = false;
        c.psionic_talents_exist = true;
        c.nyxhollow_rules = true;
        c.setting_name = "Nyxhollow";
        c.fx_level = fx_level_nyxhollow;
        c.guide_to_fx = false;
        break;
    case CampaignKind::Orrenvast:
        c.progress_level = 7;  // Gravity Age
        c.mutants_policy = policy::mutants_human_or_special;
        c.cybergear_policy = policy::cybergear_standard;
        c.psionics_policy = policy::psionics_standard;
        c.mindwalkers_exist = true;
        c.psionic_talents_exist = true;
        c.setting_name = "Orrenvast";
        c.fx_level = 1;  // "Realistic"
        break;
    // Keeps the values already in the settings; in the setup run those are the initial ones, such
    // as progress level 7.
    case CampaignKind::Individual:
        break;
    }
}

void run_campaign_setup(Session& s) {
    // The start defaults, and every race slot reset under them.
    s.campaign = CampaignSettings{};
    // The reset reads the policies, so the defaults must be in place first. They give each slot
    // mutants 0, cybergear 1 and psionics 1. The editor resets an unnamed slot again on opening
    // it, which brings in the policies in force by then.
    for (int slot = 1; slot <= home_made_species_slots; ++slot) reset_home_made_species(s.campaign, slot);
    apply_campaign_kind_defaults(s.campaign, ask_campaign_kind(s));
    load_campaign_files(s);
    run_option_screen(s);
    run_special_races_screen(s);
}
