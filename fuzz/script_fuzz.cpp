// The scenario-script parser on any bytes: it must stop at the first line it cannot read
// with an error naming that line, and keep every command before it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/script/scenario_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const app::ScriptParseResult result = app::parseScript(text);
    int lastLine = 0;
    for (const app::ScriptCommand& cmd : result.commands) {
        // Lines rise, and what was read can be named.
        if (cmd.line <= lastLine || app::commandName(cmd.kind) == nullptr) std::abort();
        lastLine = cmd.line;
    }
    if (!result.ok() && (result.errorLine <= lastLine ||
                         result.error.find("line " + std::to_string(result.errorLine)) == std::string::npos)) {
        std::abort();
    }
    return 0;
}
