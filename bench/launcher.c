/* Times whole processes: runs each command in turn, round after round (so that the machine's drifts hit them
 * alike), each run in an emptied directory with the answers on standard input and the screen to /dev/null,
 * and reports the median wall time, peak resident memory and page faults of each, with the ratios to the
 * second command (the floor) and the third (the empty program).
 *   usage: korvessan_launch ROUNDS ANSWERS -- COMMAND... [-- COMMAND...]...
 * Commands and the answers file are given by absolute path: the runs take place in a directory of their own.
 */
#define _GNU_SOURCE
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum { most_commands = 8 };

typedef struct {
    char** argv;
    double* micros;
    long* rss_kib;
    long* faults;
} Command;

static void empty_directory(void) {
    DIR* dir = opendir(".");
    if (!dir) return;
    for (struct dirent* entry; (entry = readdir(dir));)
        if (strcmp(entry->d_name, ".") && strcmp(entry->d_name, "..")) unlink(entry->d_name);
    closedir(dir);
}

static int run(const Command* command, const char* answers, int round) {
    empty_directory();
    struct timespec start, end;
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t pid = fork();
    if (pid < 0) return 1;
    if (pid == 0) {
        const int in = open(answers, O_RDONLY), out = open("/dev/null", O_WRONLY);
        if (in < 0 || out < 0) _exit(127);
        dup2(in, 0);
        dup2(out, 1);
        dup2(out, 2);
        execv(command->argv[0], command->argv);
        _exit(127);
    }
    int status = 0;
    struct rusage usage;
    if (wait4(pid, &status, 0, &usage) != pid) return 1;
    clock_gettime(CLOCK_MONOTONIC, &end);
    command->micros[round] = (double)(end.tv_sec - start.tv_sec) * 1e6 + (double)(end.tv_nsec - start.tv_nsec) / 1e3;
    command->rss_kib[round] = usage.ru_maxrss;
    command->faults[round] = usage.ru_minflt + usage.ru_majflt;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        fprintf(stderr, "launch: %s ended with status %d\n", command->argv[0], status);
        return 1;
    }
    return 0;
}

static int by_double(const void* a, const void* b) {
    const double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}
static int by_long(const void* a, const void* b) {
    const long x = *(const long*)a, y = *(const long*)b;
    return (x > y) - (x < y);
}

int main(int argc, char** argv) {
    if (argc < 5 || strcmp(argv[3], "--") != 0) {
        fputs("usage: korvessan_launch ROUNDS ANSWERS -- COMMAND... [-- COMMAND...]...\n", stderr);
        return 2;
    }
    const int rounds = atoi(argv[1]);
    const char* answers = argv[2];
    Command commands[most_commands];
    int count = 0;
    for (int i = 3; i < argc && count < most_commands; ++i) {
        if (strcmp(argv[i], "--") != 0) continue;
        argv[i] = NULL;  /* ends the previous command's arguments */
        if (i + 1 >= argc) break;
        commands[count].argv = &argv[i + 1];
        commands[count].micros = calloc((size_t)rounds, sizeof(double));
        commands[count].rss_kib = calloc((size_t)rounds, sizeof(long));
        commands[count].faults = calloc((size_t)rounds, sizeof(long));
        ++count;
    }
    if (rounds < 1 || count == 0) return 2;

    char directory[] = "/tmp/korvessan-launch-XXXXXX";
    if (!mkdtemp(directory) || chdir(directory) != 0) return 2;
    int failed = 0;
    for (int round = 0; round < rounds && !failed; ++round)
        for (int c = 0; c < count && !failed; ++c) failed = run(&commands[c], answers, round);
    empty_directory();
    if (chdir("/") == 0) rmdir(directory);
    if (failed) return 1;

    double median[most_commands];
    printf("%-28s %12s %12s %10s %8s %10s %10s\n", "command", "median us", "min us", "peak KiB", "faults",
           "x floor", "x empty");
    for (int c = 0; c < count; ++c) {
        qsort(commands[c].micros, (size_t)rounds, sizeof(double), by_double);
        qsort(commands[c].rss_kib, (size_t)rounds, sizeof(long), by_long);
        qsort(commands[c].faults, (size_t)rounds, sizeof(long), by_long);
        median[c] = commands[c].micros[rounds / 2];
    }
    for (int c = 0; c < count; ++c) {
        const char* name = strrchr(commands[c].argv[0], '/');
        printf("%-28s %12.0f %12.0f %10ld %8ld %10.2f %10.2f\n", name ? name + 1 : commands[c].argv[0], median[c],
               commands[c].micros[0], commands[c].rss_kib[rounds / 2], commands[c].faults[rounds / 2],
               count > 1 ? median[c] / median[1] : 1.0, count > 2 ? median[c] / median[2] : 1.0);
    }
    return 0;
}
