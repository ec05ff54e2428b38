/*
 * Funnels info(), warning() and error() into write(), which sends one line to standard error, then
 * the open file, then the sinks. The echo switch, the file and the sinks sit in a single LogState
 * built on first use, so logging also works from static initialisers elsewhere. No lock guards
 * that state.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>

namespace engine {
namespace {

struct LogState {
    std::ofstream file;
    bool echo = true;
    int nextSinkId = 1;
    std::map<int, Log::Sink> sinks;
};

LogState& state() {
    static LogState s;
    return s;
}

}  // namespace

const char* toString(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::info(std::string_view line) { write(LogLevel::Info, line); }
void Log::warning(std::string_view line) { write(LogLevel::Warning, line); }
void Log::error(std::string_view line) { write(LogLevel::Error, line); }

void Log::write(LogLevel level, std::string_view line) {
    LogState& s = state();
    const std::string text(line);
    if (s.echo) {
        std::cerr << '[' << toString(level) << "] " << text << '\n';
    }
    if (s.file.is_open()) {
        s.file << '[' << toString(level) << "] " << text << '\n';
        // Flushed per line, so what was logged just before a crash is already out of the stream's
        // buffer.
        s.file.flush();
    }
    // Copy so a sink may remove itself while being called.
    const auto sinks = s.sinks;
    // Walking the copy means a sink removed during this pass may still get this line, and one
    // added first hears the next.
    for (const auto& [id, sink] : sinks) {
        if (sink) sink(level, text);
    }
}

void Log::openFile(const std::string& path) {
    LogState& s = state();
    // open() fails on a stream that is already open, so the old file has to be closed first.
    if (s.file.is_open()) s.file.close();
    if (path.empty()) return;
    s.file.open(path, std::ios::app);
    if (!s.file.is_open()) {
        std::cerr << "[warning] could not open log file " << path << '\n';
    }
}

void Log::setEchoToStderr(bool echo) { state().echo = echo; }

int Log::addSink(Sink sink) {
    LogState& s = state();
    // Ids count up from 1 and are not handed out again, so removing with an old id cannot hit a
    // newer sink.
    const int id = s.nextSinkId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::removeSink(int id) { state().sinks.erase(id); }

}  // namespace engine
