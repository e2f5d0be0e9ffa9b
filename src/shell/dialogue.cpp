#include "shell/dialogue.h"

#include <array>

#include "campaign/campaign_settings.h"
#include "shell/session.h"
#include "shell/short_text.h"
#include "shell/text_cut.h"

namespace {

std::string cut(const std::string& line, std::size_t length) { return cut_utf8(line, length); }

bool is_one_of(std::string_view line, std::string_view a, std::string_view b, std::string_view c) {
    return line == a || line == b || line == c;
}

// The question of this kind, with what the stage offered for it (the offer holds for one question).
Question put(Session& session, QuestionKind kind, std::size_t length = choice_line_length) {
    Question question{kind, length, session.offer_given ? &session.offer_made : nullptr};
    session.offer_given = false;
    return question;
}

}  // namespace

std::string read_raw_line(Session& session) { return read_raw_line(session, Question{}); }

std::string read_raw_line(Session& session, const Question& question) {
    if (session.take_back.rerunning())
        if (std::optional<std::string> again = session.take_back.rerun_answer(session)) return std::move(*again);
    for (;;) {
        session.console.awaiting_answer();
        std::optional<std::string> line = session.answers_from->answer(session, question);
        if (!line) end_run(session, RunEnd::Input_ended);
        if (*line == take_back_line) {
            session.take_back.take_back(session);  // throws, unless there is nothing to take back
            continue;
        }
        session.answers.add(*line);
        return std::move(*line);
    }
}

// Sets choice_valid on success but never clears it, so the caller must do that first, as
// read_choice does. An empty or overlong line leaves choice as it was.
void parse_choice(DialogueState& d) {
    std::string_view line = d.input_line;
    // A sign counts against the three characters, so -99 is the lowest and 999 the highest number.
    if (line.empty() || line.size() > 3) return;
    bool negative = false;
    if (line.front() == '-') {
        negative = true;
        line.remove_prefix(1);
    }
    if (!line.empty() && line.front() == '+') line.remove_prefix(1);
    d.choice = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c < '0' || c > '9') return;  // choice keeps the partial value; callers ignore it
        // Digits build up from the left: "42" goes 4, 40, 42. The multiplication is skipped after
        // the last digit, which is also where the answer becomes valid.
        d.choice = static_cast<std::int16_t>(d.choice + (c - '0'));
        if (i + 1 == line.size()) {
            d.choice_valid = true;
            break;
        }
        d.choice = static_cast<std::int16_t>(d.choice * 10);
    }
    if (negative) d.choice = static_cast<std::int16_t>(-d.choice);
}

bool read_choice(Session& session) {
    DialogueState& d = session.dialogue;
    d.choice_valid = false;
    d.input_line = cut(read_raw_line(session, put(session, QuestionKind::Menu)), choice_line_length);
    const std::string& line = d.input_line;
    if (d.drop_keyword_enabled && is_one_of(line, "drop", "DROP", "Drop")) {
        if (d.editing_slot >= 1 && d.editing_slot <= home_made_species_slots)
            reset_home_made_species(session.campaign, d.editing_slot);
        d.choice = 0;
        d.drop_keyword_enabled = false;
        d.choice_valid = true;
        return true;
    }
    if (d.catalogue_keywords_enabled) {
        if (is_one_of(line, "wh", "WH", "Wh")) {
            session.character.fantasy_race = true;
            d.catalogue_keywords_enabled = false;
            return false;
        }
        if (is_one_of(line, "ko", "KO", "Ko")) {
            session.character.fantasy_race = false;
            d.catalogue_keywords_enabled = false;
            return false;
        }
    }
    parse_choice(d);
    return d.choice_valid;
}

std::optional<bool> read_yes_no(Session& session, std::string_view prompt) {
    session.console.write(prompt);
    session.dialogue.input_line = cut(read_raw_line(session, put(session, QuestionKind::Yes_no)), choice_line_length);
    const std::string& line = session.dialogue.input_line;
    if (line == "Y" || line == "y") return true;
    if (line == "N" || line == "n") return false;
    return std::nullopt;
}

bool ask_yes_no(Session& session, std::string_view prompt) {
    for (;;) {
        if (std::optional<bool> answer = read_yes_no(session, prompt)) return *answer;
    }
}

void pause_for_enter(Session& session, std::string_view prompt) {
    session.console.write(prompt);
    session.dialogue.input_line = cut(read_raw_line(session, put(session, QuestionKind::Pause)), choice_line_length);
}

std::string read_text(Session& session, std::size_t max_length) {
    return cut(read_raw_line(session, put(session, QuestionKind::Text, max_length)), max_length);
}

void place_menu_entry(Console& console, int n, int columns) {
    // Any other column count is laid out as two columns.
    if (columns != 3 && columns != 4) columns = 2;
    // The first column fills rows 4..21; every further column starts one row lower, on row 5.
    int column = 1;
    int row = n + 3;
    if (columns == 2) {
        if (n >= 19) column = 41, row = n - 14;
    } else if (columns == 3) {
        // Higher limits are tested first, because an entry from 37 up would also pass the test for
        // 19. In three columns, entry 18 lands on row 21, 19 on row 5 of the second column and 37
        // on row 5 of the third.
        if (n >= 37) column = 54, row = n - 32;
        else if (n >= 19) column = 27, row = n - 14;
    } else {
        if (n >= 55) column = 61, row = n - 50;
        else if (n >= 37) column = 41, row = n - 32;
        else if (n >= 19) column = 21, row = n - 14;
    }
    console.move_to(column, row);
}

void write_at(Console& console, int column, int row, std::string_view text) {
    console.move_to(column, row);
    console.write(text);
}

std::string menu_entry(int n, std::string_view text) {
    std::string entry;
    append_menu_entry(entry, n, text);
    return entry;
}
