#pragma once

#include <string>

#include "engine/core/engine_state.h"

namespace save {

// The connection text the last operation of `Owner` opened, kept by the running engine so
// a new engine starts with none.
template <class Owner>
struct ConnectionRecord {
    std::string text;
};

template <class Owner>
std::string& connectionRecordOf() {
    return engine::engineState<ConnectionRecord<Owner>>().text;
}

}  // namespace save
