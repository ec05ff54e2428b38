#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/anim/skeleton_data.h"
#include "engine/core/math.h"

namespace engine {

// The posable side of a skeletal figure: its skin, its slots (colour and attached
// picture) and its mirror scale.
class Skeleton final {
public:
    struct Slot {
        std::string name;
        Color color = Color::white();
        std::string attachment;
    };

    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const std::string& skinName() const { return skin_; }
    // A skin the data does not have is refused with a log line; returns whether it was set.
    bool setSkin(const std::string& name);
    // Slot colours and attachments back to the data's setup values.
    void setSlotsToSetupPose();
    // The slot of that name, or nullptr. Data that lists no slots makes slots on first
    // use, so figures made in code without their data still take colours.
    Slot* findSlot(const std::string& name);
    const Slot* findSlot(const std::string& name) const;
    // Puts a picture into a slot; false when there is no such slot.
    bool setAttachment(const std::string& slotName, const std::string& picture);

    // -1 mirrors the figure horizontally.
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    // Whether clipping attachments mask the figure.
    bool clipping = true;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::string skin_ = "default";
    std::deque<Slot> slots_;  // stable addresses for the pointers handed out
};

}  // namespace engine
