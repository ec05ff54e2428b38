#include <cstdio>
#include <filesystem>

#include "app/command_line.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"

int main(int argc, char** argv) {
    const app::CommandLine cl = app::parseCommandLine(argc, argv);
    if (!cl.error.empty()) {
        std::fprintf(stderr, "plumwick: %s\n%s", cl.error.c_str(), app::usageText());
        return 2;
    }
    if (cl.mode == app::CommandLine::Mode::Help) {
        std::fputs(app::usageText(), stdout);
        return 0;
    }
    engine::Paths::setExecutablePath(std::filesystem::absolute(argv[0]));

    engine::EngineOptions options;
    options.dataDir = cl.dataDir;
    options.seed = cl.seed;
    engine::Engine engine(options);

    if (cl.mode == app::CommandLine::Mode::Window) {
        engine::Log::warning("the window front end is not built yet; running headless for the given seconds");
    }
    engine.runFor(cl.seconds);
    engine.quit();
    std::printf("ran %llu frames, %.2f game seconds\n", static_cast<unsigned long long>(engine::Time::frameCount()),
                engine::Time::time());
    return 0;
}
