// The career marks: the skills a profession, career, class or campaign recommends, shown as "*" in the
// purchase lists and " *" on the sheet. The rows below stand in the game's order; marks only accumulate.
#include <array>
#include <initializer_list>

#include "shell/session.h"
#include "skills/skill_availability.h"

namespace {

using namespace skill;
using Skills = std::initializer_list<SkillId>;

// The four sets of psionic skills the Mindwalker careers mark. The Telekinesis set holds Psychoportation
// where the broad skill Telekinesis would stand: no row marks Telekinesis.
constexpr std::array biokinesis_set{Biokinesis, Bioweapon, Control_Metabolism, Heal, Morph, Rejuvenate,
                                    Transfer_damage};
// The array's length is deduced from the list, ten here, so adding a skill needs no count. Each
// entry has to be a SkillId, since the array overload of Marks takes only arrays of that type.
constexpr std::array esp_set{Battle_Mind, Clairaudience, Clairvoyance, Empathy,     Mind_Reading,
                             Navcognition, Postcognition, Psychometry,  Sensitivity, ESP};
// The four sets have no skill in common, so a career that marks several of them gets the sum of
// their sizes: 7 for biokinesis_set, 10 for esp_set, 7 for telekinesis_set and 8 for
// telepathy_set.
constexpr std::array telekinesis_set{Psychoportation, Electrokinesis, Kinetic_Shield, Levitation,
                                     Photokinetics,   Psychokinetics, Pyrokinetics};
constexpr std::array telepathy_set{Telepathy, Contact, Datalink, Illusion, Mind_blast, Mind_shield, Suggest, Tire};

// Sets flags in one character's career_mark, which is indexed by SkillId. It can only turn a flag
// on, so a skill named by several rows is marked once and the order of the rows does not change
// the final result. Marks are taken back only by clearing the whole array, as mark_career_skills
// does at its start.
class Marks {
public:
    // Keeps a reference and copies nothing, so the character has to outlive this object, and each
    // mark shows in the character at once.
    explicit Marks(Character& c) : c_(c) {}
    void operator()(Skills skills) {
        for (SkillId id : skills) c_.career_mark[id] = true;
    }
    // Needed because a std::array does not convert to an initializer_list; N lets the psionic sets
    // keep their different lengths.
    template <std::size_t N>
    void operator()(const std::array<SkillId, N>& skills) {
        for (SkillId id : skills) c_.career_mark[id] = true;
    }
    // Marks both ends and every id between them, so it depends on the numeric order of SkillId: a
    // skill given a number inside a range is marked with it, and one moved outside loses its mark.
    // Survival_training_1 to Survival_training_5 sets five flags if the ids are consecutive. With
    // first above last the loop does not run and nothing is marked.
    void range(SkillId first, SkillId last) {
        for (SkillId id = first; id <= last; ++id) c_.career_mark[id] = true;
    }

private:
    Character& c_;
};

// Adds the rows chosen by career branch, career and campaign kind. They do not exclude one
// another: a character can collect a branch row, the campaign row and a career row. Only the
// campaign row tests for Nyxhollow; the others depend on the branch or the career alone. The
// session is read-only here, yet its character changes, because mark, as mark_career_skills builds
// it, holds a writable reference to that same character.
void mark_nyxhollow_rows(const Session& s, Marks& mark) {
    const Character& c = s.character;
    switch (c.career_branch) {
        case CareerBranch::Black_Magician: mark.range(Diabolism, Tongue_of_the_damned); break;
        // CareerBranch::Mystic is a different value from Career::Mystic, whose psionic row stands
        // in the last switch of mark_career_skills; each is tested on its own field.
        case CareerBranch::Mystic: mark.range(Enochian, White_salamander); break;
        case CareerBranch::Alchemist: mark.range(Daedalus_improved, Transmutation); break;  // not Hermeticism itself
        case CareerBranch::Monotheist: mark.range(Monotheism, Vision); break;
        case CareerBranch::Shaman: mark.range(Shamanism, Venom_spirit); break;
        case CareerBranch::Houngan: mark.range(Voodoo, Negate_the_spirit); break;
        default: break;
    }
    // No career has a case in more than one of the career switches, here or in mark_career_skills,
    // so a character receives at most one career row. A career added to two switches would receive
    // both.
    switch (c.career) {
        case Career::Grey_Emissary: mark({Illusion, Obscure}); break;
        // Only the listed ids are marked; nothing is inferred from them. Pistol does not bring
        // Ranged_Weapons_Modern along, which comes from the campaign row below when the campaign
        // is Nyxhollow. That row's 16 skills already hold Interaction and Search, so the two rows
        // together give 20 marks.
        case Career::Grey_Eraser: mark({Contact, Interaction, Intimidate, Pistol, Search, Track}); break;
        case Career::Grey_Technician:
            mark({Vehicle_Operation, Physical_Science, Astronomy, Security, Security_devices});
            break;
        case Career::Kinori_Nest_Guardian:
            mark({Blade, Melee_Weapons, Brawl, Rifle, Investigate, Stealth, Extra_language_1});
            break;
        case Career::Kinori_Scout:
            mark({Trailblazing, Survival, Survival_training_1, Awareness, Perception, Intuition});
            break;
        case Career::Mothman_Hunter:
            mark({Melee_Weapons, Blade, Movement, Trailblazing, Sneak, Acrobatics, Dodge});
            break;
        case Career::Sandman_Sand_Warrior:
            mark({Brawl, Blade, Bludgeon, Rifle, Pistol, SMG, Computer_Science, Hacking, Programming, Demolitions,
                  Stamina, Endurance});
            break;
        case Career::Sandman_Stalker:
            mark({Shadow, Stamina, Endurance, Demolitions, Set_explosives, Security, Security_devices, Investigate,
                  Search, Interaction, Intimidate, Pistol});
            break;
        case Career::Sasquatch_Templar:
            mark({Unarmed_Attack, Brawl, Awareness, Perception, Tactics, Infantry_tactics, Leadership});
            break;
        case Career::Sasquatch_Incantor:
            mark({Unarmed_Attack, Brawl, Stamina, Endurance, Social_Science, History, Shatter_incantation,
                  Voice_of_rage});
            break;
        case Career::Sasquatch_Wanderer:
            mark({Trailblazing, Investigate, Track, Ranged_Weapons_Prim, Bow, Crossbow});
            break;
        default: break;
    }
    // Goes to every character of a Nyxhollow campaign, whatever the career, class or profession.
    // It adds to the other rows and is not a fallback for characters without a career.
    if (s.campaign.campaign_kind == CampaignKind::Nyxhollow)
        mark({Investigate, Ranged_Weapons_Modern, Unarmed_Attack, Awareness, Perception, Intuition, Research, Search,
              Knowledge, First_aid, Deception, Interaction, Stamina, Endurance, Resolve, Mental_resolve});
    // Its place after the campaign row has no effect on the result, since marks accumulate. For
    // example, Nyx_Psychic lists five skills, of which Deception and Interaction are already in
    // the campaign row, so in a Nyxhollow campaign the two rows give 16 + 3 = 19 marks. The cases
    // do not check the campaign kind themselves.
    switch (c.career) {
        case Career::Nyx_Corporate_Security_Specialist:
            mark({Unarmed_Attack, Brawl, Power_martial_arts, Manipulation, Stealth, Search, Track, Business, Corporate,
                  Administration, Bureaucracy, Street_Smart});
            break;
        // The row includes psionic skills such as Biokinesis and ESP. A mark is set as a
        // recommendation, without any test here of whether the character can buy the skill.
        case Career::Nyx_Martial_Artist:
            mark({Acrobatics, Stamina, Resolve, Melee_Weapons, Blade, Bludgeon, Stealth, Investigate, Teach,
                  Biokinesis, Rejuvenate, ESP, Battle_Mind});
            break;
        case Career::Nyx_Militiaman:
            mark({Movement, Trailblazing, Investigate, Track, Melee_Weapons, Unarmed_Attack, Brawl});
            break;
        case Career::Nyx_Police_Officer:
            mark({Vehicle_Operation, Land_vehicle, Awareness, Investigate, Street_Smart, Armor_Operation,
                  Combat_armor});
            break;
        case Career::Nyx_Soldier:
            mark({Ranged_Weapons_Modern, Athletics, Throw, Movement, Swim, Trailblazing, Survival, Survival_training_1,
                  Awareness, Perception, Intuition});
            break;
        case Career::Nyx_Soldier_of_Fortune: mark({Stealth, Investigate, Interaction, Bargain, Teach}); break;
        case Career::Nyx_Street_Punk:
            mark({Melee_Weapons, Unarmed_Attack, Ranged_Weapons_Modern, Stamina, Endurance, Resist_pain, Stealth,
                  Street_Smart, Street_knowledge, Awareness, Perception, Intuition});
            break;
        case Career::Nyx_Antiquarian:
            mark({Extra_language_1, Social_Science, Linguistics, Administration, Bureaucracy, Interaction, Charm,
                  Interview, Culture, Diplomacy, Etiquette_special_1});
            break;
        case Career::Nyx_Dilettante: mark({Animal_Handling, Animal_riding}); break;
        case Career::Nyx_Facilitator:
            mark({Interaction, Computer_Science, Hacking, Law, Court_procedures, Creativity, Forgery, Investigate,
                  Research, Street_Smart, Street_knowledge, Criminal_elements, Culture, Diplomacy,
                  Etiquette_special_1});
            break;
        case Career::Nyx_Military_Officer:
            mark({Ranged_Weapons_Modern, SMG, Stamina, Endurance, Survival, Survival_training_1, Tactics,
                  Infantry_tactics, Resolve, Leadership, Inspire, Administration, Investigate, Interrogate, Security,
                  Protection_protocols});
            break;
        case Career::Nyx_Occultist:
            mark({Social_Science, Linguistics, Knowledge, Extra_language_1, Extra_language_2, Deception, Bluff, Bribe});
            break;
        case Career::Nyx_Psychic: mark({Culture, Deception, Interaction, Entertainment, Leadership}); break;
        case Career::Nyx_Visionary: mark({Resolve, Mental_resolve, Leadership, Inspire, Teach}); break;
        case Career::Nyx_Con_Artist:
            mark({Business, Illicit_business, Street_Smart, Criminal_elements, Creativity, Forgery, Computer_Science,
                  Hacking, Ranged_Weapons_Modern, Telepathy, Suggest});
            break;
        case Career::Nyx_Field_Agent:
            mark({Investigate, Interrogate, Track, Knowledge, Deduce, Vehicle_Operation, Land_vehicle, Stealth, Shadow,
                  Medical_Science, Psychology, Cryptography, Computer_Science, Programming});
            break;
        case Career::Nyx_Journalist:
            mark({Investigate, Research, Interaction, Interview, Street_Smart, Street_knowledge, Net_savvy, Creativity,
                  Knowledge, Extra_language_1, Diplomacy, Business, Corporate, Administration, Bureaucracy,
                  Illicit_business, Criminal_elements, Manipulation, Lockpick, Stealth, Sneak, Shadow});
            break;
        case Career::Nyx_Paranormalist:
            mark({Knowledge, Deduce, Administration, Bureaucracy, Deception, Bluff, Bribe, Lore});
            break;
        // Names four of the ten esp_set skills one by one; passing the set instead would mark six
        // more.
        case Career::Nyx_Private_Investigator:
            mark({Unarmed_Attack, Brawl, Ranged_Weapons_Modern, Pistol, Manipulation, Lockpick, Stealth, Sneak,
                  Security, Security_devices, Deception, Bluff, Bribe, Interaction, Charm, Computer_Science, Hacking,
                  Business, Corporate, Illicit_business, Administration, Bureaucracy, ESP, Clairvoyance,
                  Postcognition, Psychometry});
            break;
        case Career::Nyx_Professional_Thief:
            mark({Athletics, Climb, Computer_Science, Hacking, Security, Protection_protocols, Creativity, Forgery,
                  Street_Smart, Criminal_elements, Deception, Bluff, Bribe, Interaction, Bargain, Charm,
                  Ranged_Weapons_Modern, Pistol, Acrobatics, Dodge});
            break;
        case Career::Nyx_Psi_Agent:
            mark({Investigate, Street_Smart, Security, Awareness, Intuition, Deception, Bribe, Interaction, Intimidate});
            break;
        case Career::Nyx_Doctor:
            mark({Psychology, Surgery, Life_Science, Genetics, Awareness, Intuition, Perception, Forensic_medicine,
                  Investigate, Search, Business, Corporate, Administration, Bureaucracy});
            break;
        case Career::Nyx_Field_Guide:
            mark({Street_Smart, Criminal_elements, Knowledge, First_aid, Ranged_Weapons_Modern, Awareness, Perception,
                  Athletics, Climb, Movement, Trailblazing, Animal_Handling, Animal_riding});
            break;
        case Career::Nyx_Forensics_Expert:
            mark({Investigate, Research, Track, Medical_Science, Psychology, Awareness, Intuition, Administration,
                  Bureaucracy, Law, Law_enforcement, Unarmed_Attack, Brawl, Ranged_Weapons_Modern, Pistol});
            break;
        case Career::Nyx_Gadgeteer: mark({Interaction, Bargain, Street_Smart, Street_knowledge}); break;
        case Career::Nyx_Hacker:
            mark({Manipulation, Lockpick, Security, Security_devices, Deception, Bluff, Interaction, Bargain, Business,
                  Illicit_business, Creativity, Forgery, Street_Smart, Criminal_elements, Investigate, Cryptography});
            break;
        // The case looks at career and never at career_branch, which is why the branches share one
        // row. Career::Biologist and Career::Physicist are careers of their own, with rows in
        // mark_career_skills.
        case Career::Nyx_Scientist:  // the Biologist, Chemist and Physicist branches mark alike
            mark({Investigate, Search, Movement, Trailblazing, Business, Corporate, Administration, Bureaucracy, Lore,
                  Fringe_science});
            break;
        case Career::Nyx_Xenoengineer:
            mark({Computer_Science, Physical_Science, Chemistry, Technical_knowledge, Technical_Science,
                  System_Operation});
            break;
        default: break;
    }
}

}  // namespace

