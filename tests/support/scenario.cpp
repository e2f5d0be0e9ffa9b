#include "support/scenario.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "export/sheets_from.h"
#include "program/run_flow.h"
#include "shell/recorded_console.h"
#include "skills/skill_availability.h"
#include "skills/skill_costs.h"

namespace fs = std::filesystem;

TempDirectory::TempDirectory() : previous_(fs::current_path()) {
    std::random_device entropy;
    for (;;) {
        path_ = fs::temp_directory_path() / ("korvessan-test-" + std::to_string(entropy()));
        // create_directory returns false when the name is already taken, so a clash draws another
        // number; other errors throw.
        if (fs::create_directory(path_)) break;
    }
    fs::current_path(path_);
}

TempDirectory::~TempDirectory() {
    std::error_code ignored;
    // The process leaves the directory before it is removed, and the error_code overloads keep the
    // destructor from throwing.
    fs::current_path(previous_, ignored);
    // Tests may leave read-only directories behind; open them up so that they can be removed.
    for (auto it = fs::recursive_directory_iterator(path_, ignored); it != fs::recursive_directory_iterator();
         it.increment(ignored))
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    // The recursive iterator visits only what lies below path_, so the directory itself needs its
    // own call.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
}

namespace {

ScenarioRun run_plain_scenario(std::vector<std::string> answers, std::vector<int> rolls,
                               const std::string& json_file = {}) {
    ScenarioRun run;
    run.test = std::make_unique<TestSession>(std::move(answers), std::move(rolls));
    run.test->session.exports.json_file = json_file;
    run.status = run_program(run.test->session);
    return run;
}

// The plain files of the current directory by name; nullopt when it holds anything else (a directory, a link,
// a pipe), which the check of taking answers back leaves alone.
using DirectoryFiles = std::map<std::string, std::string>;
std::optional<DirectoryFiles> files_here() {
    DirectoryFiles files;
    for (const fs::directory_entry& entry : fs::directory_iterator(".")) {
        if (!entry.is_regular_file() || entry.is_symlink()) return std::nullopt;
        files[entry.path().filename().string()] = read_file(entry.path());
    }
    return files;
}

void make_files_here(const DirectoryFiles& files) {
    for (const fs::directory_entry& entry : fs::directory_iterator(".")) fs::remove(entry.path());
    for (const auto& [name, content] : files) write_file(name, content);
}

// Notes, at every read, whether an answer may be taken back there: inside a stretch that has saved nothing,
// before the sheet file is chosen (an answer there may save the sheet).
class TakeBackMarks final : public ForwardingConsole {
public:
    using ForwardingConsole::ForwardingConsole;
    std::optional<std::string> read_line() override {
        may_take_back.push_back(!session->take_back.closed() && session->run.stage < Stage::Sheet_file);
        stages.push_back(session->run.stage);
        return inner_.read_line();
    }
    const Session* session = nullptr;
    std::vector<bool> may_take_back;
    std::vector<Stage> stages;
};

// The places where the check puts wrong answers in: eight spread over the run, and the middle of each stage
// with a loop of its own (purchases, perks and flaws, gear pages, robot parts) that the scenario goes through.
std::vector<std::size_t> places_to_take_back(const TakeBackMarks& marks, std::size_t answers) {
    std::vector<std::size_t> open;
    // The wrong answers may take the dialogue on by a question each: the questions after a place must allow it too.
    for (std::size_t i = 0; i + 2 < answers && i + 2 < marks.may_take_back.size(); ++i)
        if (marks.may_take_back[i] && marks.may_take_back[i + 1] && marks.may_take_back[i + 2]) open.push_back(i);
    std::vector<std::size_t> places;
    const std::size_t spread = std::min<std::size_t>(8, open.size());
    for (std::size_t k = 0; k < spread; ++k) places.push_back(open[spread == 1 ? 0 : k * (open.size() - 1) / (spread - 1)]);
    for (Stage loop : {Stage::Perks_and_flaws, Stage::Initial_skill_purchase, Stage::Level_up_buying, Stage::Robot,
                       Stage::Gear, Stage::Cybergear}) {
        std::vector<std::size_t> in_stage;
        for (std::size_t i : open)
            if (marks.stages[i] == loop) in_stage.push_back(i);
        if (!in_stage.empty()) places.push_back(in_stage[in_stage.size() / 2]);
    }
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    return places;
}

std::vector<std::size_t> take_back_places(const std::vector<std::string>& answers, const std::vector<int>& rolls) {
    ScreenConsole screen(answers);
    TakeBackMarks marks(screen);
    ScriptedRandom random(rolls);
    Session session(marks, random);
    marks.session = &session;
    run_program(session);
    return places_to_take_back(marks, answers.size());
}

// Wrong answers put in at several places of a scenario and taken back with "<" leave the run as it was: the
// screen at the question again, the final screen, the status and every file byte for byte.
void check_taking_back(const std::vector<std::string>& answers, const std::vector<int>& rolls,
                       const DirectoryFiles& before, const ScenarioRun& normal) {
    const std::optional<DirectoryFiles> after = files_here();
    if (!after) return;
    make_files_here(before);
    const std::vector<std::vector<std::string>> insertions = {{"1", "<"}, {"2", "y", "<", "<"}};
    for (const std::size_t at : take_back_places(answers, rolls)) {
        for (const std::vector<std::string>& insertion : insertions) {
            std::vector<std::string> changed(answers.begin(), answers.begin() + static_cast<std::ptrdiff_t>(at));
            changed.insert(changed.end(), insertion.begin(), insertion.end());
            changed.insert(changed.end(), answers.begin() + static_cast<std::ptrdiff_t>(at), answers.end());
            make_files_here(before);
            const ScenarioRun again = run_plain_scenario(changed, rolls);
            const std::string where = "with " + std::to_string(insertion.size()) + " lines put in before answer " +
                                      std::to_string(at) + " (\"" + answers[at] + "\")";
            const bool same = again.status == normal.status && again.console().screen() == normal.console().screen() &&
                              files_here() == after &&
                              again.console().screens().size() > at + insertion.size() &&
                              again.console().screen_at_read(at + insertion.size()) ==
                                  normal.console().screen_at_read(at);
            EXPECT_TRUE(same) << "taking back " << where << " changed the run";
            EXPECT_EQ(again.status, normal.status) << where;
            if (!same) {
                EXPECT_EQ(again.console().screen(), normal.console().screen()) << where;
                make_files_here(*after);
                return;
            }
        }
    }
    make_files_here(*after);
}

// The records a run wrote with --json make its sheets again, byte for byte: the last record of each sheet file
// (an earlier one may have been overwritten by the run) gives the file as the run left it. Every record is kept in
// `collected` too, for the check of the records against their schema.
void check_records(const fs::path& records, const std::string& collected) {
    std::map<std::string, std::string> rebuilt;
    const std::vector<std::string> lines = read_lines(records);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const SheetFromRecord record = sheet_from_record_line(lines[i]);
        EXPECT_EQ(record.field, "") << "record " << i + 1 << " of the run is refused: " << record.problem;
        rebuilt[record.sheet_file] = record.sheet;
    }
    for (const auto& [name, sheet] : rebuilt) EXPECT_EQ(sheet, read_file(name)) << name << " rebuilt from its record";
    std::ofstream out(collected, std::ios::binary | std::ios::app);
    for (const std::string& line : lines) out << line << '\n';
}

