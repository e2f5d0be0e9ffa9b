/*
 * Gives tests two ways to run the program: in-process through run_program with scripted answers
 * and rolls, or as the built executable through a shell with redirected streams. TempDirectory
 * moves the whole process into a fresh directory, and run_executable depends on the current
 * directory because it keeps its stream files there under relative names. The file helpers work in
 * binary mode, so a test sees line ends exactly as they were written.
 */
#include "support/scenario.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <sstream>

#include "program/run_flow.h"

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

ScenarioRun run_scenario(std::vector<std::string> answers, std::vector<int> rolls) {
    ScenarioRun run;
    run.test = std::make_unique<TestSession>(std::move(answers), std::move(rolls));
    run.status = run_program(run.test->session);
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
