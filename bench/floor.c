/* The floor for one scripted hero: a minimal C program that does the same visible work as the generator.
 * It reads the same answer lines, writes the same number of screen bytes (flushed before every read, as the
 * generator does) and makes the same files, each written to a temporary name and renamed into place.
 *   usage: korvessan_floor LINES SCREEN_BYTES [NAME:SIZE]...
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static char screen[4096];

static void write_screen(long bytes) {
    while (bytes > 0) {
        const long chunk = bytes < (long)sizeof screen ? bytes : (long)sizeof screen;
        fwrite(screen, 1, (size_t)chunk, stdout);
        bytes -= chunk;
    }
    fflush(stdout);
}

static int make_file(const char* entry) {
    const char* colon = strrchr(entry, ':');
    if (!colon) return 1;
    char name[256], temporary[300];
    snprintf(name, sizeof name, "%.*s", (int)(colon - entry), entry);
    long size = atol(colon + 1);
    snprintf(temporary, sizeof temporary, ".%s.%06d.tmp", name, 123456);
    FILE* file = fopen(temporary, "wbx");
    if (!file) return 1;
    while (size > 0) {
        const long chunk = size < (long)sizeof screen ? size : (long)sizeof screen;
        fwrite(screen, 1, (size_t)chunk, file);
        size -= chunk;
    }
    if (fclose(file) != 0) return 1;
    return rename(temporary, name) != 0;
}

int main(int argc, char** argv) {
    if (argc < 3) {
        fputs("usage: korvessan_floor LINES SCREEN_BYTES [NAME:SIZE]...\n", stderr);
        return 2;
    }
    const long lines = atol(argv[1]);
    long bytes = atol(argv[2]);
    const long per_line = lines > 0 ? bytes / (lines + 1) : bytes;
    memset(screen, 'x', sizeof screen);
    char line[256];
    for (;;) {
        write_screen(per_line);
        bytes -= per_line;
        if (!fgets(line, sizeof line, stdin)) break;
    }
    if (bytes > 0) write_screen(bytes);
    for (int i = 3; i < argc; ++i)
        if (make_file(argv[i])) return 1;
    return 0;
}
