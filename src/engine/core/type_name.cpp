#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string unqualifiedTypeName(const std::type_info& info) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(info.name(), nullptr, nullptr, &status), std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : info.name();
    // Drop template arguments' namespaces is not needed; strip the leading qualifiers only.
    const auto templateStart = name.find('<');
    const auto scopeEnd = name.rfind("::", templateStart);
    if (scopeEnd != std::string::npos) name = name.substr(scopeEnd + 2);
    return name;
}

}  // namespace engine
