#include "platform/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

namespace {
std::string describe(const std::string &what, const std::filesystem::path &p, int err) {
    return what + " \"" + p.string() + "\": " + std::strerror(err);
}
} // namespace

WriteResult replaceFileAtomically(const std::filesystem::path &target, std::string_view bytes) {
    WriteResult r;
    std::filesystem::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";
    std::string pattern = (folder / (target.filename().string() + ".tmp-XXXXXX")).string();
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        r.error = describe("Cannot create a temporary file in", folder, errno);
        return r;
    }
    const std::filesystem::path temp = pattern;
    auto fail = [&](const std::string &what, int err) {
        ::close(fd);
        ::unlink(temp.c_str());
        r.error = describe(what, target, err);
        return r;
    };
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail("Cannot write", errno);
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0)
        return fail("Cannot flush", errno);
    // mkstemp creates 0600; files we write are ordinary user files.
    ::fchmod(fd, 0644);
    if (::close(fd) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        r.error = describe("Cannot close", target, err);
        return r;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        r.error = describe("Cannot replace", target, err);
        return r;
    }
    r.ok = true;
    return r;
}

} // namespace plat
