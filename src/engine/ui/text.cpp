/*
 * Rebuilds the readable text by joining the text of the runs that the rich-text parser returns.
 */
#include "engine/ui/text.h"

#include "engine/ui/rich_text.h"

namespace engine {

std::string Text::plainText() const {
    if (!richText_) return text_;
    std::string out;
    out.reserve(text_.size());
    for (const RichTextRun& run : richTextRuns(text_)) out += run.text;
    return out;
}

}  // namespace engine
