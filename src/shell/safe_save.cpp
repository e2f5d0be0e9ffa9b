#include "shell/safe_save.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

namespace fs = std::filesystem;

namespace {

constexpr int most_link_hops = 40;
constexpr int most_name_attempts = 100;

std::string reason(int error) { return error ? std::strerror(error) : "unknown error"; }

// The file a name finally stands for once every symbolic link on the way is followed (a dangling link's
// target is still where the file is to go).
fs::path final_target(const fs::path& name) {
    fs::path path = name;
    for (int hop = 0; hop < most_link_hops; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
        const fs::path link = fs::read_symlink(path, error);
        if (error) return path;
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    return path;
}

// Writes the whole content to an open file and closes it; returns the reason when that failed.
std::optional<std::string> write_and_close(std::FILE* file, std::string_view content) {
    errno = 0;
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
    int error = errno;
    const bool flushed = std::fflush(file) == 0;
    if (written && !flushed) error = errno;
    const bool closed = std::fclose(file) == 0;
    if (written && flushed && !closed) error = errno;
    if (written && flushed && closed) return std::nullopt;
    return reason(error);
}

// A new file of a name no other file has, created exclusively so that nothing already there is touched.
std::FILE* create_temporary(const fs::path& target, fs::path& temporary, int& error) {
    static std::minstd_rand names{std::random_device{}()};
    const fs::path directory = target.has_parent_path() ? target.parent_path() : fs::path(".");
    for (int attempt = 0; attempt < most_name_attempts; ++attempt) {
        temporary = directory / ("." + target.filename().string() + "." + std::to_string(names() % 1000000) + ".tmp");
        errno = 0;
        if (std::FILE* file = std::fopen(temporary.c_str(), "wbx")) return file;
        error = errno;
        if (error != EEXIST) break;
    }
    temporary.clear();
    return nullptr;
}

}  // namespace

std::optional<std::string> stage_file(const std::string& name, std::string_view content, StagedFile& staged) {
    staged = StagedFile{name, final_target(name), {}};
    std::error_code ignored;
    const fs::file_status old = fs::status(staged.target, ignored);
    const bool exists = fs::exists(old);
    if (exists && fs::is_directory(old)) return reason(EISDIR);
    if (exists && !fs::is_regular_file(old)) {
        // A device or the like takes the content where it is; there is nothing to keep.
        errno = 0;
        std::FILE* file = std::fopen(staged.target.c_str(), "wb");
        if (!file) return reason(errno);
        return write_and_close(file, content);
    }
    int error = 0;
    std::FILE* file = create_temporary(staged.target, staged.temporary, error);
    if (!file) return reason(error);
    if (std::optional<std::string> why = write_and_close(file, content)) {
        discard_staged_file(staged);
        return why;
    }
    if (exists) fs::permissions(staged.temporary, old.permissions(), fs::perm_options::replace, ignored);
    return std::nullopt;
}

std::optional<std::string> commit_staged_file(const StagedFile& staged) {
    if (staged.temporary.empty()) return std::nullopt;
    std::error_code error;
    fs::rename(staged.temporary, staged.target, error);
    if (!error) return std::nullopt;
    discard_staged_file(staged);
    return reason(error.value());
}

void discard_staged_file(const StagedFile& staged) {
    if (staged.temporary.empty()) return;
    std::error_code ignored;
    fs::remove(staged.temporary, ignored);
}

std::optional<std::string> save_file(const std::string& name, std::string_view content) {
    StagedFile staged;
    if (std::optional<std::string> why = stage_file(name, content, staged)) return why;
    return commit_staged_file(staged);
}
