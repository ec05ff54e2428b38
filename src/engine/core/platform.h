#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// What the game asks of the device beyond the frame loop: open an address in the browser
// and quit. The front end installs the real browser call; without one (headless runs,
// tests) the addresses are only recorded.
class Platform final {
public:
    using UrlOpener = std::function<bool(const std::string& url)>;

    // Hands the address to the browser; every address asked for is recorded in order.
    static void openUrl(const std::string& url);
    static const std::vector<std::string>& openedUrls();
    static void setUrlOpener(UrlOpener opener);

    // Ends the run: the quit callbacks run, the preferences are committed and the frame
    // loops stop (the program then exits with 0).
    static void quit();
    static bool quitRequested();
};

}  // namespace engine
