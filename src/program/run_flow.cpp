#include "program/run_flow.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "campaign/campaign_setup.h"
#include "cyber/cyber_stages.h"
#include "equipment/equipment_stages.h"
#include "export/character_record.h"
#include "foundation/ability_scores.h"
#include "foundation/profession_choice.h"
#include "foundation/species_choice.h"
#include "sheet/sheet_format.h"
#include "sheet/sheet_writer.h"
#include "shell/safe_save.h"
#include "shell/session.h"
#include "shell/text_cut.h"
#include "skills/skill_stages.h"
#include "traits/trait_stages.h"

namespace {

constexpr std::size_t sheet_file_name_length = 12;

void choose_species_with_catalogue_switch(Session& s) {
    // A catalogue keyword makes the species menu return with the switch cleared; the other catalogue
    // is then shown until a species is chosen.
    do {
        s.dialogue.catalogue_keywords_enabled = true;
        choose_species(s);
    } while (!s.dialogue.catalogue_keywords_enabled);
    s.dialogue.catalogue_keywords_enabled = false;
}

// Notes the step about to run, for the count of stages entered.
void enter(Session& s, Stage stage) {
    s.run.stage = stage;
    ++s.run.stages_entered[static_cast<std::size_t>(stage)];
}

std::string why(int error) { return error ? std::strerror(error) : "unknown error"; }

// Writes the finished sheet; on failure the user picks another file and the character is kept.
void write_sheet_file(Session& s) {
    SheetText sheet;
    write_sheet(s, sheet);
    const std::string& text = sheet.text();
    for (;;) {
        choose_sheet_file(s);
        s.take_back.file_saved("Nothing to take back: the sheet is saved.");
        // The sheet replaces an old one only once it is written in full.
        const std::optional<std::string> failure = save_file(s.run.sheet_file_name, text);
        if (!failure) {
            export_character(s);
            return;
        }
        s.console.clear_screen();
        s.console.write_line("Could not write " + s.run.sheet_file_name + ": " + *failure + ".");
        pause_for_enter(s, "Press \"Enter\" to continue...");
    }
}

// The one line that says who was made: "Name: hero, Weren Combat Spec Soldier; sheet Name.txt".
std::string finished_character_line(const Session& s) {
    const Character& c = s.character;
    std::string line = c.name + ": " + (c.supporting_cast ? "supporting cast," : "hero,");
    // A robot has no profession ("-") and a character may have no career.
    for (const std::string& part : {c.species_name, c.profession_name, c.career_name})
        if (!part.empty() && part != "-") line += " " + part;
    return line + "; sheet " + s.run.sheet_file_name;
}

void run_character(Session& s) {
    Character& c = s.character;
    for (bool restart = true; restart;) {
        c.fantasy_race = false;
        s.dialogue.catalogue_keywords_enabled = false;
        reset_character(s);
        enter(s, Stage::Role);
        choose_role(s);
        enter(s, Stage::Species);
        choose_species_with_catalogue_switch(s);
        enter(s, Stage::Profession);
        choose_profession(s);
        enter(s, Stage::Confirmation);
        restart = !confirm_foundation(s);
    }
    enter(s, Stage::Abilities);
    determine_abilities(s);
    enter(s, Stage::Mutations);
    choose_mutations(s);
    enter(s, Stage::Starting_skill_points);
    grant_starting_skill_points(s);
    if (c.is_robot()) {
        enter(s, Stage::Level);
        choose_level_and_achievements(s);
        enter(s, Stage::Robot);
        build_robot(s);
    }
    enter(s, Stage::Perks_and_flaws);
    choose_perks_and_flaws(s);
    enter(s, Stage::Initial_skill_purchase);
    run_initial_skill_purchase(s);
    if (!c.is_robot()) {
        enter(s, Stage::Level);
        choose_level_and_achievements(s);
    }
    enter(s, Stage::Level_up_buying);
    buy_level_up_skills(s);
    enter(s, Stage::Named_specialties);
    for (std::size_t chain = 0; chain < specialty_chain_count; ++chain)
        name_specialty_chain(s, static_cast<SpecialtyChain>(chain));
    enter(s, Stage::Weapons);
    choose_weapons(s);
    enter(s, Stage::Armour);
    choose_armour(s);
    enter(s, Stage::Cybergear);
    choose_cybergear(s);
    enter(s, Stage::Gear);
    choose_gear(s);
    enter(s, Stage::Moral_attitude);
    choose_moral_attitude(s);
    enter(s, Stage::Character_traits);
    choose_character_traits(s);
    enter(s, Stage::Motivation);
    choose_motivation(s);
    enter(s, Stage::Name_and_gender);
    choose_name_and_gender(s);
    enter(s, Stage::Sheet_file);
    write_sheet_file(s);

    enter(s, Stage::Closing);
    Console& con = s.console;
    con.character_finished(finished_character_line(s));
    con.clear_screen();
    con.write_line(c.name + " now resides in file " + s.run.sheet_file_name + ".");
    con.write_line("Happy adventuring.");
    con.write_line();
}

// Runs a stretch of the run, the title screen and campaign setup or one character, from the values and answers
// it starts with; an answer taken back makes it again from there. Without exceptions nothing is taken back
// (a "<" is refused), and the stretch simply runs.
template <typename Body>
void run_stretch(Session& s, std::string_view first_question, Body&& body) {
#if defined(__cpp_exceptions)
    const SessionStart start = keep_start(s);
    s.take_back.begin_stretch(s.answers.size(), first_question);
    for (;;) {
        try {
            body();
            return;
        } catch (const TakeBack&) {
            return_to_start(s, start);
            s.take_back.begin_rerun(s);
        }
    }
#else
    s.take_back.begin_stretch(s.answers.size(), first_question);
    body();
#endif
}

void character_loop(Session& s) {
    for (;;) {
        s.answers_from->character_begins();
        run_stretch(s, "Nothing to take back: this is the character's first question.", [&] { run_character(s); });
        // End of input here is as good as a "no": the sheet is already written (see finish_run).
        if (Offer* o = offer(s)) o->lean = YesNoLean::Another;
        if (!ask_yes_no(s, "Do another? (Y/N) ")) return;
    }
}

// How a run that ended early is reported, and its exit status. The end of input at "Do another?" is as good
// as a "no": the sheet is already written.
int finish_run(Session& s, RunEnd why, const std::string& message) {
    if (why == RunEnd::Damaged_file) {
        s.console.report_error("korvessan: " + message);
        return 1;
    }
    if (s.run.stage == Stage::Closing) return 0;
    std::string_view stage = "before the character was finished";
    if (s.run.stage == Stage::Title) stage = "at the title screen";
    if (s.run.stage == Stage::Campaign_setup) stage = "during the campaign setup";
    // At most 80 characters, so that the message stays on one line of the terminal.
    s.console.report_error("korvessan: input ended " + std::string(stage) + " (nothing more saved).");
    return 1;
}

}  // namespace

