#include <iostream>

#include "shell/random_source.h"
#include "shell/run_flow.h"
#include "shell/session.h"
#include "shell/terminal_console.h"

int main() {
    std::ios::sync_with_stdio(false);
    TerminalConsole console(std::cin, std::cout, std::cerr);
    ClockRandom random;
    Session session(console, random);
    const int status = run_program(session);
    std::cout.flush();
    return status;
}
