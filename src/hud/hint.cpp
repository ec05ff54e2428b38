/*
 * Sets up a goal slot from an icon id and a count, then lowers the count after a short wait. An
 * empty `m_path` marks a slot not yet set, so the first setNewVal goes to set and later ones go to
 * startDecrease, which starts setNewValCoroutine. That routine and the broadcast joined in
 * onEnable both end in decreaseCountHint, where the count falls and the tick appears.
 * `_animationBusy` keeps a second routine from starting while one waits.
 */
#include "hud/hint.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "characters/tiger_control.h"
#include "effects/korva_d_tween.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "hud/game_huds.h"
#include "hud/hints_manager.h"
#include "hud/hud_texts.h"
#include "shell/sound_control.h"

namespace hud {
namespace {

// Goal icon id to picture; every id not listed has none. 109 (colour 7) has its own picture
// so that a colour-7 goal, which must be met to win, stays on screen.
constexpr std::array<std::pair<int, std::string_view>, 47> kPictures = {{
    {4, "GUI_Hints/UI_minion_01"},
    {8, "GUI_Hints/UI_gameblock_04"},
    {9, "GUI_Hints/UI_gameblock_06"},
    {10, "GUI_Hints/UI_gameblock_02"},
    {11, "GUI_Hints/UI_gameblock_03"},
    {12, "GUI_Hints/UI_gameblock_05"},
    {13, "GUI_Hints/UI_sun_01"},
    {14, "GUI_Hints/UI_metalbox_01"},
    {15, "GUI_Hints/UI_ball_01"},
    {16, "GUI_Hints/UI_relleno_01"},
    {17, "GUI_Hints/UI_rope_01"},
    {18, "GUI_Hints/UI_alfiletero_01"},
    {19, "GUI_Hints/UI_alfiletero_01"},
    {20, "GUI_Hints/UI_seguro_01"},
    {21, "GUI_Hints/UI_bomba_01"},
    {22, "GUI_Hints/UI_flechas_01"},
    {23, "GUI_Hints/UI_quinque_01"},
    {24, "GUI_Hints/UI_bomba_01"},
    {25, "GUI_Hints/UI_fuegos_01"},
    {108, "GUI_Hints/UI_gameblock_01"},
    {109, "GUI_Hints/UI_gameblock_07"},
    {110, "GUI_Hints/UI_relogbomba_01"},
    {111, "GUI_Hints/UI_gema_01"},
    {112, "GUI_Hints/UI_randBlock"},
    {113, "GUI_Hints/UI_randObject"},
    {114, "GUI_Hints/UI_maquinaCocer"},
    {115, "GUI_Hints/UI_BolasBillar"},
    {116, "GUI_Hints/UI_jaula"},
    {200, "GUI_Hints/UI_maquinaCocer"},
    {210, "GUI_Hints/UI_RelojArena"},
    {220, "GUI_Hints/UI_Secuencia"},
    {230, "GUI_Hints/UI_Iman"},
    {240, "GUI_Hints/UI_Ruleta"},
    {250, "GUI_Hints/UI_globo"},
    {260, "GUI_Hints/UI_Ruleta"},
    {310, "GUI_Hints/UI_Secuencia"},
    {320, "GUI_Hints/UI_randBObject"},
    {330, "GUI_Hints/UI_Mosca"},
    {370, "GUI_Hints/UI2_Coin_01"},
    {510, "GUI_Hints/UI_tortuga"},
    {520, "GUI_Hints/UI_pollo"},
    {530, "GUI_Hints/Drimsel_PowerupCandado_01"},
    {540, "GUI_Hints/Drimsel_PowerupCandado_01"},
    {550, "GUI_Hints/Drimsel_PowerupCandado_01"},
    {560, "GUI_Hints/Drimsel_PowerupCandado_01"},
    {570, "GUI_Hints/Drimsel_PowerupCandado_01"},
    {580, "GUI_Hints/Drimsel_PowerupCandado_01"},
}};

// Must differ from the empty path: a slot that was given an id without a picture counts as set,
// and setNewVal does not set it again.
constexpr std::string_view kNoPicture = "_";

}  // namespace

// The first match wins, and a search that reaches the end gives "_". Ids 18 and 19 share one
// picture, so a path does not identify its id.
std::string_view Hint::getPath(int idObj) {
    for (const auto& [id, path] : kPictures) {
        if (id == idObj) return path;
    }
    return kNoPicture;
}

// --- Creation, enable and disable --------------------------------------------------------

void Hint::awake() {
    m_achieved = false;
    show(m_achievedIcon, false);
    // The fields start at 0, so a slot whose scene gives it no id or amount is hidden here too.
    if (m_id < 1 || m_amount < 1) {
        engine::Log::warning("Id or amount in " + gameObject().name() + " is equal or less than zero");
        gameObject().setActive(false);
    }
}

void Hint::onEnable() {
    // A slot hidden at its creation is not listening.
    if (!gameObject().activeInHierarchy()) return;
    // The broadcast reaches slots of any id; decreaseCountHint drops those meant for another.
    HintsManager::onDecrease().add(this, &Hint::decreaseCountHint);
}

void Hint::onDisable() {
    HintsManager::onDecrease().remove(this, &Hint::decreaseCountHint);
    // Hiding the slot stopped its routine: a later drop must not find it busy for ever.
    _animationBusy = false;
    // The stopped routine would have cleared this after its wait; left true, particles would still
    // aim at a hidden slot.
    readyForParticle = false;
}

// --- Settings ----------------------------------------------------------------------------

bool Hint::takesPicture(int id) {
    // Id and path are stored before the test, so a refused id stays in the slot along with "_".
    m_id = id;
    m_path = std::string(getPath(id));
    if (m_path == kNoPicture) return false;
    if (engine::Image* icon = m_icon.get()) icon->setSprite(m_path);
    return true;
}

void Hint::writeAmount() { setText(m_amountText, std::to_string(m_amount)); }

void Hint::hideInvalid() {
    engine::Log::warning("Id is not a valid element for " + gameObject().name());
    gameObject().setActive(false);
}

void Hint::set(int id, int amount) {
    // On refusal the old count and its text stay, and unlike in set() nothing is logged.
    if (!takesPicture(id)) {
        gameObject().setActive(false);
        return;
    }
    m_amount = amount;
    writeAmount();
}

void Hint::set() {
    if (!takesPicture(m_id)) {
        hideInvalid();
        return;
    }
    writeAmount();
}

void Hint::setId(int id) {
    if (!takesPicture(id)) hideInvalid();
}

// Takes effect at once, rises included. The tick and `m_achieved` stay as they are, even at 0.
void Hint::setAmount(int amount) {
    m_amount = amount;
    writeAmount();
}

// --- Count updates -------------------------------------------------------------------------

bool Hint::startDecrease(int newVal, bool forParticle) {
    // Widened first, as the difference of two ints may not fit an int. With 12 shown, a new count
    // of 9 gives a drop of 3; 12 gives 0 and 15 gives -3, and both are refused.
    const long long drop = static_cast<long long>(m_amount) - newVal;
    // A refused drop is not queued. It is measured from `m_amount`, so a later call still finds
    // it: if 12 falls to 9 and then to 8 during the wait, the routine lands 9 and the next call
    // lands 8.
    if (drop < 1 || !gameObject().activeSelf() || _animationBusy) return false;
    // A slot whose panel is hidden cannot run the routine; it takes the drop once shown.
    if (!isActiveAndEnabled()) return false;
    if (forParticle) readyForParticle = true;
    // The routine gets the difference, not the target, and subtracts it from whatever the count is
    // after the wait.
    startRoutine(setNewValCoroutine(m_id, static_cast<int>(drop)));
    return true;
}

void Hint::setNewVal(int id, int newVal) {
    if (m_path.empty()) {
        set(id, newVal);
        return;
    }
    startDecrease(newVal, true);
}

void Hint::setNewVal(int id, int newVal, obstacles::WinCondition::conditionType condType) {
    if (m_path.empty()) {
        conditionType = condType;
        set(id, newVal);
        return;
    }
    startDecrease(newVal, false);
}

engine::Routine Hint::setNewValCoroutine(int id, int new_amount) {
    _animationBusy = true;
    co_await engine::waitSeconds(_duration);
    readyForParticle = false;
    // The id dates from the routine's start; if setId changed the slot during the wait, the drop
    // is ignored.
    decreaseCountHint(id, new_amount);
    if (m_amount < 1) {
        if (GameHuds* huds = game::runningHuds()) {
            if (characters::TigerControl* tiger = huds->tigerControl.get()) tiger->playCondition();
        }
        // Looked up apart from the HUD, so the sound plays even when there is no mascot to cheer.
        if (game::GameControll* gc = game::runningController()) {
            if (shell::SoundControl* sound = gc->soundControll.get()) sound->playClip(sound->conditionAchived);
        }
    }
    _animationBusy = false;
}

void Hint::decreaseCountHint(int id, int amount) {
    if (id != m_id) return;
    const long long left = static_cast<long long>(m_amount) - amount;
    if (left > 0) {
        // The cap matters only for a negative amount, which raises the count and could pass the
        // int range.
        m_amount = static_cast<int>(std::min<long long>(left, std::numeric_limits<int>::max()));
        writeAmount();
        doResortAnimation();
        return;
    }
    // An overshoot ends at 0: 3 less 5 gives -2, which is never shown.
    m_amount = 0;
    // Tested before the flag is set, so the punch at 0 happens once even if further decreases
    // arrive.
    if (!m_achieved) doResortAnimation();
    m_achieved = true;
    show(m_achievedIcon, true);
    show(m_amountText, false);
}

void Hint::doResortAnimation() {
    // Without this component the slot does not move, but its count still changes.
    if (auto* punch = gameObject().getComponent<effects::KorvaDTween>()) {
        punch->doPunch(transform(), _punch, _duration, _vibrato, _elasticity);
    }
}

}  // namespace hud
