#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// Readable, unqualified class name ("MapSoundManager", not "N5shell15MapSoundManagerE"),
// as the game's log texts print type names.
std::string unqualifiedTypeName(const std::type_info& info);

template <class T>
std::string typeName() {
    return unqualifiedTypeName(typeid(T));
}

}  // namespace engine
