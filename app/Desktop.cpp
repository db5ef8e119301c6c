#include "app/Desktop.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

extern char** environ;

namespace vexa {

bool DesktopPlatform::launch(const std::string& url) {
    std::string program = "xdg-open";
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (rc != 0) {
        log().warning("cannot open " + url + ": xdg-open: " + std::strerror(rc));
        return false;
    }
    children_.push_back(pid);
    return true;
}

void DesktopPlatform::input() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

DesktopPlatform::~DesktopPlatform() {
    // A launcher still running is left to finish; it is reaped by the system when the game ends.
    input();
}

} // namespace vexa
