#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The one engine log. Lines go to standard error and to "plumwick.log" in the data
// folder once a file is opened; extra sinks (tests, the developer console) can listen.
class Log final {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void info(std::string_view line);
    static void warning(std::string_view line);
    static void error(std::string_view line);
    static void write(LogLevel level, std::string_view line);

    // Opens (appending) the log file; an empty path closes it.
    static void openFile(const std::string& path);
    static void setEchoToStderr(bool echo);

    static int addSink(Sink sink);
    static void removeSink(int id);
};

const char* toString(LogLevel level);

}  // namespace engine
