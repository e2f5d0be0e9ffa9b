// The notes at the end of a hero's sheet: each block's condition and text, and their order.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/skill_ids.h"
#include "sheet/sheet_sections.h"
#include "support/scenario.h"
#include "support/screen_text.h"

namespace {

using Lines = std::vector<std::string>;

// getline drops the line ends and keeps a last line that has none, so "a\nb" and "a\nb\n" give the
// same two lines. Empty text gives no lines, while a lone line end gives one empty line. Use it to
// look at single lines, and text_of where the exact ending matters.
Lines lines_of(const std::string& text) {
    Lines lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The last line gets its line end too, so an empty list gives "" and a list holding one empty
// string gives "\n". That difference is how the expected lists below state whether a block closes
// with a blank line.
std::string text_of(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Entry numbers of the cybergear catalogue and of the Amazing mutations.
constexpr std::size_t Body_Plating = 4, CK_skinweave = 15, Exoskeleton = 19, Dermal_Plating = 2;

class SheetNotes : public ::testing::Test {
protected:
    TestSession test;
    // Both references point into test.session, so a write through them is what the next call of
    // notes() prints. They have to stay below test, because members are initialised in the order
    // of their declaration.
    Character& c = test.session.character;
    CampaignSettings& campaign = test.session.campaign;

    // A Human Tech Op of no nation in a campaign of standard rules: no block's condition holds.
    void SetUp() override {
        c.species = Species::Human;
        c.species_name = "Human";
        // The scores of 10 lie below the maxima of 14, which keeps the "over racial maximum" notes
        // away. A test that raises a score past 14 brings them back.
        c.ability_max.fill(14);
        c.abilities = {10, 10, 10, 10, 10, 10};
        c.profession = Profession::TechOp;
        // 3 is the silent value of the three policies. As CampaignRestrictions shows, 1 and 2
        // print a line for each of them, and 4 prints one for psionics.
        campaign.mutants_policy = 3;
        campaign.cybergear_policy = 3;
        campaign.psionics_policy = 3;
        // These two flags print a note when they are false, so a plain hero needs both set.
        campaign.mindwalkers_exist = true;
        campaign.psionic_talents_exist = true;
    }

    std::string notes() {
        SheetText out;
        write_sheet_notes(test.session, out);
        return out.text();
    }
};

// This is the baseline of the other tests: since the untouched hero prints nothing, any text they
// get comes from what they set themselves.
TEST_F(SheetNotes, APlainHumanHeroHasNone) { EXPECT_EQ(notes(), ""); }

// Last resorts, the Weren species and a no-mutants campaign each print lines for a hero, as
// AllBlocksInTheirOrder shows. Setting all three here pins that the supporting_cast flag silences
// the hero's notes and the campaign's alike.
TEST_F(SheetNotes, SupportingCastHasNone) {
    c.supporting_cast = true;
    c.last_resorts = 2;
    c.species = Species::Weren;
    campaign.mutants_policy = 1;
    EXPECT_EQ(notes(), "");
}

TEST_F(SheetNotes, TheBlocksOfTheGamesSpecies) {
    struct Case {
        Species species;
        Lines block;
    };
    // The final "" of a row is a blank line that closes the block. Some blocks have one and
    // others, from Rakon down, do not, so keep it exact when adding a row. Fraal and Grey share
    // one text, headed "Fraal:", and Robot and HalfOrc print nothing.
    const Case cases[] = {
        {Species::Kinori,
         {"  -- natural armor d4(LI)/d4(HI)/d4(En)", "  -- choose either \"Divided Loyalty\" or \"Powerful Enemy\" flaws",
          ""}},
        {Species::Mothman, {"  -- talons d4s/d6w/d6+1w (LI/O)", ""}},
        {Species::Sandman,
         {"  -- may have cybergear to level 6", "  -- -4 steps on constitution feat to resist poison",
          "  -- can fuse with inorganic objects, reshape bodies", ""}},
        {Species::Sasquatch, {"  -- claws d4w/d4+2w/d4m (LI/O)", "  -- durability is 1.5 x constitution", ""}},
        {Species::Fraal,
         {"Fraal:", "  -- intellectual and peaceful rather than physical", "  -- if psionic, get extra psionic power points",
          ""}},
        {Species::Grey,
         {"Fraal:", "  -- intellectual and peaceful rather than physical", "  -- if psionic, get extra psionic power points",
          ""}},
        {Species::Mechalus,
         {"Mechalus:", "  -- can merge mentally with computers", "  -- -1 step situation die bonus using computers",
          "  -- have two neural data slots", "  -- likely to have cybergear", ""}},
        {Species::Sesheyan,
         {"Sesheyan:", "  -- flying aliens, not damaged by falls if wings free", "  -- free zero-G perk",
          "  -- night vision", "  -- penalties on all action in the light", ""}},
        {Species::Tsa,
         {"T'sa:", "  -- reptilian aliens", "  -- -1 step situation die on action checks", "  -- -1 step on jury rigging",
          "  -- natural body armor LI d4+1/HI d4/ En d4-1", ""}},
        {Species::Rakon,
         {"Rakon (\"Cairnlight\" magazine #68)", "  -- silicate based artist-explorers", "  -- immune to all poisons",
          "  -- -1 step on all creativity skills, surgery, hacking, juryrig",
          "  -- additional skill point required / level for Combat Spec skills"}},
        {Species::Bhruu,
         {"Bhruu are contemplative, buffalo-like sentients.", "  They possess natural attacks:",
          "     Charge:  2d4s/2d6s/d6w (must run 10 yards)", "     Trample: d4+2s/d4+1w/d6+2w",
          "     Tail:    d4w/d4w/1d6w", "  They have natural armor d6-11 (LI), d4-2 (HI), d4 (En)",
          "  +3 penalty on athletics, acrobatics", "  Harness required for vehicle operation, manipulation, etc."}},
        {Species::Deepfallen,
         {"Deepfallen are aquatic humanoids.", "  They have several special attacks:",
          "    Mind blast (psi)  d4+1s/d4+2s/d6+2s", "    Sonic pulse       2d4s/d6+1sw/d4m",
          "    Poison needle     1w/d4-1w/d4w", "    Martial arts"}},
        {Species::Xereen,
         {"Xe'reen are otter-like, non-tool-using mammals.", "  They locate things using sonic pulses.",
          "  Natural attacks:", "    Bite:        d6w/d4w/d4+2w", "    Sonic pulse: d6w/d6+2s/d4w"}},
        {Species::Riglia,
         {"Riglia are telepathic flying eels.", "  Their natural attack is to flail, d4s/d4s\\+2s,d4w (LI/O)",
          "  They prefer electrokinetics for d6+2s/d4s,d4+2w",
          "  They cannot use gear made for humanoids except by telekinesis.",
          "  They gain one less skill point per level than other races."}},
        {Species::Edanweir,
         {"Edanweir are aliens that resemble teddy bears.", "  All have natural Telepathy -- contact.",
          "  The program does not reflect this as a purchased skill.",
          "  They become violent if crowded among their own kind,", "  and self-destructive if completely isolated."}},
        {Species::Robot, {}},
        {Species::HalfOrc, {}},
    };
    for (const Case& k : cases) {
        // Only the species changes here, while species_name stays "Human". The headings are thus
        // expected to follow the species value and not the stored name, unlike those of a
        // home-made species.
        c.species = k.species;
        EXPECT_EQ(notes(), text_of(k.block)) << static_cast<int>(k.species);
    }
}

// weren_tech_penalty holds the steps that are left: 2 is the full penalty, 1 a reduced one and 0
// none. The opening lines name the +2 penalty in all three cases, and only the closing sentence
// tells what became of it.
TEST_F(SheetNotes, AWerenSaysWhatBecameOfItsTechnologyPenalty) {
    const Lines head = {"Weren:",
                        "  -- durability uses 1.5 x constitution, round down",
                        "  -- huge maned tusked aliens",
                        "  -- natural camouflage",
                        "  -- +2 step die penalty on technology items",
                        "         This penalty may be removed by spending points."};
    // The penalty is the index into this array, so the order matters: entry 0 is the sentence for
    // a penalty bought off entirely, entry 2 the one for a penalty still untouched.
    const char* endings[] = {"         This weren has spent points to eliminate it.",
                             "         This weren has spent points to reduce it to +1 step.",
                             "         This weren may do so in the future."};
    c.species = Species::Weren;
    for (int penalty = 0; penalty <= 2; ++penalty) {
        c.weren_tech_penalty = static_cast<u8>(penalty);
        // Copying head anew in each pass keeps the ending of the previous penalty out of the
        // expected text.
        Lines expected = head;
        expected.push_back(endings[penalty]);
        expected.push_back("");
        EXPECT_EQ(notes(), text_of(expected)) << penalty;
    }
}

// The block is built from campaign data: a heading with the name, four description lines indented
// by five spaces, then one sentence for each policy. Empty description lines are printed as well,
// as their indent alone.
TEST_F(SheetNotes, AHomeMadeSpeciesShowsItsDescriptionAndPolicies) {
    struct Case {
        std::uint8_t mutants, cybergear, psionics;
        const char* mutants_line;
        const char* cybergear_line;
        const char* psionics_line;
    };
    // The policies of a home-made species have their own scale, separate from the campaign's: 0
    // forbids, 1 allows, and 2 makes the thing usual or, for cybergear, inborn.
    const Case cases[] = {
        {0, 0, 0, "may not bring mutations.", "may not use cybergear.", "have no psionic powers."},
        {1, 1, 1, "may bring mutations.", "may use cybergear.", "may possess psionics."},
        {2, 2, 2, "usually bring mutations.", "have their own nanocomputer.", "usually possess psionics."},
    };
    c.species = Species::None;
    // With the species None, this slot number leads to the campaign's record of the species. It
    // has to match the slot filled below, or the notes would describe another record.
    c.home_made_slot = 4;
    c.species_name = "Vashti";
    // Taking a reference matters, because the changes made in the loop must reach the campaign's
    // own record, which notes() reads.
    HomeMadeSpecies& race = campaign.slot(4);
    race.name = "Vashti";
    race.description = {"Description: gliders of the red dunes", "", "night hunters", ""};
    for (const Case& k : cases) {
        race.mutants = k.mutants;
        race.cybergear = k.cybergear;
        race.psionics = k.psionics;
        EXPECT_EQ(notes(), text_of({"Vashti: Modify this sheet as necessary.",
                                    "     Description: gliders of the red dunes", "     ", "     night hunters", "     ",
                                    std::string("  Vashti heroes ") + k.mutants_line,
                                    std::string("  Vashti heroes ") + k.cybergear_line,
                                    std::string("  Vashti heroes ") + k.psionics_line, ""}));
    }

    // With no description at all the four indented lines must still be there. Entry 0 is the
    // heading, so they are entries 1 to 4.
    race.description = {"", "", "", ""};
    const Lines lines = lines_of(notes());
    // ASSERT_GE leaves the test when there are too few lines. EXPECT_GE would carry on and let the
    // loop read past the end of the vector.
    ASSERT_GE(lines.size(), 5u);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(lines[i], "     ") << i;
}

// Rows sit on both edges of the penalty bands. Power martial arts starts at rank 3 and goes up a
// step every three ranks, with +4 as the top: 8 gives +2, 9 gives +3, 15 still +4. Brawl starts at
// rank 4 and goes up every four ranks to +3: 11 gives +2, 12 gives +3.
TEST_F(SheetNotes, MartialArtsAndBrawlKnockouts) {
    struct Case {
        int power, brawl;
        Lines lines;
    };
    // This note starts at rank 4, one rank later than the knockout note, so the row for rank 3
    // goes without it. It is kept apart from power() because other notes can stand between the
    // two, as AllBlocksInTheirOrder shows.
    const std::string strength = "Power martial arts bonus to strength resistance has been applied.";
    auto power = [](int rank, int penalty) {
        return Lines{"Power martial arts rank " + std::to_string(rank) + " Amazing success requires",
                     "  opponent Stamina - endurance check at penalty +" + std::to_string(penalty) +
                         " or be knocked out."};
    };
    auto brawl = [](int rank, int penalty) {
        return Lines{"Brawl rank " + std::to_string(rank) + " Amazing success requires opponent to check",
                     "  Stamina - endurance at penalty +" + std::to_string(penalty) + " or be knocked out."};
    };
    // The first list is taken by value, so the second is appended to a copy and the caller's list
    // stays as it was.
    auto with = [](Lines a, const Lines& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The first row sits one rank below both thresholds, 2 of 3 and 3 of 4, and must print
    // nothing.
    const Case cases[] = {
        {2, 3, {}},
        {3, 0, power(3, 1)},
        {4, 0, with(power(4, 1), {strength})},
        {5, 0, with(power(5, 1), {strength})},
        {6, 0, with(power(6, 2), {strength})},
        {8, 0, with(power(8, 2), {strength})},
        {9, 0, with(power(9, 3), {strength})},
        {11, 0, with(power(11, 3), {strength})},
        {12, 0, with(power(12, 4), {strength})},
        {15, 0, with(power(15, 4), {strength})},  // the top band goes on above rank 12
        {0, 4, brawl(4, 1)},
        {0, 7, brawl(7, 1)},
        {0, 8, brawl(8, 2)},
        {0, 11, brawl(11, 2)},
        {0, 12, brawl(12, 3)},
        {0, 20, brawl(20, 3)},
    };
    for (const Case& k : cases) {
        // Both ranks are written in every pass, zeros included. Otherwise the last martial arts
        // rank would still print its lines in the brawl rows.
        c.skill_rank[skill::Power_martial_arts] = static_cast<i16>(k.power);
        c.skill_rank[skill::Brawl] = static_cast<i16>(k.brawl);
        EXPECT_EQ(notes(), text_of(k.lines)) << k.power << " " << k.brawl;
    }
}

// The three spaces before "Pistol" are one from the sentence and two that belong to the stored
// skill name. The Deduce case builds its text from skill_name() itself, which pins that the name
// is printed without trimming.
TEST_F(SheetNotes, SituationBonusesNameTheSkillAsStored) {
    c.profession = Profession::None;
    // A Fighter gets the combat specialist's note without the Combat Spec profession. The block
    // has a blank line before it and another after it.
    c.fantasy_class = FantasyClass::Fighter;
    c.combat_specialty = skill::Pistol;
    EXPECT_EQ(notes(), text_of({"", "This combat specialist chose a situation bonus",
                                "  (-d4 instead of +d0) in   Pistol.", ""}));

    // Clearing the fantasy class leaves the profession as the only reason for the note, so the two
    // conditions are tested one at a time.
    c.fantasy_class = FantasyClass::None;
    c.profession = Profession::CombatSpec;
    c.combat_specialty = skill::Brawl;
    EXPECT_EQ(notes(), text_of({"", "This combat specialist chose a situation bonus",
                                "  (-d4 instead of +d0) in   Brawl.", ""}));

    // combat_specialty still holds Brawl here, yet only the mindwalker's note is expected: the
    // profession picks the block, and a leftover choice of another profession is not printed.
    c.profession = Profession::Mindwalker;
    c.mindwalker_discipline = skill::Deduce;
    EXPECT_EQ(notes(), text_of({"", "This mindwalker chose a situation bonus",
                                "  (-d4 instead of +d0) in " + std::string(test.session.skills.skill_name(skill::Deduce)) +
                                    ".",
                                ""}));

    // With the profession gone, the nation alone brings this note. Its wording differs from the
    // other two, as the Austrin's bonus may be cumulative.
    c.profession = Profession::None;
    c.nation = Nation::Austrin;
    c.austrin_gun_skill = skill::Rifle;
    EXPECT_EQ(notes(), text_of({"", "This Austrin chose a situation bonus",
                                "  (-d4 instead of +d0, or other cumulative) in   Rifle.", ""}));
}

// The notes run by effect and not by skill: distance precision for each skill first, then double
// shots, then rate of fire. A skill with a high rank therefore shows up in two separate places.
TEST_F(SheetNotes, RangedSkillRanksInThreePasses) {
    struct Case {
        const char* what;
        std::vector<std::pair<SkillId, int>> ranks;
        Lines lines;
    };
    // Rifle gets distance precision from rank 3, while Pistol at rank 4 has none and gets it at 5.
    // At rank 6 Pistol, Bow and Sling add double shots, and Crossbow and Flintlock a higher rate
    // of fire; Rifle adds neither, even at 9. The last row gives the skills in another order than
    // the one printed, to pin that the sheet uses its own.
    const Case cases[] = {
        {"Pistol 4", {{skill::Pistol, 4}}, {}},
        {"Pistol 5", {{skill::Pistol, 5}}, {"  Pistol rank 5 gives distance precision."}},
        {"Pistol 6",
         {{skill::Pistol, 6}},
         {"  Pistol rank 6 gives distance precision.", "  Pistol rank 6 gives double shots."}},
        {"Crossbow 6",
         {{skill::Crossbow, 6}},
         {"  Crossbow rank 6 gives distance precision.", "  Crossbow rank 6 gives increased rate of fire."}},
        {"Rifle 2", {{skill::Rifle, 2}}, {}},
        {"Rifle 3", {{skill::Rifle, 3}}, {"  Rifle rank 3 gives distance precision."}},
        {"Bow 5", {{skill::Bow, 5}}, {"  Bow rank 5 gives distance precision."}},
        {"every ranged skill",
         {{skill::Sling, 7}, {skill::Flintlock, 6}, {skill::Crossbow, 5}, {skill::Bow, 6}, {skill::Rifle, 9},
          {skill::Pistol, 6}},
         {"  Pistol rank 6 gives distance precision.", "  Rifle rank 9 gives distance precision.",
          "  Bow rank 6 gives distance precision.", "  Crossbow rank 5 gives distance precision.",
          "  Flintlock rank 6 gives distance precision.", "  Sling rank 7 gives distance precision.",
          "  Pistol rank 6 gives double shots.", "  Bow rank 6 gives double shots.", "  Sling rank 7 gives double shots.",
          "  Flintlock rank 6 gives increased rate of fire."}},
    };
    for (const Case& k : cases) {
        // A row names only the skills it needs, so all ranks are cleared first. Without this,
        // Pistol 6 would go on printing in the Crossbow and Rifle rows.
        c.skill_rank = {};
        for (auto [id, r] : k.ranks) c.skill_rank[id] = static_cast<i16>(r);
        EXPECT_EQ(notes(), text_of(k.lines)) << k.what;
    }
}

TEST_F(SheetNotes, NationsBringTheirLines) {
    struct Case {
        Nation nation;
        Lines lines;
    };
    // The empty lists for Thuldan and Solar pin that these nations print nothing. Unlike most
    // species blocks at the top of the sheet's notes, the lines of a nation are not closed by a
    // blank line.
    const Case cases[] = {
        {Nation::Borealin, {"The Borealin intelligence bonus has been applied."}},
        {Nation::Independent, {"The Independent last resort point bonus has been given."}},
        {Nation::Dreth, {"Dreth get achievements at half the point cost."}},
        {Nation::Voidcorp,
         {"Employees work for VoidCorp & get free \"Business\"", "  and \"corporate\" skills, and -1 bonus on all",
          "  Business broad and specialty skill checks."}},
        {Nation::Hatire, {"Hatires get the faith perk free.", "  Ask about spending additional points to strengthen it."}},
        {Nation::Inseer,
         {"Insight characters get a -1 step bonus on all computer activities.",
          "  They get a -1 step bonus on all Grid action checks.",
          "  They take a 1 step penalty on all real world action checks."}},
        {Nation::Nariac, {"This Nariac got free cybergear."}},
        {Nation::Orion, {"This Orion got a bonus on personality.", "  Orions get -1 bonus on Culture and all subskills."}},
        {Nation::Rigunmor, {"Rigunmor get -1 bonus on all broad and specialty", "  Interaction and Deception skills."}},
        {Nation::Orlamu,
         {"Orlamu get -1 bonus on all Physical Science & Navigation skills.",
          "  A bonus of -1 skill points for mindwalker skills has been applied."}},
        {Nation::Starmech,
         {"Starmech get a -1 bonus on all Technical Science ", "  broad and specialty skill checkss."}},
        {Nation::Thuldan, {}},
        {Nation::Solar, {}},
        {Nation::Concordan,
         {"This Concordan chose a resistance modifier bonus", "  for Intelligence (already applied.)"}},
    };
    // The number picks the ability: 1 Strength, 2 Dexterity, 3 Intelligence, 4 Will. This is not
    // the index into abilities, where Strength is 0 and Constitution has a place of its own. It is
    // set once for the whole loop because only the Concordan row prints it.
    c.concordan_resistance_bonus = 3;
    for (const Case& k : cases) {
        c.nation = k.nation;
        EXPECT_EQ(notes(), text_of(k.lines)) << static_cast<int>(k.nation);
    }
}

// A hero can hold both bonuses, each in its own field. The values 1 and 4 differ so that a mix-up
// of the two fields would show as swapped abilities.
TEST_F(SheetNotes, AFreeAgentOfConcordComesFirstThenTheNation) {
    c.profession = Profession::FreeAgent;
    c.nation = Nation::Concordan;
    c.free_agent_resistance_bonus = 1;
    c.concordan_resistance_bonus = 4;
    EXPECT_EQ(notes(), text_of({"This free agent chose a resistance modifier bonus", "  for Strength (already applied.)",
                                "This Concordan chose a resistance modifier bonus", "  for Will (already applied.)"}));
    // The Concordan's choice is still Will, so a line about Dexterity can only come from the free
    // agent's field.
    c.free_agent_resistance_bonus = 2;
    EXPECT_TRUE(contains(notes(), "  for Dexterity (already applied.)\n"));
}

// The profession and the price lists a hero buys from are separate data. These notes depend on the
// profession, so the two fantasy classes below print nothing although set_discount gives them the
// prices of a Diplomat and a Free Agent.
TEST_F(SheetNotes, ProfessionNotesGoByTheProfessionNotTheClassGroup) {
    c.profession = Profession::Diplomat;
    EXPECT_EQ(notes(), text_of({"Check with your referee about this diplomat's conatcts.", ""}));
    c.profession = Profession::Adept;
    EXPECT_EQ(notes(), text_of({"Mark off any FX points for abilities made permanent.", ""}));

    // A Cleric pays the Diplomat's prices but is no Diplomat; a Thief is no Free Agent.
    c.profession = Profession::None;
    c.fantasy_class = FantasyClass::Cleric;
    c.set_discount(Profession::Diplomat);
    EXPECT_EQ(notes(), "");
    c.fantasy_class = FantasyClass::Thief;
    c.set_discount(Profession::FreeAgent);
    EXPECT_EQ(notes(), "");
}

// The block of the race comes first and the block of the class follows directly, with no blank
// line between or after them. Half-Elf with Druid and with Ranger show the two together.
TEST_F(SheetNotes, FantasyRacesAndClasses) {
    struct Case {
        Species species;
        FantasyClass fantasy_class;
        Lines lines;
    };
    // Most rows pair a speaking race with a silent class, or a Human with a speaking class, so
    // that one block stands alone. Cleric, Wizard and Thief add no lines, and HalfOrc with Cleric
    // has neither block.
    const Case cases[] = {
        {Species::Dwarf,
         FantasyClass::Cleric,
         {"Dwarf:", "  -- +2 on resistance modifiers against Arcane and Faith FX",
          "  -- -1 bonus on constitution to resist poison and radiation",
          "  -- +2 on resistance modifiers in melee if opponent >=3 meters tall", "  -- infravision, no penalties in dark",
          "  -- mining skills"}},
        {Species::Elf,
         FantasyClass::Wizard,
         {"Elf:", "  -- +4 resistance on all charms & sleeps", "  -- infravision, no penalties in dark",
          "  -- -2 bonus on Investigate - search"}},
        {Species::HalfElf,
         FantasyClass::Druid,
         {"Half-Elf:", "  -- +2 resistance on all charms & sleeps", "  -- infravision, no penalties in dark",
          "  -- -1 bonus on Investigate - search", "Druid:",
          "  -- -1 bonus for every 3 character levels to identify lifeforms"}},
        {Species::Gnome,
         FantasyClass::Thief,
         {"Gnome:", "  -- +2 on resistance modifiers against Arcane and Faith FX",
          "  -- +2 on resistance modifiers in melee if opponent >=2.5 meters tall",
          "  -- infravision, no penalties in dark", "  -- mining skills"}},
        {Species::Halfling,
         FantasyClass::None,
         {"Halfling:", "  -- +2 on resistance modifiers against Arcane and Faith FX",
          "  -- -1 bonus on constitution to resist poison and radiation", "  -- some have infravision;",
          "  -- -1 bonus on throws"}},
        {Species::Human,
         FantasyClass::Paladin,
         {"Paladin:", "  -- Successful awareness check detects evil intent up to 20 meters",
          "  -- -1 bonus when resisting any kind of damage", "  -- -3 bonus when resisting disease",
          "  -- heals 1 wound box per level by laying on of hands, once daily"}},
        {Species::HalfElf,
         FantasyClass::Ranger,
         {"Half-Elf:", "  -- +2 resistance on all charms & sleeps", "  -- infravision, no penalties in dark",
          "  -- -1 bonus on Investigate - search", "Ranger:", "  -- free ranks in Investigate - track",
          "  -- -2 bonus on all Investigate - track checks", "  -- -2 bonus fighting species enemy",
          "  -- -1 bonus for every 3 character levels handling animals",
          "  -- if light-armoed, no penalty for a weapon in each hand"}},
        {Species::Human,
         FantasyClass::Bard,
         {"Bard:", "  -- After using \"Entertain\" successfully,", "       -1 bonus for every 3 level interacting",
          "  -- Inspire allies, pep talk; see rulebook"}},
        {Species::HalfOrc, FantasyClass::Cleric, {}},
    };
    // SetUp made the hero a Tech Op. It is cleared so that the fantasy class is the only calling
    // these heroes have.
    c.profession = Profession::None;
    for (const Case& k : cases) {
        c.species = k.species;
        c.fantasy_class = k.fantasy_class;
        EXPECT_EQ(notes(), text_of(k.lines)) << static_cast<int>(k.species) << " " << static_cast<int>(k.fantasy_class);
    }
}

TEST_F(SheetNotes, AdjustmentsAlreadyMade) {
    struct Case {
        const char* what;
        // A lambda without captures converts to this plain function pointer. The setter therefore
        // cannot reach the fixture and must work on the Character it is handed, whose parameter
        // name hides the fixture's own c.
        void (*set)(Character&);
        Lines lines;
    };
    // The pairs of rows around a threshold pin where a note starts: 4 and not 3 for Defensive
    // martial arts and Mental resolve, 3 and not 2 for Flight. A cybergear entry holds a quality,
    // 1 Ordinary, 2 Good and 3 Amazing, and body plating has a note only at 3.
    const Case cases[] = {
        {"Defensive martial arts 4", [](Character& c) { c.skill_rank[skill::Defensive_martial_arts] = 4; },
         {"Defensive martial arts bonus to strength resistance has been applied."}},
        {"Defensive martial arts 3", [](Character& c) { c.skill_rank[skill::Defensive_martial_arts] = 3; }, {}},
        {"Dodge 4", [](Character& c) { c.skill_rank[skill::Dodge] = 4; },
         {"\"Dodge\" bonus to dexterity resistance has been applied."}},
        {"Deduce 5", [](Character& c) { c.skill_rank[skill::Deduce] = 5; },
         {"\"Deduce\" bonus to intelligence resistance has been applied."}},
        {"Mental resolve 4", [](Character& c) { c.skill_rank[skill::Mental_resolve] = 4; },
         {"\"Mental Resolve\" bonus to will resistance has been applied."}},
        {"Mental resolve 3", [](Character& c) { c.skill_rank[skill::Mental_resolve] = 3; }, {}},
        {"Flight 3", [](Character& c) { c.skill_rank[skill::Flight] = 3; },
         {"Flight skill bonus to glide speed has been applied."}},
        {"Flight 2", [](Character& c) { c.skill_rank[skill::Flight] = 2; }, {}},
        {"Ordinary skinweave", [](Character& c) { c.cybergear[CK_skinweave] = 1; },
         {"CF Skinweave adjustments have been made to durability."}},
        {"Good exoskeleton", [](Character& c) { c.cybergear[Exoskeleton] = 2; },
         {"Exoskeleton adjustments have been made to durability."}},
        {"Good body plating", [](Character& c) { c.cybergear[Body_Plating] = 2; }, {}},
        {"Amazing body plating", [](Character& c) { c.cybergear[Body_Plating] = 3; },
         {"Penalty of -2 for Amazing Body Plating has been applied to dexterity."}},
        {"Dermal plating twice", [](Character& c) { c.amazing_mutations[Dermal_Plating] = 2; },
         {"Penalty of -1 for Dermal Plating mutation has been applied to dexterity."}},
        {"Intelligence and personality over the maximum",
         [](Character& c) {
             // The maximum is 14 for every ability, so 15 and 16 are over it and 14 is not: the
             // test is "greater than". Indexes 3 and 5 are Intelligence and Personality, and the
             // notes come in index order.
             c.abilities[3] = 15;
             c.abilities[5] = 16;
             c.abilities[0] = 14;  // at the maximum is no note
         },
         {"Special circumstances allowed intelligence over racial maximum.",
          "Special circumstances allowed personality over racial maximum."}},
        {"weapons and armour",
         [](Character& c) {
             // The two flags are independent, and the weapon line stands before the armour line.
             // The row after this one sets the armour flag alone.
             c.weapon_chosen = true;
             c.armour_chosen = true;
         },
         {"Check Player's Handbook for accuracy, range, etc. on weapons.",
          "Check Player's Handbook for more on your armor."}},
        {"armour only", [](Character& c) { c.armour_chosen = true; }, {"Check Player's Handbook for more on your armor."}},
    };
    // This copy of the SetUp hero is put back before each row, so that notes do not pile up from
    // row to row. As c is a reference, the assignment in the loop overwrites the session's
    // character itself.
    const Character plain = c;
    for (const Case& k : cases) {
        c = plain;
        k.set(c);
        EXPECT_EQ(notes(), text_of(k.lines)) << k.what;
    }
}

// The ten blank lines belong to this note, and AllBlocksInTheirOrder shows the campaign's lines
// coming after them.
TEST_F(SheetNotes, UnlistedFxLeaveTenLinesToWriteThemIn) {
    c.unlisted_fx_points = 5;
    Lines expected = {"You spent 5 skill points on unlisted FX."};
    expected.insert(expected.end(), 10, "");
    EXPECT_EQ(notes(), text_of(expected));
}

TEST_F(SheetNotes, CampaignRestrictions) {
    struct Case {
        std::uint8_t mutants, cybergear, psionics;
        bool mindwalkers, talents;
        Lines lines;
    };
    // In the first row both flags are false, yet their lines are missing: "no-psionics" already
    // covers mindwalkers and talents. With policies 2, 3 and 4 a false flag does print its line,
    // mindwalkers before talents.
    const Case cases[] = {
        {1, 1, 1, false, false,
         {"This is a no-mutants campaign.", "This is a no-cybergear campaign.", "This is a no-psionics campaign."}},
        {2, 2, 2, true, true,
         {"In this campaign, only humans and nonstandard races can be mutants.",
          "In this campaign, only mechalus and nonstandard races can have cybergear.",
          "In this campaign, only fraal/grey and nonstandard races can have psionics."}},
        {3, 3, 4, true, true, {"In this campaign, anybody can learn psionics freely."}},
        {3, 3, 3, false, false,
         {"There are no professional mindwalkers in this campaign.",
          "There are no psionic wild talents in this campaign."}},
        {3, 3, 2, true, false,
         {"In this campaign, only fraal/grey and nonstandard races can have psionics.",
          "There are no psionic wild talents in this campaign."}},
        {3, 3, 4, false, true,
         {"In this campaign, anybody can learn psionics freely.",
          "There are no professional mindwalkers in this campaign."}},
    };
    for (const Case& k : cases) {
        // All five settings are written in every pass, since a value left over from the row before
        // would add its own line.
        campaign.mutants_policy = k.mutants;
        campaign.cybergear_policy = k.cybergear;
        campaign.psionics_policy = k.psionics;
        campaign.mindwalkers_exist = k.mindwalkers;
        campaign.psionic_talents_exist = k.talents;
        // The conversion to int makes the policies print as numbers. Streamed as they are, 8-bit
        // values would come out as characters.
        EXPECT_EQ(notes(), text_of(k.lines)) << int{k.mutants} << int{k.cybergear} << int{k.psionics};
    }
}

// The other tests look at one block at a time, so this one guards the sequence. Moving a block in
// the writer breaks this test even when its text stays the same.
TEST_F(SheetNotes, AllBlocksInTheirOrder) {
    // A Weren Free Agent of Concord with every kind of note, in a no-mutants campaign.
    c.species = Species::Weren;
    c.species_name = "Weren";
    c.weren_tech_penalty = 1;
    // A hero with last resorts left gets the reminder to mark them off, and it comes before
    // everything else, the species block included.
    c.last_resorts = 1;
    c.profession = Profession::FreeAgent;
    c.free_agent_resistance_bonus = 3;
    c.nation = Nation::Concordan;
    c.concordan_resistance_bonus = 2;
    // Rank 7 gives two notes that stand apart: the knockout at +2, from the band of ranks 6 to 8,
    // and further down the strength resistance line that starts at rank 4.
    c.skill_rank[skill::Power_martial_arts] = 7;
    // Rank 9 lies in the band of ranks 8 to 11, hence the +2. The brawl note follows the martial
    // arts resistance line and is not grouped with the other knockout.
    c.skill_rank[skill::Brawl] = 9;
    // Rank 6 is enough for two of the three ranged passes, so Sling is named twice, on
    // neighbouring lines as no other ranged skill has a rank.
    c.skill_rank[skill::Sling] = 6;
    c.skill_rank[skill::Dodge] = 4;
    c.cybergear[Exoskeleton] = 1;
    // SetUp left the maximum at 14, so a Strength of 17 brings the line about the racial maximum.
    // Changing the species does not change ability_max.
    c.abilities[0] = 17;
    c.weapon_chosen = true;
    c.unlisted_fx_points = 12;
    campaign.mutants_policy = 1;
    Lines expected = {
        "Mark off last resort points that were used already,",
        "  & any achievement points that were spent for more.",
        "",
        "Weren:",
        "  -- durability uses 1.5 x constitution, round down",
        "  -- huge maned tusked aliens",
        "  -- natural camouflage",
        "  -- +2 step die penalty on technology items",
        "         This penalty may be removed by spending points.",
        "         This weren has spent points to reduce it to +1 step.",
        "",
        "Power martial arts rank 7 Amazing success requires",
        "  opponent Stamina - endurance check at penalty +2 or be knocked out.",
        "  Sling rank 6 gives distance precision.",
        "  Sling rank 6 gives double shots.",
        "This free agent chose a resistance modifier bonus",
        "  for Intelligence (already applied.)",
        "This Concordan chose a resistance modifier bonus",
        "  for Dexterity (already applied.)",
        "Power martial arts bonus to strength resistance has been applied.",
        "Brawl rank 9 Amazing success requires opponent to check",
        "  Stamina - endurance at penalty +2 or be knocked out.",
        "\"Dodge\" bonus to dexterity resistance has been applied.",
        "Exoskeleton adjustments have been made to durability.",
        "Special circumstances allowed strength over racial maximum.",
        "Check Player's Handbook for accuracy, range, etc. on weapons.",
        "You spent 12 skill points on unlisted FX.",
    };
    // The space for unlisted FX sits between the hero's last note and the campaign's first, so the
    // blank lines are added before the campaign line.
    expected.insert(expected.end(), 10, "");
    expected.push_back("This is a no-mutants campaign.");
    EXPECT_EQ(notes(), text_of(expected));
    EXPECT_EQ(notes(), notes());  // writing changes nothing
}

}  // namespace
