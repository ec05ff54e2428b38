// The preference integer-array decoder on any text: a block it accepts must encode back
// to a text that decodes to the same numbers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "save/prefs_x.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<int> values;
    if (!save::PrefsX::decodeIntArray(text, values)) return 0;
    std::vector<int> again;
    if (!save::PrefsX::decodeIntArray(save::PrefsX::encodeIntArray(values), again) || again != values) std::abort();
    return 0;
}
