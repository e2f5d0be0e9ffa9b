#include "cyber/cyber_stages.h"

#include <algorithm>
#include <string>

#include "cyber/cybergear.h"
#include "cyber/robot_parts.h"
#include "rules/species_tables.h"
#include "shell/session.h"

namespace {

int ability(const Character& c, Ability a) { return c.abilities[static_cast<int>(a)]; }
// Clamps before narrowing to a byte, so a Dexterity of 1 with a penalty of 2 becomes 0 instead of
// wrapping round to 255.
void set_ability(Character& c, Ability a, int value) {
    c.abilities[static_cast<int>(a)] = static_cast<u8>(std::clamp(value, 0, 255));
}

// Judges the entry that read_choice left in the session, so it has to follow such a call. An
// invalid entry fails for every range, even one that holds just 0.
bool chose_within(const Session& s, int first, int last) {
    return s.dialogue.choice_valid && s.dialogue.choice >= first && s.dialogue.choice <= last;
}

// ================================================================================================
// Cybergear

constexpr i16 supporting_cast_points = 100;

// State of one round of the implant stage. Starting over with a fresh one also takes back the
// waiver earned by a first payment, in step with the skill points being restored.
struct CybergearRun {
    bool free = false;        ///< no 10-point charge (supporting cast, Mechalus cybergear, Nariac, or paid once)
    bool suggestion = false;  ///< a Nariac's first pick: major implants only
    std::array<bool, cybergear_entries + 1> offered{};
};

bool owns(const Character& c, int number) { return c.cybergear[number] != quality::None; }

// A hero pays for the first major implant alone, since accepting that charge sets run.free. Minor
// implants never cost points.
bool pays_for(const Session& s, const CybergearRun& run, int number) {
    return implant_row(number).major && !s.character.supporting_cast && !run.free;
}

// Sets the stage's fields back to a fresh start; false when the character may have no cybergear at all.
bool start_cybergear(Session& s, CybergearRun& run, i16 checkpoint) {
    Character& c = s.character;
    // Comes before the supporting cast line, which overwrites the restored points with its own
    // hundred.
    c.skill_points = checkpoint;
    run = CybergearRun{};
    c.enhancement_programs.fill(quality::None);
    // Supporting cast never pays, and is given a hundred points for the stage.
    run.free = c.supporting_cast;
    if (c.supporting_cast) c.skill_points = supporting_cast_points;
    // Cleared before the ruled-out test, so a character who may have no cybergear leaves the stage
    // with no implants and a tolerance of 0 rather than with old values.
    c.cybergear.fill(quality::None);
    c.cyber_tolerance_used = 0;
    c.cyber_tolerance = 0;
    if (cybergear_ruled_out(s)) return false;
    if (has_mechalus_cybergear(s)) {
        // The built-in implants are set directly and not through buy_implant, so they use up no
        // tolerance: cyber_tolerance_used is still 0 when the list opens.
        run.free = true;
        c.cybergear[implant::Nanocomputer] = quality::Good;
        c.cybergear[implant::Data_slot_passive] = quality::Ordinary;
        c.cybergear[implant::Reflex] = quality::Ordinary;
    }
    // The suggestion narrows the list to major implants until one is bought. The waiver lasts the
    // whole round, so later implants cost no points either.
    if (c.nation == Nation::Nariac) {
        run.free = true;
        run.suggestion = true;
    }
    return true;
}

// Numbers 1 to 18 fill rows 3 to 20 on the left, and 19 to 35 fill rows 3 to 19 on the right:
// entry 19 lands on row 19 - 16 = 3. Row 2 is left for the DONE line.
void implant_list_entry(Console& con, int number) {
    const ImplantRow& row = implant_row(number);
    std::string entry = menu_entry(number, row.name) + "[" + std::to_string(row.tolerance) + "]";
    if (number >= implant::first_arms_and_equipment) entry += " (A&E)";
    if (number <= 18)
        write_at(con, 1, number + 2, entry);
    else
        write_at(con, 41, number - 16, entry);
}

// Drawing also decides what can be bought: it refreshes the tolerance limit and run.offered, and
// run_implant_list checks the choice against those flags. The list must therefore be drawn before
// a choice is tested.
void draw_implant_list(Session& s, CybergearRun& run) {
    Console& con = s.console;
    Character& c = s.character;
    con.clear_screen();
    write_at(con, 1, 1, run.suggestion ? "Suggested free Nariac cybergear: " : "Do you want cybergear?");
    // Must be stored before the loop, because implant_offered compares with this field. Working it
    // out on every draw lets a new Systemic_reinforcement count at once: a limit of 10 becomes 13
    // after buying it in Amazing quality.
    c.cyber_tolerance = static_cast<i16>(cyber_tolerance_limit(s));
    bool arms_and_equipment = false;
    for (int i = 1; i <= static_cast<int>(cybergear_entries); ++i) {
        run.offered[i] = implant_offered(s, i, run.suggestion, run.free);
        if (!run.offered[i]) continue;
        implant_list_entry(con, i);
        arms_and_equipment = arms_and_equipment || i >= implant::first_arms_and_equipment;
    }
    if (arms_and_equipment) write_at(con, 25, 1, "(A&E = \"Arms & Equipment Guide\")");
    write_at(con, 2, 2, "0. DONE");
    std::string status = "Consitution (may take [" + std::to_string(c.cyber_tolerance - c.cyber_tolerance_used) +
                         "] more), gear";
    if (s.campaign.progress_level < era::Gravity_Age && c.species != Species::Sandman) status += ", era";
    if (!run.free) status += ", skill points";
    status += " limit choices.";
    write_at(con, 1, 23, status);
    write_at(con, 1, 24, "Enter your choice: ");
}

// The quality screen; returns the quality chosen, or 0 for "Do not want".
int choose_implant_quality(Session& s, const CybergearRun& run, int number) {
    Console& con = s.console;
    const Character& c = s.character;
    const std::array<bool, 4> allowed = allowed_qualities(c, number);
    for (;;) {
        con.clear_screen();
        con.write_line("What kind of " + std::string(implant_row(number).name) + "?");
        if (pays_for(s, run, number)) {
            con.write_line();
            con.write_line("  All cost 10 skill points.  You have " + std::to_string(c.skill_points) + " remaining.");
        }
        con.write_line();
        con.write_line("0. Do not want");
        con.write_line();
        con.write_line(allowed[quality::Ordinary] ? "1. Ordinary" : "");
        con.write_line(allowed[quality::Good] ? "2. Good" : "");
        con.write_line(allowed[quality::Amazing] ? "3. Amazing" : "");
        if (number == implant::Body_Plating && allowed[quality::Amazing]) {
            con.write_line();
            con.write_line("    Amazing will give a dexterity penalty.");
        }
        con.write_line();
        con.write("Enter your choice: ");
        if (Offer* o = offer(s)) {
            for (int q = quality::Ordinary; q <= quality::Amazing; ++q)
                if (allowed[q]) o->entries.push_back(q);
            o->way_out = 0;
        }
        read_choice(s);
        if (chose_within(s, 0, 0)) return 0;
        if (chose_within(s, 1, 3) && allowed[s.dialogue.choice]) return s.dialogue.choice;
    }
}

void buy_implant(Session& s, CybergearRun& run, int number) {
    Character& c = s.character;
    const int q = choose_implant_quality(s, run, number);
    if (q == 0) return;
    const bool charged = pays_for(s, run, number);
    c.cybergear[number] = static_cast<u8>(q);
    run.suggestion = false;
    const int tolerance = implant_row(number).tolerance;
    c.cyber_tolerance_used = static_cast<i16>(c.cyber_tolerance_used + tolerance);
    if (!charged) return;
    Console& con = s.console;
    con.clear_screen();
    con.write_line("Your first major cybergear acquisition costs 10 skill points.");
    con.write_line();
    // A chooser pays only with the points to pay.
    if (Offer* o = offer(s)) o->lean = c.skill_points >= major_implant_charge ? YesNoLean::Confirm : YesNoLean::Refuse;
    if (ask_yes_no(s, "Okay? (Y/N) ")) {
        c.skill_points = static_cast<i16>(c.skill_points - major_implant_charge);
        run.free = true;
    } else {
        c.cybergear[number] = quality::None;
        c.cyber_tolerance_used = static_cast<i16>(c.cyber_tolerance_used - tolerance);
    }
}

void run_implant_list(Session& s, CybergearRun& run) {
    for (;;) {
        draw_implant_list(s, run);
        if (Offer* o = offer(s)) {
            for (int i = 1; i <= static_cast<int>(cybergear_entries); ++i)
                if (run.offered[i]) o->entries.push_back(i);
            o->way_out = 0;
            o->way_out_odds = 3;
        }
        read_choice(s);
        if (!chose_within(s, 0, static_cast<int>(cybergear_entries))) continue;
        const int choice = s.dialogue.choice;
        if (choice == 0) return;
        if (run.offered[choice]) buy_implant(s, run, choice);
    }
}

// An entry that is neither yes nor no gives an empty optional, and the whole screen is drawn
// again.
bool review_accepted(Session& s) {
    Console& con = s.console;
    const Character& c = s.character;
    for (;;) {
        con.clear_screen();
        for (int i = 1; i <= static_cast<int>(cybergear_entries); ++i)
            if (owns(c, i))
                con.write_line(std::string(implant_row(i).name) + ", " + std::string(quality_word(c.cybergear[i])));
        con.move_to(1, 24);
        if (std::optional<bool> yes = read_yes_no(s, "Okay? (Y/N) ")) return *yes;
    }
}

// Call once, after the implants are approved: nothing records that the changes were made, so a
// second call would take another 2 from Dexterity. MusclePlus adds its quality number to Strength,
// 1 to 3, and a missing one adds 0.
void apply_implant_effects(Character& c) {
    if (c.cybergear[implant::Body_Plating] == quality::Amazing)
        set_ability(c, Ability::Dexterity, ability(c, Ability::Dexterity) - 2);
    set_ability(c, Ability::Strength, ability(c, Ability::Strength) + c.cybergear[implant::MusclePlus]);
}

void choose_program_quality(Session& s, int number) {
    Console& con = s.console;
    for (;;) {
        con.clear_screen();
        con.write_line(std::string(enhancement_program_names[number - 1]) + " Enhancement Program");
        con.write_line();
        con.write_line("1. Ordinary");
        con.write_line("2. Good");
        con.write_line("3. Amazing");
        con.write_line();
        con.write_line("0. Cancel");
        con.write_line();
        con.write("Enter your choice: ");
        if (Offer* o = offer(s)) o->add_range(0, 3);
        read_choice(s);
        if (chose_within(s, 0, 3)) {
            s.character.enhancement_programs[number] = static_cast<u8>(s.dialogue.choice);
            return;
        }
    }
}

bool program_summary_accepted(Session& s) {
    Console& con = s.console;
    const Character& c = s.character;
    for (;;) {
        con.clear_screen();
        con.write_line("Enhancement programs:");
        con.write_line();
        for (int p = 1; p <= static_cast<int>(enhancement_program_entries); ++p)
            if (c.enhancement_programs[p] != quality::None)
                con.write_line(std::string(enhancement_program_names[p - 1]) + " -- " +
                               std::string(quality_word(c.enhancement_programs[p])));
        // With all seven programs chosen the list fills rows 3 to 9, below the title and a blank
        // line, so the question on row 10 does not overwrite it.
        con.move_to(1, 10);
        if (std::optional<bool> yes = read_yes_no(s, "Okay? (Y/N) ")) return *yes;
    }
}

void choose_enhancement_programs(Session& s) {
    Console& con = s.console;
    Character& c = s.character;
    c.enhancement_programs.fill(quality::None);
    for (;;) {
        con.clear_screen();
        con.write_line("Available enhancement programs:");
        con.write_line();
        for (int p = 1; p <= static_cast<int>(enhancement_program_entries); ++p)
            con.write_line(c.enhancement_programs[p] == quality::None ? menu_entry(p, enhancement_program_names[p - 1])
                                                                      : std::string());
        con.write_line();
        con.write_line(" 0. DONE");
        con.write_line();
        con.write("Enter your choice: ");
        if (Offer* o = offer(s)) {
            for (int p = 1; p <= static_cast<int>(enhancement_program_entries); ++p)
                if (c.enhancement_programs[p] == quality::None) o->entries.push_back(p);
            o->way_out = 0;
            o->way_out_odds = 3;
        }
        read_choice(s);
        if (!chose_within(s, 0, static_cast<int>(enhancement_program_entries))) continue;
        if (s.dialogue.choice != 0) {
            choose_program_quality(s, s.dialogue.choice);
            continue;
        }
        if (program_summary_accepted(s)) return;
        c.enhancement_programs.fill(quality::None);
    }
}

// ================================================================================================
// Robot construction

struct RobotRun {
    // Marks categories the player bought from. Default parts do not set it, which is how
    // give_default_parts finds the categories still empty.
    std::array<bool, part_category_count> bought{};
    // True while an extreme Constitution bars everything but a chassis; buy_part clears it with
    // the first chassis.
    bool chassis_first = false;
    int paid_parts = 0;
    OneBased<bool, robot_part_entries> offered{};
};

constexpr int category_index(PartCategory c) { return static_cast<int>(c); }
constexpr int first_paid_parts_of_a_first_level_hero = 6;

void start_robot(Session& s, RobotRun& run, i16 checkpoint) {
    Character& c = s.character;
    c.skill_points = checkpoint;
    run = RobotRun{};
    // close_parts can only shut parts, so each round has to begin with all of them open.
    run.offered.fill(true);
    // Ordinary is also the default processor, so this value already fits a robot that buys none.
    // The casing differs: No_casing gives way to Standard_casing if none is bought.
    c.robot_processor = part::Ordinary_processor;
    c.robot_casing = part::No_casing;
    c.robot_tool_sets = 0;
    c.robot_armoured = false;
    c.robot_parts.fill(false);
}

bool in_range(int number, int first, int last) { return number >= first && number <= last; }

// Closes what the robot may not (or no longer) buy. A closed part stays closed until a restart, except
// what buying the first chassis reopens.
void close_parts(const Session& s, RobotRun& run) {
    const Character& c = s.character;
    const int constitution = ability(c, Ability::Constitution);
    const bool chassis_bought = run.bought[category_index(PartCategory::Chassis)];
    // A Constitution of 5 or less, or 15 or more, sets this. Testing for a bought chassis keeps
    // the next draw from setting it again after buy_part has cleared it.
    if (chassis_must_come_first(constitution) && !chassis_bought) run.chassis_first = true;
    for (int i = 1; i <= part::count; ++i) {
        const RobotPartRow& row = robot_part(i);
        bool& open = run.offered[i];
        if (row.from > s.campaign.progress_level) open = false;
        if (row.category == PartCategory::Chassis && !chassis_fits(i, constitution)) open = false;
        if (run.chassis_first && row.category != PartCategory::Chassis) open = false;
        // Parts that cost nothing or give points back stay open at 0 points, as -2 > 0 is false.
        // With 2 points left a part priced 3 is shut, and it stays shut even if buying Wheels then
        // brings the points to 4.
        if (row.cost > c.skill_points) open = false;
        if (c.robot_parts[i] && i != part::Professional_Tools) open = false;  // the tools may be bought again
        // What follows limits further buying from a category already used. Processors, actuators,
        // chassis and propulsion allow one purchase, so the first one shuts the whole category.
        if (!run.bought[category_index(row.category)]) continue;
        switch (row.category) {
        case PartCategory::Processor:
        case PartCategory::Actuator:
        case PartCategory::Chassis:
        case PartCategory::Propulsion: open = false; break;
        case PartCategory::Casing:
            // Deflector, Displacement and Flickercladding go over another casing.
            if (!in_range(i, part::Deflector, part::Flickercladding)) open = false;
            break;
        default: break;  // data ports, manipulators and imaging close only themselves
        }
    }
}

// Each block sends a run of part numbers to one column and finds the row by adding an offset: part
// 28 goes to row 28 - 12 = 16, just under the chassis heading on row 15. The blocks follow the
// catalogue numbering, so adding or moving a part means changing them as well.
void parts_screen_entry(Console& con, int number) {
    struct Block {
        int first, last, column, row_offset;
    };
    constexpr std::array<Block, 8> blocks{{
        {1, 4, 1, 1}, {5, 10, 1, 3}, {11, 27, 20, -9}, {28, 33, 1, -12},
        {34, 38, 41, -32}, {39, 42, 41, -30}, {43, 47, 41, -28}, {48, 61, 61, -46},
    }};
    for (const Block& b : blocks)
        if (in_range(number, b.first, b.last))
            write_at(con, b.column, number + b.row_offset, menu_entry(number, robot_part(number).name.substr(0, 16)));
}

void draw_parts_screen(Session& s, RobotRun& run) {
    Console& con = s.console;
    con.clear_screen();
    // Has to run before the entries are drawn, so that the last purchase is taken into account.
    // run_parts_screen then tests the choice against the same flags.
    close_parts(s, run);
    write_at(con, 1, 1, "PROCESSORS");
    write_at(con, 1, 7, "ACTUATORS");
    write_at(con, 19, 1, "CASING");
    write_at(con, 1, 15, "CHASSIS HGHT/LGTH");
    write_at(con, 41, 1, "DATA PORTS");
    write_at(con, 41, 8, "MANIPULATORS");
    write_at(con, 41, 14, "PROPULSION");
    write_at(con, 61, 1, "IMAGING");
    for (int i = 1; i <= part::count; ++i)
        if (run.offered[i]) parts_screen_entry(con, i);
    write_at(con, 1, 24,
             "You have " + std::to_string(s.character.skill_points) +
                 " skill points.  Enter your choice (0 when DONE): ");
}

// Relies on the chassis sizes having consecutive numbers, 28 to 33.
bool any_chassis_offered(const RobotRun& run) {
    for (int i = part::Under_10_cm; i <= part::Over_3_m; ++i)
        if (run.offered[i]) return true;
    return false;
}

// Buys the part; true when the robot is finished (a first-level hero's sixth paid part).
bool buy_part(Session& s, RobotRun& run, int number) {
    Character& c = s.character;
    const RobotPartRow& row = robot_part(number);
    c.robot_parts[number] = true;
    // A negative cost adds points: Under_10_cm at -4 turns 6 points into 10.
    c.skill_points = static_cast<i16>(c.skill_points - row.cost);
    run.bought[category_index(row.category)] = true;
    switch (row.category) {
    case PartCategory::Processor: c.robot_processor = static_cast<u8>(number); break;
    case PartCategory::Casing:
        c.robot_casing = static_cast<u8>(number);
        // The range takes in all three Neutronite casings, 22 to 24, with the light one in the
        // middle.
        if (in_range(number, part::Neutronite_heavy, part::Neutronite_moderate)) c.robot_armoured = true;
        break;
    case PartCategory::Chassis:
        // Only a chassis could be bought until now, so every other part can be opened again. The
        // next draw shuts those that era or price rules out.
        if (run.chassis_first) {
            run.chassis_first = false;
            for (int i = 1; i <= part::count; ++i)
                if (robot_part(i).category != PartCategory::Chassis) run.offered[i] = true;
        }
        break;
    default: break;
    }
    // These tools can be bought repeatedly, but robot_parts holds just a yes or no, so the number
    // of sets is counted separately.
    if (number == part::Professional_Tools) ++c.robot_tool_sets;
    // Parts priced 0 do not count, while parts that give points back do: Servo adds nothing here,
    // Wheels add one.
    if (row.cost != 0) ++run.paid_parts;
    const bool first_level_hero = !c.supporting_cast && c.level == 1;
    return first_level_hero && run.paid_parts >= first_paid_parts_of_a_first_level_hero;
}

void run_parts_screen(Session& s, RobotRun& run) {
    for (;;) {
        draw_parts_screen(s, run);
        if (Offer* o = offer(s)) {
            for (int i = 1; i <= part::count; ++i)
                if (run.offered[i]) o->entries.push_back(i);
            if (!(run.chassis_first && any_chassis_offered(run))) o->way_out = 0;
            o->way_out_odds = 4;
        }
        read_choice(s);
        if (!chose_within(s, 0, part::count)) continue;
        const int choice = s.dialogue.choice;
        if (choice == 0) {
            // A robot that must pick a chassis first cannot leave without one, unless none is left for it
            // (too few points for the sizes its Constitution allows): it then gets the default.
            if (run.chassis_first && any_chassis_offered(run)) continue;
            return;
        }
        if (!run.offered[choice]) continue;
        if (buy_part(s, run, choice)) return;
    }
}

// Runs after the parts screen and before the approval list, so that the player sees these parts
// too. They take no skill points.
void give_default_parts(Character& c, const RobotRun& run) {
    for (const DefaultParts& defaults : default_robot_parts) {
        if (run.bought[category_index(defaults.category)]) continue;
        for (int p : defaults.parts)
            if (p != 0) c.robot_parts[p] = true;
        // The default casing is the robot's casing, as the default processor is its processor.
        if (defaults.category == PartCategory::Casing) c.robot_casing = part::Standard_casing;
    }
}

bool robot_accepted(Session& s) {
    Console& con = s.console;
    const Character& c = s.character;
    for (;;) {
        con.clear_screen();
        for (int i = 1; i <= part::count; ++i)
            if (c.robot_parts[i]) con.write_line(robot_part(i).name);
        con.write_line();
        if (std::optional<bool> yes = read_yes_no(s, "Okay? (Y/N) ")) return *yes;
    }
}

// Finds the processor among the robot's parts, where a bought or default one is set by now. A Good
// processor at progress level 7 gives a rank ceiling of 8 and replaces Intelligence with 14. Below
// level 5 there is no effect, and both values stay as they were.
void apply_processor(Session& s) {
    Character& c = s.character;
    int processor = part::Ordinary_processor;
    for (int i = part::Marginal_processor; i <= part::Amazing_processor; ++i)
        if (c.robot_parts[i]) processor = i;
    c.robot_processor = static_cast<u8>(processor);
    if (std::optional<ProcessorEffect> effect = processor_effect(processor, s.campaign.progress_level)) {
        c.robot_rank_ceiling = static_cast<u8>(effect->rank_ceiling);
        set_ability(c, Ability::Intelligence, effect->intelligence);
    }
}

}  // namespace

void build_robot(Session& s) {
    const i16 checkpoint = s.character.skill_points;
    for (;;) {
        RobotRun run;
        start_robot(s, run, checkpoint);
        run_parts_screen(s, run);
        give_default_parts(s.character, run);
        if (robot_accepted(s)) {
            apply_processor(s);
            return;
        }
    }
}

void choose_cybergear(Session& s) {
    Character& c = s.character;
    const i16 checkpoint = c.skill_points;
    for (;;) {
        CybergearRun run;
        if (!start_cybergear(s, run, checkpoint)) return;
        // Before the Fusion Age only a Sandman finds implants to buy; the others see what they were born with.
        if (s.campaign.progress_level >= era::Fusion_Age || c.species == Species::Sandman) run_implant_list(s, run);
        if (!review_accepted(s)) continue;
        apply_implant_effects(c);
        // Programs need both implants. Mechalus cybergear includes them, so such a character gets
        // here even before the Fusion Age, when no implant list is shown.
        if (owns(c, implant::Nanocomputer) && owns(c, implant::Reflex)) choose_enhancement_programs(s);
        return;
    }
}
