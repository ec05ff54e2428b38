#pragma once

// The header keys the level checker lists, for the level-file target.
#include "levelcheck/header_keys.h"

namespace fuzz {
using levelcheck::kMetaKeys;
using levelcheck::kTemplateKeys;
}  // namespace fuzz