int run_program(Session& s) {
#if defined(__cpp_exceptions)
    try {
#endif
        run_stretch(s, "Nothing to take back yet.", [&] {
            init_program_tables(s);
            enter(s, Stage::Title);
            show_title_screen(s);
            s.skills.init_robot_usable();
            enter(s, Stage::Campaign_setup);
            run_campaign_setup(s);
        });
        s.console.clear_screen();
        character_loop(s);
        return 0;
#if defined(__cpp_exceptions)
    } catch (const InputEnded&) {
        return finish_run(s, RunEnd::Input_ended, {});
    } catch (const FatalError& error) {
        return finish_run(s, RunEnd::Damaged_file, error.what());
    }
#endif
}

void end_run(Session& s, RunEnd why, const std::string& message) {
#if defined(__cpp_exceptions)
    (void)s;
    if (why == RunEnd::Input_ended) throw InputEnded{};
    throw FatalError(message);
#else
    std::exit(finish_run(s, why, message));
#endif
}

void init_program_tables(Session& s) {
    // number_pad and the broad-skill ordinals are fixed tables built with the catalogue.
    s.run.home_made_species_gendered.fill(0);
    s.dialogue.drop_keyword_enabled = false;
}

void show_title_screen(Session& s) {
    Console& con = s.console;
    con.clear_screen();
    s.random.seed_from_clock();
    write_at(con, 20, 2, "+----------------------------------------+");
    write_at(con, 20, 3, "|  Characters for the Korvessan game.    |");
    write_at(con, 20, 4, "|  Sheets are written as text files in   |");
    write_at(con, 20, 5, "|  the current directory.                |");
    write_at(con, 20, 6, "+----------------------------------------+");
    write_at(con, 26, 11, "KORVESSAN CHARACTER GENERATOR");
    write_at(con, 1, 19, "Crashes?  Try deleting campname.txt and korv.def");
    con.move_to(1, 23);
    pause_for_enter(s, "Press \"Enter\" to begin...");
}

void reset_character(Session& s) {
    s.character = Character{};
    s.skills.apply_campaign_fx_costs(s.campaign);
    s.dialogue.catalogue_keywords_enabled = false;
}

bool confirm_foundation(Session& s) {
    for (;;) {
        Console& con = s.console;
        con.clear_screen();
        if (s.character.supporting_cast) con.write("Supporting cast -- ");
        con.write(s.character.species_name + " " + s.character.profession_name + " " + s.character.career_name);
        con.write_line();
        con.write_line();
        // A chooser keeps what it (or a replayed start) chose: a no would choose them all again.
        if (Offer* o = offer(s)) o->lean = YesNoLean::Accept;
        if (std::optional<bool> yes = read_yes_no(s, "This is what you want? (Y/N) ")) return *yes;
    }
}

