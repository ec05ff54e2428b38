#pragma once

#include <cstddef>
#include <functional>

namespace board {

class Block;

// The pillows that may be busy: moving, open and able to come loose, or detached. A pillow
// joins when one of its BusyMark fields takes a value other than its default (the last of
// those conditions to come true always does) and leaves when a look finds it idle again,
// so asking whether any pillow of a tower is busy reads these few, not the whole stock.
class BusyPillows final {
public:
    // Whether the pillow is moving, open and able to come loose, or detached now.
    static bool busy(const Block& pillow);
    static void note(Block& pillow);
    // True when `holdsUp` is true for one of the pillows busy now. The idle and the gone
    // ones are dropped on the way.
    static bool any(const std::function<bool(const Block&)>& holdsUp);
    // How many pillows are held (busy, or not looked at since they were).
    static std::size_t heldCount();

private:
    static void sweep(const std::function<bool(const Block&)>* holdsUp, bool& r_found);
};

// A field of a pillow whose every value but the default makes the pillow busy: setting
// one notes the pillow. It reads as the plain value.
template <class T>
class BusyMark final {
public:
    explicit BusyMark(Block* owner) : owner_(owner) {}
    BusyMark(const BusyMark&) = delete;
    BusyMark& operator=(const BusyMark& other) { return *this = other.value_; }
    BusyMark& operator=(T value) {
        value_ = value;
        if (value != T{}) BusyPillows::note(*owner_);
        return *this;
    }
    operator T() const { return value_; }

private:
    Block* owner_;
    T value_{};
};

}  // namespace board
