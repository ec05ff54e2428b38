#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "obstacles/win_condition.h"

namespace hud {

// One goal slot of a goal panel: the goal's picture (picked by its goal icon id), the count
// still needed and a tick once the goal is achieved. It follows the count it is given every
// frame: a drop lands `_duration` seconds after it is first seen, with a punch of the slot,
// and a drop to 0 shows the tick and makes the mascot cheer. Rises are never shown (a goal
// count only falls during a level).
class Hint : public engine::Component {
public:
    int m_id = 0;      // goal icon id: the scene's placeholder, then the first setting's
    int m_amount = 0;  // the count shown: the scene's placeholder, then the goal's
    bool m_achieved = false;
    engine::Handle<engine::Image> m_icon;
    engine::Handle<engine::Text> m_amountText;
    engine::Handle<engine::Image> m_achievedIcon;  // the tick
    engine::Vec3 _punch{0.2f, 0.2f, 0.2f};
    float _duration = 0.25f;  // the punch's length and the wait before a drop is applied
    int _vibrato = 10;
    float _elasticity = 1.0f;
    std::string m_path;  // picture of the slot; empty until the first setting, "_" for none
    bool _animationBusy = false;
    obstacles::WinCondition::conditionType conditionType = obstacles::WinCondition::bubble;
    // From the moment a drop is seen until it is applied: goal particles aim at this slot.
    bool readyForParticle = false;

    // Creation: a placeholder id or amount below 1 hides the slot for good.
    void awake() override;
    // An enabled slot listens to its panels' broadcast decrease.
    void onEnable() override;
    void onDisable() override;

    // The goal mappings' call: the first setting while `m_path` is empty, afterwards the
    // decrease routine for a count below the one shown (when the slot is shown and idle).
    void setNewVal(int id, int newVal);
    // The same, storing the goal object's kind at the first setting; a drop does not ask
    // for particles.
    void setNewVal(int id, int newVal, obstacles::WinCondition::conditionType condType);
    // The first setting: id and picture, then the count; an id without a picture hides
    // the slot.
    void set(int id, int amount);
    // Picture and text from the placeholder id and amount.
    void set();
    void setId(int id);
    void setAmount(int amount);
    // Lowers the count of a slot showing `id` by `amount` at once: the punch, and at 0 the
    // tick in place of the count.
    void decreaseCountHint(int id, int amount);
    void doResortAnimation();
    // The picture of a goal icon id ("GUI_Hints/…"), "_" for an id without one.
    static std::string_view getPath(int idObj);
    // Waits `_duration`, then applies a drop of `new_amount`; the mascot cheers at 0.
    engine::Routine setNewValCoroutine(int id, int new_amount);

    bool wantsUpdate() const override { return false; }

private:
    bool startDecrease(int newVal, bool forParticle);
    bool takesPicture(int id);
    void writeAmount();
    void hideInvalid();
};

}  // namespace hud
