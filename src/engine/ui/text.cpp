#include "engine/ui/text.h"

namespace engine {

std::string Text::plainText() const {
    if (!richText_) return text_;
    static const char* const tags[] = {"color", "b", "i", "size", "material", "quad"};
    std::string out;
    out.reserve(text_.size());
    std::size_t i = 0;
    while (i < text_.size()) {
        if (text_[i] == '<') {
            const std::size_t close = text_.find('>', i);
            if (close != std::string::npos) {
                std::string name = text_.substr(i + 1, close - i - 1);
                if (!name.empty() && name[0] == '/') name.erase(0, 1);
                const std::size_t cut = name.find_first_of("= ");
                if (cut != std::string::npos) name.resize(cut);
                bool known = false;
                for (const char* tag : tags) known = known || name == tag;
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        out.push_back(text_[i]);
        ++i;
    }
    return out;
}

}  // namespace engine