// Rebuilds career_mark from the character's class, race, profession, career and career branch and
// from the campaign kind. It reads none of the old marks, so it can be called again after any of
// these change, and the same choices give the same marks; marks set by other code before the call
// are lost. A call made before the choices are settled leaves marks for the earlier state. Each
// matching row adds to the ones before it.
void mark_career_skills(Session& s) {
    Character& c = s.character;
    // Has to come before the first row: Marks cannot clear a flag, so without this the skills of
    // an earlier profession or career would stay marked beside the new ones.
    c.career_mark.fill(false);
    Marks mark(c);
    const FantasyClass cls = c.fantasy_class;
    const Profession profession = c.profession;
    const Career career = c.career;

    const bool fighting_class =
        cls == FantasyClass::Fighter || cls == FantasyClass::Paladin || cls == FantasyClass::Ranger;
    // The general fighting row gives way to a career, except when fantasy_race is true, where both
    // apply. Take a CombatSpec Soldier with no class or branch, outside a Nyxhollow campaign:
    // without a fantasy race he has the 7 Soldier skills; with one, the 21 here join them and, as
    // Acrobatics is in both, the total is 27. The first pair of inner parentheses matters: without
    // it && would bind first, and a CombatSpec would get this row with any career.
    if ((profession == Profession::CombatSpec || fighting_class) && (!c.has_career || c.fantasy_race))
        mark({Melee_Weapons, Unarmed_Attack, Ranged_Weapons_Modern, Pistol, SMG, Rifle, Blade, Bludgeon,
              Powered_weapon, Brawl, Stamina, Endurance, Resist_pain, Athletics, Climb, Jump, Throw, First_aid,
              Knowledge, Resolve, Acrobatics});
    // The class rows from here on do not test has_career, so they hold with or without a career. A
    // Paladin without a career gets the 21 fighting skills and these 8, 29 from the two rows; with
    // a career and no fantasy race, these 8 stand beside the career's row.
    if (cls == FantasyClass::Paladin)
        mark({Law, Awareness, Leadership, Command, Inspire, Animal_riding, Intuition, Perception});
    // These are separate tests and not an else chain, because the classes overlap: a Ranger can
    // match the fighting row, this one, the survival rows shared with Druid and the stealth row
    // shared with Thief. An else would cut off the later ones.
    if (cls == FantasyClass::Ranger) mark({Investigate, Track});
    if (cls == FantasyClass::Ranger || cls == FantasyClass::Druid) {
        mark({Trailblazing, Survival, Movement, Swim, Animal_Handling, Animal_riding, Animal_training});
        mark.range(Survival_training_1, Survival_training_5);
    }
    if (cls == FantasyClass::Cleric)
        mark({Interview, Interaction, Charm, First_aid, Awareness, Intuition, Perception, Knowledge, Inspire, Resolve,
              Mental_resolve, Physical_resolve});
    if (cls == FantasyClass::Druid) mark({Charm, Life_Science, First_aid, Biology, Botany, Zoology});
    if (cls == FantasyClass::Wizard) mark({Knowledge});
    // A Ranger may already have Athletics and Climb from the fighting row, but one whose career
    // shuts that row out gets them here, and so does a Thief.
    if (cls == FantasyClass::Ranger || cls == FantasyClass::Thief) mark({Athletics, Climb, Hide, Stealth, Shadow, Sneak});
    if (cls == FantasyClass::Thief)
        mark({Acrobatics, Street_Smart, Manipulation, Lockpick, Prestidigitation, Deception, Bluff, Bribe});
    if (cls == FantasyClass::Bard) mark({Charm, Interaction, Entertainment, Act, Dance, Musical_instrument, Sing});

    // Called for every campaign, since the branch and career rows inside do not depend on the
    // campaign kind. Guarding the call with a test for Nyxhollow would drop those rows in any
    // other campaign.
    mark_nyxhollow_rows(s, mark);

    // The career switches test career alone, although they stand between profession rows. A
    // career's row therefore applies whatever the profession is, even when the profession's own
    // row was skipped, and has_career is not consulted either.
    switch (career) {
        case Career::Bodyguard: mark({Acrobatics, Defensive_martial_arts, Dodge, Stealth, Hide}); break;
        case Career::Brawler: mark({Unarmed_Attack, Brawl, Melee_Weapons}); break;
        case Career::Corporate_Security:
            mark({Protection_protocols, Computer_Science, Law, Investigate, Business, Street_Smart});
            break;
        case Career::Ship_Gunner: mark({Juryrig}); break;
        case Career::Heavy_Gunner:
            mark({Indirect_fire, Endurance, Stamina, Armor_Operation, Powered_armor, Combat_armor});
            break;
        case Career::Law_Enforcer:
            mark({Awareness, Perception, Knowledge, Deduce, Investigate, Search, Track, Computer_Science,
                  Medical_Science, Hacking, Forensic_medicine, Psychology, Criminal_elements, Law, Law_enforcement,
                  Street_Smart, Street_knowledge, Interaction, Charm, Intimidate});
            break;
        case Career::Martial_Artist:
            mark({Unarmed_Attack, Power_martial_arts, Acrobatics, Defensive_martial_arts, Athletics, Climb, Jump,
                  Throw, Dodge, Fall});
            break;
        case Career::Mercenary: mark({Powered_armor}); break;
        case Career::Soldier:
            mark({Movement, Trailblazing, Acrobatics, Daredevil, Awareness, Intuition, Perception});
            break;
        case Career::Space_Hand:
            mark({Acrobatics, Zero_g_training, Knowledge, Computer_Science, Hardware, Navigation, System_Operation,
                  Juryrig, Repair, Communications, Sensors, Defenses, Engineering, Weapons});
            break;
        default: break;
    }

    // Unlike the CombatSpec row, this one stays when the character has a career. A Diplomat with
    // the Ambassador career gets these 11 skills and the Ambassador's 5, with Resolve in both, so
    // 15 marks.
    if (profession == Profession::Diplomat)
        mark({Culture, Deception, Leadership, Administration, Resolve, Business, Law, Teach, Ranged_Weapons_Modern,
              Computer_Science, System_Operation});
    switch (career) {
        case Career::Ambassador: mark({Intuition, Perception, Awareness, Resolve, Mental_resolve}); break;
        case Career::Clergy:
            mark({Manipulation, Prestidigitation, Teach, Life_Science, Physical_Science, Animal_Handling,
                  Animal_training, Intuition, Perception, Charm, Intimidate, Culture, Interaction, Awareness});
            mark.range(Teach_special_1, Teach_special_3);
            mark.range(Etiquette_special_1, Etiquette_special_3);
            break;
        case Career::Entertainer:
            mark({Act, Dance, Musical_instrument, Sing, Creativity, Manipulation, Prestidigitation, Business,
                  Small_business, Management, Bluff, Bribe, Gamble, Charm, Seduce, Taunt, Intuition});
            break;
        case Career::Reunification_Specialist:
            mark({Extra_language_1, Extra_language_2, Knowledge, Computer_operations, Medical_Science, Psychology,
                  Awareness, Intuition, Investigate, Culture, Etiquette_special_1});
            break;
        case Career::Naval_Officer:
            mark({Command, Leadership, Bureaucracy, Administration, Tactics, Sensors, Communications,
                  System_Operation, Astrogation_system, Astrogation_drivespace, Navigation, Space_vehicle,
                  Ranged_Weapons_Modern, Pistol, Vehicle_Operation});
            break;
        // Eight named skills, five numbered Xenomedicine entries and three numbered Etiquette
        // entries make 16 marks, as long as the ids of each range are consecutive.
        case Career::First_Contact_Consul:
            mark({Knowledge, First_aid, Life_Science, Medical_Science, Psychology, Survival, Investigate, Perception});
            mark.range(Xenomedicine_specific_1, Xenomedicine_specific_5);
            mark.range(Etiquette_special_1, Etiquette_special_3);
            break;
        case Career::Free_Trader:
            mark({Illicit_business, Manipulation, Lockpick, Pickpocket, Vehicle_Operation, Computer_Science, Hacking,
                  Navigation, Street_Smart, Deception, Interaction, Bluff, Bribe, Charm, Intimidate});
            break;
        default: break;
    }

    // Also given with or without a career. A FreeAgent with the Outlaw career gets these 10 and
    // the Outlaw row's 5; Ranged_Weapons_Modern and Security are in both, which leaves 13.
    if (profession == Profession::FreeAgent)
        mark({Ranged_Weapons_Modern, Athletics, Unarmed_Attack, Melee_Weapons, Survival, Acrobatics, Stealth, Security,
              Investigate, Deception});
    switch (career) {
        case Career::Bounty_Hunter:
            mark({Dodge, Protection_protocols, Search, Track, Intimidate, Bribe, Armor_Operation, Combat_armor,
                  Powered_armor, Stamina, Endurance, Resist_pain, Law});
            break;
        case Career::Corsair:
            mark({Melee_Weapons, Blade, Ranged_Weapons_Modern, Pistol, Vehicle_Operation, Space_vehicle, Street_Smart,
                  Criminal_elements});
            break;
        case Career::Guide_Scout:
            mark({First_aid, Knowledge, Land_vehicle, Vehicle_Operation, Animal_riding, Animal_Handling,
                  Survival_training_1, Survival, Endurance, Stamina, Swim, Trailblazing, Movement});
            break;
        case Career::Outlaw: mark({Ranged_Weapons_Modern, Pistol, Security, Street_Smart, Criminal_elements}); break;
        case Career::Smuggler:
            mark({Vehicle_Operation, Space_vehicle, Business, Illicit_business, Deception, Bluff, Bribe, Interaction,
                  Bargain, Taunt});
            break;
        case Career::Thief:
            mark({Acrobatics, Defensive_martial_arts, Stealth, Hide, Sneak, Security, Protection_protocols,
                  Security_devices});
            break;
        case Career::Interest_Agent:
            mark({Survival, Sneak, Stealth, Knowledge, Knowledge_special_1, Navigation, Astrogation_drivespace,
                  Investigate, Physical_Science, Life_Science});
            break;
        case Career::Contactor:
            mark({ESP, Empathy, Postcognition, Telepathy, Suggest, Life_Science, Physical_Science, Awareness});
            break;
        case Career::Archaeologist:
            mark({Stamina, Endurance, Manipulation, Life_Science, Xenology, Medical_Science, Forensic_medicine,
                  Investigate, Search});
            break;
        case Career::Explorer:
            mark({Survival, Ranged_Weapons_Modern, Rifle, Athletics, Acrobatics, Stealth, Hide, Sneak, Track,
                  Investigate, Daredevil, Stamina, Endurance, Resist_pain, Life_Science, Physical_Science,
                  System_Operation, Awareness, Intuition, Perception});
            mark.range(Survival_training_1, Survival_training_5);
            break;
        case Career::Gambler:
            mark({Lockpick, Prestidigitation, Pickpocket, Computer_Science, Hacking, Security, Security_devices,
                  Awareness, Hide, Sneak, Stealth, Charm, Seduce});
            break;
        case Career::Reporter:
            mark({Street_Smart, Stealth, Shadow, Sneak, Computer_Science, Hacking, Bureaucracy, Deception, Bluff,
                  Bribe});
            break;
        // The row names 41 skills. A FreeAgent Spy has Athletics, Acrobatics, Stealth, Security
        // and Deception from the profession row as well, so the two rows give 41 + 10 - 5 = 46
        // marks.
        case Career::Spy:
            mark({Athletics, Jump, Climb, Fall, Acrobatics, Dodge, Swim, Throw, Manipulation, Lockpick, Pickpocket,
                  Stealth, Sneak, Hide, Shadow, Stamina, Resist_pain, Resolve, Mental_resolve, Physical_resolve,
                  Computer_Science, Hacking, Demolitions, Disarm, Set_explosives, Security, Security_devices, Business,
                  Corporate, Administration, Bureaucracy, Awareness, Intuition, Perception, Deception, Leadership,
                  Charm, Seduce, Bargain, Bluff, Intimidate});
            break;
        default: break;
    }

    // A career replaces this row altogether, and fantasy_race makes no exception as it does for
    // CombatSpec. A TechOp with the Computer_Tech career gets that row's 14 skills,
    // Computer_Science among them, but not Life_Science or Navigation from here. A career row
    // therefore has to repeat each general skill that a TechOp is to keep.
    if (profession == Profession::TechOp && !c.has_career)
        mark({Computer_Science, Life_Science, Medical_Science, Navigation, Physical_Science, System_Operation,
              Technical_Science, Investigate, Teach});
    // Holds the technical and the psionic careers together. Only CombatSpec, Diplomat, FreeAgent
    // and TechOp have a profession row in this function, so a character of another profession
    // depends on the career, class, branch and campaign rows for marks.
    switch (career) {
        case Career::Computer_Tech:
            mark({Computer_Science, Hardware, Programming, Hacking, Technical_Science, Repair, Technical_knowledge,
                  System_Operation, Sensors, Knowledge, Deduce, Business, Corporate, Small_business});
            break;
        case Career::Doctor:
            mark({Surgery, Forensic_medicine, Psychology, Life_Science, Biology, Genetics, Interaction, Charm,
                  Interview});
            mark.range(Xenomedicine_specific_1, Xenomedicine_specific_5);
            break;
        case Career::Engineer:
            mark({Computer_operations, Knowledge, Engineering, Technical_knowledge, Awareness});
            break;
        case Career::Hacker:
            mark({Business, Corporate, Illicit_business, Security, System_Operation, Sensors, Administration,
                  Bureaucracy, Resolve, Mental_resolve, Street_Smart, Deception, Bluff});
            break;
        case Career::Pilot:
            mark({Weapons, Sensors, Defenses, Engineering, Communications, Navigation, Astrogation_drivespace,
                  Astrogation_system, Space_tactics, Vehicle_tactics, Leadership, Inspire, Command, Pistol});
            break;
        case Career::Physicist:
            mark({Knowledge, System_Operation, Sensors, Administration, Deduce, Investigate, Search, Teach, Culture,
                  Leadership, Communications, Physical_Science, Chemistry, Physics, Astronomy, Planetology});
            break;
        case Career::Biologist:
            mark({Knowledge, Sensors, Administration, Deduce, Investigate, Search, Teach, Communications, Biology,
                  Chemistry, Zoology, Botany, Life_Science, Genetics, Xenology});
            break;
        case Career::Shadow_Boxer:
            mark({Endurance, Computer_Science, Hacking, Technical_Science, Repair, Street_Smart, Grid_savvy});
            break;
        case Career::Grid_Cop:
            mark({Computer_Science, Hacking, Knowledge, Deduce, Law, Law_enforcement, Investigate, Street_Smart,
                  Criminal_elements, Grid_savvy, Interaction, Interview});
            break;
        case Career::Invisible:
            mark({Computer_Science, Hacking, Hardware, Artificial_intelligenc, Technical_Science, Juryrig, Repair,
                  Street_Smart, Grid_savvy, Deception, Bluff});
            break;
        case Career::Shadow_Spy:
            mark({Computer_Science, Hacking, Security, Security_devices, Investigate, Street_Smart, Grid_savvy,
                  Deception, Bluff, Interaction, Charm, Interview});
            break;
        case Career::Biokineticist:
            mark(biokinesis_set);
            mark({ESP});
            break;
        // Adds four of the ten esp_set skills by name and three fighting skills to the seven of
        // biokinesis_set, 14 marks in all.
        case Career::Biowarrior:
            mark(biokinesis_set);
            mark({Melee_Weapons, Unarmed_Attack, Bludgeon, ESP, Battle_Mind, Empathy, Mind_Reading});
            break;
        case Career::ESPion:
            mark({Investigate, Deception, Interaction, Culture});
            mark(esp_set);
            mark({Telepathy, Contact, Illusion, Suggest, Knowledge, Deduce});
            break;
        case Career::Mystic:
            mark(esp_set);
            // Names five of the seven biokinesis_set skills and leaves out Bioweapon and
            // Rejuvenate; passing the set instead would mark those two as well. With esp_set the
            // row gives 15 marks.
            mark({Control_Metabolism, Biokinesis, Morph, Transfer_damage, Heal});
            break;
        case Career::Telekineticist:
            mark(telekinesis_set);
            mark({Telepathy, Ranged_Weapons_Modern, Pistol});
            break;
        case Career::PsiGuard:
            mark(telekinesis_set);
            mark(esp_set);
            mark({Ranged_Weapons_Modern, Pistol, Security, Protection_protocols});
            break;
        // Two whole sets give 8 + 7 = 15 marks; Psychoportation is part of telekinesis_set and
        // counts once.
        case Career::Telepath:
            mark(telepathy_set);
            mark(telekinesis_set);
            mark({Psychoportation});
            break;
        // All four sets give 10 + 7 + 7 + 8 = 32 marks. A skill added to one of the sets reaches
        // this career and every other one that marks that set.
        case Career::Mind_Knight:
            mark(esp_set);
            mark(biokinesis_set);
            mark(telekinesis_set);
            mark(telepathy_set);
            break;
        default: break;
    }
}