// The file that collects every record of the test process: emptied once, at its first use.
const std::string& collected_records_file(const char* name) {
    static const std::string file = [name] {
        std::ofstream emptied(name, std::ios::binary | std::ios::trunc);
        return std::string(name);
    }();
    return file;
}

}  // namespace

namespace {
int prices_checked = 0;
}  // namespace

void expect_fresh_price(const Session& s, SkillId id, int price) {
    SkillCosts fresh = skill_costs_from_scratch(s);
    close_other_fx_types(s.character, fresh);
    EXPECT_EQ(price, purchase_price(s, fresh, id))
        << "the kept price of " << s.skills.skill_name(id) << " differs from the price worked out from scratch";
    ++prices_checked;
}

int fresh_prices_checked() { return prices_checked; }

ScenarioRun run_scenario(std::vector<std::string> answers, std::vector<int> rolls) {
    // KORVESSAN_PRICE_CHECK set: every price a purchase list shows is held against prices worked out from scratch.
    static const bool fresh_prices = std::getenv("KORVESSAN_PRICE_CHECK") != nullptr;
    if (fresh_prices) shown_price_check = expect_fresh_price;
    // KORVESSAN_TAKE_BACK_CHECK set: every whole-session scenario is also run with answers taken back.
    static const bool check = std::getenv("KORVESSAN_TAKE_BACK_CHECK") != nullptr;
    // KORVESSAN_JSON_CHECK set to a file: every whole-session scenario also writes its characters' records, which
    // must make its sheets again; the file collects them all.
    static const char* const json_check = std::getenv("KORVESSAN_JSON_CHECK");
    std::optional<DirectoryFiles> before;
    if (check) before = files_here();
    fs::path records;
    if (json_check != nullptr) {
        records = fs::temp_directory_path() / ("korvessan-records-" + std::to_string(::getpid()) + ".jsonl");
        fs::remove(records);
    }
    ScenarioRun run = run_plain_scenario(answers, rolls, records.string());
    if (json_check != nullptr) {
        check_records(records, collected_records_file(json_check));
        fs::remove(records);
    }
    if (before) check_taking_back(answers, rolls, *before, run);
    return run;
}

ProcessRun run_executable(const std::vector<std::string>& answers, bool final_line_end,
                          const std::vector<std::string>& arguments) {
    std::string input;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        input += answers[i];
        // Answers {"a", "b"} without a final line end give "a\nb": the last answer is then closed
        // by the end of input.
        if (i + 1 < answers.size() || final_line_end) input += '\n';
    }
    write_file("stdin.txt", input);
    std::string command = std::string("timeout 20 '") + KORVESSAN_EXE + "'";
    for (const std::string& argument : arguments) command += " '" + argument + "'";
    command += " < stdin.txt > stdout.txt 2> stderr.txt";
    const int raw = std::system(command.c_str());
    ProcessRun run;
    // std::system returns a wait status, not an exit code; -1 stands for a command that did not
    // exit normally.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = read_file("stdout.txt");
    run.err = read_file("stderr.txt");
    fs::remove("stdin.txt");
    fs::remove("stdout.txt");
    fs::remove("stderr.txt");
    return run;
}

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> read_lines(const fs::path& path) {
    std::vector<std::string> lines;
    std::istringstream in(read_file(path));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

void write_file(const fs::path& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}