void choose_role(Session& s) {
    for (;;) {
        Console& con = s.console;
        con.clear_screen();
        con.write_line("1.  Hero (Player Character)");
        con.write_line("2.  Supporting Cast");
        con.write_line();
        con.write("Enter your choice: ");
        if (Offer* o = offer(s)) o->add_range(1, 2);
        if (read_choice(s) && (s.dialogue.choice == 1 || s.dialogue.choice == 2)) {
            s.character.supporting_cast = s.dialogue.choice == 2;
            return;
        }
    }
}

namespace {

bool is_control(unsigned char c) { return c < 0x20 || c == 0x7f; }

// A path separator would put the sheet somewhere else, and a control character (a NUL above all, which
// cuts the name the system sees) would name a file other than the one reported.
std::size_t first_unusable_in_proposal(const std::string& proposal) {
    for (std::size_t i = 0; i < proposal.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(proposal[i]);
        if (c == '/' || c == '\\' || is_control(c)) return i;
    }
    return std::string::npos;
}

// A pipe of that name would make opening it wait for a partner for ever: it counts as existing and is
// never opened.
bool is_pipe(const std::string& name) {
    struct stat status {};
    return ::stat(name.c_str(), &status) == 0 && S_ISFIFO(status.st_mode);
}

bool can_open_for_reading(const std::string& name) {
    if (is_pipe(name)) return true;
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

// A typed name must name a file here, not somewhere else: no path separators, no control characters.
const char* unusable_file_name(const std::string& name) {
    if (name.find_first_of("/\\") != std::string::npos)
        return "The sheet is written in this directory: type a name without \"/\" or \"\\\".";
    if (name == "." || name == "..") return "That is not a usable file name.";
    for (unsigned char c : name)
        if (is_control(c)) return "That is not a usable file name.";
    return nullptr;
}

}  // namespace

std::string propose_sheet_file_name(std::string_view character_name) {
    std::string proposal(utf8_prefix(character_name, 8));
    proposal += ".txt";
    for (;;) {
        // Dots go, except the one that starts the extension.
        for (std::size_t dot = proposal.find('.'); dot != std::string::npos; dot = proposal.find('.')) {
            if (dot + 4 == proposal.size()) break;
            proposal.erase(dot, 1);
        }
        std::size_t bad = proposal.find_first_of(",");
        if (bad == std::string::npos) bad = proposal.find(' ');
        if (bad == std::string::npos) bad = first_unusable_in_proposal(proposal);
        if (bad == std::string::npos) return proposal;
        proposal.erase(bad, 1);
    }
}

void choose_sheet_file(Session& s) {
    Console& con = s.console;
    std::string problem;  // why the last attempt failed, shown on the fresh screen
    for (;;) {
        // Step 1: a fresh proposal from the character's name.
        con.clear_screen();
        if (!problem.empty()) {
            con.write_line(problem);
            con.write_line();
            problem.clear();
        }
        std::string name = propose_sheet_file_name(s.character.name);
        bool start_over = false;
        while (!start_over) {
            bool create = false;
            if (can_open_for_reading(name)) {
                for (;;) {
                    // A chooser never overwrites: it says no and types a fresh name.
                    if (Offer* o = offer(s)) o->lean = YesNoLean::Refuse;
                    std::optional<bool> yes =
                        read_yes_no(s, "File named " + name + " already exists.  Overwrite? (Y/N): ");
                    if (!yes) continue;
                    create = *yes;
                    break;
                }
            } else {
                if (Offer* o = offer(s)) o->lean = YesNoLean::Accept;
                std::optional<bool> yes =
                    read_yes_no(s, "Is " + name + " okay for " + s.character.name + "'s sheet? (Y/N) ");
                if (!yes) break;  // anything else: a fresh proposal
                create = *yes;
            }
            if (create && is_pipe(name)) {
                problem = "Could not create " + name + ": it is a pipe, not a file.";
                break;
            }
            if (create) {
                errno = 0;
                // Opened without truncating: an old sheet is kept until the new one is complete.
                const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
                if (fd >= 0) {
                    ::close(fd);
                    s.run.sheet_file_name = name;
                    return;
                }
                problem = "Could not create " + name + ": " + why(errno) + ".";
                break;
            }
            // Step 5: the user types a name.
            for (;;) {
                con.write("Type in your file name (no spaces): ");
                if (Offer* o = offer(s)) {
                    o->text = TextUse::File_name;
                    o->proposal = name;
                }
                std::string typed = read_text(s, sheet_file_name_length);
                if (typed.empty()) {
                    start_over = true;
                    break;
                }
                if (const char* reason = unusable_file_name(typed)) {
                    con.write_line();
                    con.write_line(reason);
                    continue;
                }
                if (typed.find('.') == std::string::npos) typed = cut_utf8(typed + ".txt", sheet_file_name_length);
                name = typed;
                break;
            }
        }
    }
}
