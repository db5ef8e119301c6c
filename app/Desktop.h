#pragma once
// What a desktop offers the game in place of a phone's: web addresses open in the system's
// browser through `xdg-open`, started directly (no shell) with the address as its one argument.
#include <sys/types.h>

#include <vector>

#include "game/shell/Platform.h"

namespace vexa {

class DesktopPlatform : public game::Platform {
public:
    using game::Platform::Platform;
    ~DesktopPlatform() override;

    // Collects the browser launchers that have ended.
    void input() override;

protected:
    bool launch(const std::string& url) override;

private:
    std::vector<pid_t> children_;
};

} // namespace vexa
