#pragma once
// What the app asks of the device around it: opening a web address in the browser, quitting,
// and the calls of the phone's native plug-in (an exit dialog, the maker's other games). The
// game reaches it as a world service; the desktop app puts its own in front (app/Desktop.h),
// tests and headless runs use this one, which opens nothing and only records.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"

namespace engine {
class Log;
}

namespace game {

// True for an absolute http or https address with a host and nothing a browser or a program's
// argument list could take for something else: no blanks, no control characters.
bool isWebAddress(std::string_view url);

class Platform : public engine::Service {
public:
    explicit Platform(const engine::Log& log) : log_(log) {}

    // Opens `url` in the browser when it is a web address (isWebAddress); anything else is
    // refused with a warning and nothing is opened. True when it was handed on.
    bool openUrl(const std::string& url);
    // Ends the app after the current frame.
    void quit();
    bool quitRequested() const { return quit_; }
    // A static method of the phone's native plug-in, by name, without arguments.
    void callNative(const std::string& method);

    const std::vector<std::string>& openedUrls() const { return opened_; }
    const std::vector<std::string>& nativeCalls() const { return native_; }

protected:
    // Hands a checked address to the system; the base records it only.
    virtual bool launch(const std::string& url);
    const engine::Log& log() const { return log_; }

private:
    const engine::Log& log_;
    std::vector<std::string> opened_;
    std::vector<std::string> native_;
    bool quit_ = false;
};

} // namespace game
