/*
 * Holds the changeable pose of a figure: slots copied from shared, read-only data at construction
 * and restored later by matching names against that data. Name lookups are linear, and
 * setAttachment() uses the mutable lookup, so it too can create a slot when the data lists none.
 */
#include "engine/anim/skeleton.h"

#include "engine/core/log.h"

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    // A null pointer becomes empty data, so the methods below can dereference data_ without a
    // check.
    if (!data_) data_ = std::make_shared<const SkeletonData>();
    for (const SkeletonData::Slot& s : data_->slots) slots_.push_back({s.name, s.color, s.attachment});
}

bool Skeleton::setSkin(const std::string& name) {
    if (!data_->hasSkin(name)) {
        Log::warning("skeleton has no skin \"" + name + "\"; the skin stays \"" + skin_ + "\"");
        return false;
    }
    skin_ = name;
    return true;
}

void Skeleton::setSlotsToSetupPose() {
    for (Slot& slot : slots_) {
        // These defaults stand for a slot made on demand, which has no setup entry to copy from.
        slot.color = Color::white();
        slot.attachment.clear();
        for (const SkeletonData::Slot& setup : data_->slots) {
            if (setup.name == slot.name) {
                slot.color = setup.color;
                slot.attachment = setup.attachment;
                break;
            }
        }
    }
}

Skeleton::Slot* Skeleton::findSlot(const std::string& name) {
    for (Slot& slot : slots_) {
        if (slot.name == name) return &slot;
    }
    if (!data_->slots.empty()) return nullptr;
    slots_.push_back({name, Color::white(), {}});
    return &slots_.back();
}

// Unlike the mutable overload, a miss creates nothing here, even when the data lists no slots.
const Skeleton::Slot* Skeleton::findSlot(const std::string& name) const {
    for (const Slot& slot : slots_) {
        if (slot.name == name) return &slot;
    }
    return nullptr;
}

bool Skeleton::setAttachment(const std::string& slotName, const std::string& picture) {
    Slot* slot = findSlot(slotName);
    if (slot == nullptr) return false;
    slot->attachment = picture;
    return true;
}

}  // namespace engine
