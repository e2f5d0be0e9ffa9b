#include "shell/safe_save.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

namespace {

constexpr int most_link_hops = 40;
constexpr int most_name_attempts = 100;

std::string reason(int error) { return error ? std::strerror(error) : "unknown error"; }

// The directory part of a name, with its final "/" ("" for a name in the current directory).
std::string directory_of(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

// The file a name finally stands for once every symbolic link on the way is followed (a dangling link's
// target is still where the file is to go).
std::string final_target(const std::string& name) {
    std::string path = name;
    for (int hop = 0; hop < most_link_hops; ++hop) {
        struct stat link_status {};
        if (::lstat(path.c_str(), &link_status) != 0 || !S_ISLNK(link_status.st_mode)) return path;
        std::string link(4096, '\0');
        const ssize_t length = ::readlink(path.c_str(), link.data(), link.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= link.size()) return path;
        link.resize(static_cast<std::size_t>(length));
        path = link.front() == '/' ? link : directory_of(path) + link;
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
std::FILE* create_temporary(const std::string& target, std::string& temporary, int& error) {
    static std::minstd_rand names{std::random_device{}()};
    const std::string directory = directory_of(target);
    const std::string file_name = target.substr(directory.size());
    for (int attempt = 0; attempt < most_name_attempts; ++attempt) {
        temporary = directory + "." + file_name + "." + std::to_string(names() % 1000000) + ".tmp";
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
    struct stat old {};
    const bool exists = ::stat(staged.target.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) return reason(EISDIR);
    if (exists && !S_ISREG(old.st_mode)) {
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
#ifndef __wasi__  // WASI files have no permission bits
    if (exists) ::chmod(staged.temporary.c_str(), old.st_mode & 07777);
#endif
    return std::nullopt;
}

std::optional<std::string> commit_staged_file(const StagedFile& staged) {
    if (staged.temporary.empty()) return std::nullopt;
    if (std::rename(staged.temporary.c_str(), staged.target.c_str()) == 0) return std::nullopt;
    const int error = errno;
    discard_staged_file(staged);
    return reason(error);
}

void discard_staged_file(const StagedFile& staged) {
    if (staged.temporary.empty()) return;
    std::remove(staged.temporary.c_str());
}

std::optional<std::string> save_file(const std::string& name, std::string_view content) {
    StagedFile staged;
    if (std::optional<std::string> why = stage_file(name, content, staged)) return why;
    return commit_staged_file(staged);
}
