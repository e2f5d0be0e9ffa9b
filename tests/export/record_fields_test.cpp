// The record's own part read back: sets, lists of pairs and the home-made races in use come back as they were
// written, entries at both ends of their lists included, and what is left out comes back as a new character has it.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "export/character_record.h"
#include "shell/random_source.h"
#include "shell/screen_console.h"
#include "shell/session.h"

namespace {

using nlohmann::json;

json record_of(const Session& s) {
    std::string line;
    for (const std::string& piece : character_record_line(s)) line += piece;
    return json::parse(line);
}

TEST(RecordFields, ComeBackAsWritten) {
    ScreenConsole screen;
    ClockRandom random(0);
    Session s(screen, random);
    Character& c = s.character;
    c.specialty_names[0][1] = "Elvish";
    c.specialty_names[9][5] = "";  // a blank name emptied is not the blank a new character has
    c.skill_rank[1] = 3;
    c.skill_rank[skill_count] = 99;
    c.skill_rank_at_creation[7] = 1;
    c.gear_count[0][1] = 2;
    c.gear_count[gear_category_count - 1][most_gear_items] = 255;
    c.career_mark[0] = true;
    c.career_mark[skill_count] = true;
    c.perks_offered[3] = false;  // a new character is offered every perk
    c.flaws_taken[1] = true;
    s.campaign.slot(4).name = "Vurr";
    s.campaign.slot(4).can_fly = true;
    s.campaign.slot(home_made_species_slots).description[0] = "unnamed, but the character's own";
    c.home_made_slot = home_made_species_slots;

    const json record = record_of(s);
    Character back;
    CampaignSettings campaign;
    const std::optional<RecordProblem> problem = record_fields_from_json(record["record"], back, campaign);
    ASSERT_FALSE(problem) << problem->field << " " << problem->problem;
    EXPECT_EQ(back.specialty_names, c.specialty_names);
    EXPECT_EQ(back.skill_rank, c.skill_rank);
    EXPECT_EQ(back.skill_rank_at_creation, c.skill_rank_at_creation);
    EXPECT_EQ(back.gear_count, c.gear_count);
    EXPECT_EQ(back.career_mark, c.career_mark);
    EXPECT_EQ(back.perks_offered, c.perks_offered);
    EXPECT_EQ(back.flaws_taken, c.flaws_taken);
    EXPECT_EQ(campaign.slot(4).name, "Vurr");
    EXPECT_TRUE(campaign.slot(4).can_fly);
    EXPECT_EQ(campaign.slot(home_made_species_slots).description, s.campaign.slot(home_made_species_slots).description);

    const json& fields = record["record"]["character"];
    EXPECT_EQ(fields["career_mark"], json::array({0, skill_count}));
    EXPECT_EQ(fields["skill_rank"], json::array({{1, 3}, {skill_count, 99}}));
    EXPECT_EQ(fields["specialty_names"][0], json::array({{1, "Elvish"}}));
    EXPECT_EQ(record["record"]["campaign"]["home_made_species"].size(), 2u) << "the race in use and the character's";
}

}  // namespace
