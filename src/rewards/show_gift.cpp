/*
 * Shows a list of prizes in one reusable window and hands control on once they are claimed. Open
 * stores the callback, rebuilds the icons and texts, and shows the window; Claim sends the icons
 * off and starts a routine that waits for their flight, hides the window and runs the callback.
 * showing_ lets one claim through per opening, while closing_ marks the time between that claim
 * and the hand-on. Nothing is granted here: the prizes are only displayed.
 */
#include "rewards/show_gift.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "hud/hud_widgets.h"
#include "rewards/gifts_manager.h"
#include "rewards/prize_texts.h"
#include "rewards/unlimited_power_up_animation.h"
#include "rewards/unlimited_power_up_controller.h"
#include "shell/window_animation.h"
#include "shell/window_scene.h"

namespace rewards {
namespace {

namespace widgets = hud::widgets;

// The window's layout, in canvas units: the circle of icons between the title and the row
// of prize texts.
constexpr float kIconCircleRadius = 70.0f;
constexpr float kIconSize = 76.0f;

// A range test on the enum's order: a kind placed between Varita and Unicornio counts as a
// booster.
bool isInLevelBooster(TypeOfPresent kind) { return kind >= TypeOfPresent::Varita && kind <= TypeOfPresent::Unicornio; }

// The icons of a prize list: a combo shows as its two boosters.
std::vector<TypeOfPresent> iconsOf(const std::vector<RewardEntry>& prizes) {
    std::vector<TypeOfPresent> kinds;
    for (const RewardEntry& prize : prizes) {
        // Icons and texts can differ in number: a combo with its two boosters plus coins gives
        // three icons, but still two texts.
        if (isCombo(prize.kind)) {
            for (const RewardEntry& item : reward_tables::comboContent(prize.kind)) kinds.push_back(item.kind);
        } else if (prize.kind != TypeOfPresent::none) {
            kinds.push_back(prize.kind);
        }
    }
    return kinds;
}

// The shown counter an icon travels to: the coins of the top bar, a lives display; the
// boosters have none on the map.
engine::Handle<engine::GameObject> counterOf(TypeOfPresent kind) {
    if (kind == TypeOfPresent::Monedas) return engine::GameObject::find("CoinsIcon");
    if (kind == TypeOfPresent::VidasInfinitas) return engine::GameObject::findWithTag("Lifes");
    return {};
}

}  // namespace

shell::WindowAnimation* ShowGift::window() { return gameObject().getComponent<shell::WindowAnimation>(); }

void ShowGift::clearHolder(const engine::Handle<engine::GameObject>& holder) {
    engine::GameObject* parent = holder.get();
    if (parent == nullptr) return;
    for (engine::Transform* child : parent->transform().children()) engine::GameObject::destroy(&child->gameObject());
}

void ShowGift::Open(const std::vector<RewardEntry>& prizes, bool timed, std::function<void()> onClaimed) {
    // Opened again while the last claim's icons still fly: that claim hands on now, and the
    // window stays up for the new prizes.
    if (closing_.isRunning()) {
        // Without this stop, the old routine would wake later, hide the window over the new prizes
        // and run the new callback before its claim.
        stopRoutine(closing_);
        // Taken out of the member before it runs, so the earlier claim's callback is called once
        // and is no longer stored when the new one comes in.
        std::function<void()> previous = std::move(onClaimed_);
        onClaimed_ = {};
        if (previous) previous();
    }
    onClaimed_ = std::move(onClaimed);
    showing_ = true;
    if (engine::Text* label = title.get()) label->setText(inGameText("prizeUnlocked"));
    if (engine::Text* label = claimLabel.get()) label->setText(interfaceText("recalamarReg"));

    // A fresh icon set each time: the circle is laid out when its object first shows.
    clearHolder(iconsHolder);
    if (engine::GameObject* holder = iconsHolder.get()) {
        engine::GameObject& icons = widgets::element("PresentIcons", *holder, widgets::fill());
        // Inactive before the controller is added: it lays out its icons once, on first enable,
        // and would otherwise do so with an empty types list.
        icons.setActive(false);
        auto& controller = icons.addComponent<UnlimitedPowerUpController>();
        controller.types = iconsOf(prizes);
        // One entry for each icon, empty handles included, because the controller matches counters
        // to icons by index.
        for (const TypeOfPresent kind : controller.types) controller.counters.push_back(counterOf(kind));
        controller.radius = kIconCircleRadius;
        controller.iconSize = kIconSize;
        icons_ = &icons;
    }
    clearHolder(textsHolder);
    texts_.clear();
    if (engine::GameObject* holder = textsHolder.get()) {
        const float width = 150.0f;
        // Centres the row on the holder: three prizes give -0.5 * 150 * 2 = -150, so the labels
        // stand at -150, 0 and 150, and a single prize stands at 0. The size test keeps an empty
        // list from wrapping the unsigned size below zero.
        const float left = -0.5f * width * static_cast<float>(prizes.size() > 0 ? prizes.size() - 1 : 0);
        for (std::size_t k = 0; k < prizes.size(); ++k) {
            engine::Text& label = widgets::label("PrizeText" + std::to_string(k), *holder,
                                                 {{0.5f, 0.5f}, {0.5f, 0.5f}, {left + width * static_cast<float>(k), 0}, {width, 40}},
                                                 26);
            label.setText(prizeText(prizes[k], timed));
            texts_.emplace_back(&label);
        }
    }
    if (UnlimitedPowerUpAnimation* sub = subtitle.get()) {
        // Reset at each opening so that a booster from the last one does not linger. The first
        // booster in the list wins, as there is room for one subtitle, and its enum value serves
        // as the index AddSubtitle looks up.
        sub->type = -1;
        for (const RewardEntry& prize : prizes) {
            if (isInLevelBooster(prize.kind)) {
                sub->type = static_cast<int>(prize.kind);
                break;
            }
        }
        // Hides a subtitle left over from an earlier opening when these prizes hold no booster.
        if (engine::Text* label = sub->subtitle.get()) label->gameObject().setActive(sub->type >= 0);
        if (sub->type >= 0) sub->AddSubtitle();
    }

    gameObject().setActive(true);
    // Comes after types, counters and sizes are set and the window is active, since becoming
    // active is what makes the controller lay out its icons.
    if (engine::GameObject* icons = icons_.get()) icons->setActive(true);
    if (shell::WindowAnimation* animation = window()) {
        // Captures a handle rather than `this`, so a back key pressed after the component is gone
        // finds null and does nothing.
        animation->backAction = [self = engine::Handle<ShowGift>(this)] {
            if (ShowGift* gift = self.get()) gift->Claim();
        };
        animation->ShowWindow();
    }
}

void ShowGift::Claim() {
    // A second press during the icons' flight stops here, so the callback cannot be handed on
    // twice for one opening.
    if (!showing_) return;
    shell::WindowAnimation* animation = window();
    if (animation != nullptr && animation->IsClosed()) return;  // still opening
    showing_ = false;
    // The manager hears of the claim at once, before the icons fly and before onClaimed_ runs.
    if (GiftsManager* manager = GiftsManager::giftsManager()) manager->presentationClosed();
    float flight = 0.0f;
    if (engine::GameObject* icons = icons_.get()) {
        if (auto* controller = icons->getComponent<UnlimitedPowerUpController>()) {
            controller->PutAway();
            // With three icons and the default times this is 0.1 * 3 + 0.3 = 0.6 seconds. The last
            // icon leaves at about 0.2 and arrives at about 0.5, so the window stays up one step
            // longer than the flight.
            flight = controller->putAwayStep * static_cast<float>(controller->icons().size()) + controller->putAwayTime;
        }
    }
    // The window shrinks only once the icons have reached their counters: under a window
    // scaled to nothing they would have no place on the screen.
    closing_ = startRoutine(closeAfter(flight));
    // If no routine could be started, nothing would hide the window or run the callback later, so
    // both happen now.
    if (!closing_.valid()) closeNow();
}

engine::Routine ShowGift::closeAfter(float seconds) {
    // A zero flight means there was no icon controller to wait for.
    if (seconds > 0.0f) co_await engine::waitSeconds(seconds);
    closeNow();
}

void ShowGift::closeNow() {
    if (shell::WindowAnimation* animation = window()) animation->HideWindow();
    // Moved out first: the hand-on may open this window again.
    std::function<void()> next = std::move(onClaimed_);
    // A moved-from std::function may still hold something, so it is emptied explicitly. This
    // stands before the call because that call may store a new callback through Open, which a
    // later reset would erase.
    onClaimed_ = {};
    if (next) next();
}

// Reads the live labels, so one that has been destroyed is left out and the result can be shorter
// than the prize list.
std::vector<std::string> ShowGift::prizeTexts() const {
    std::vector<std::string> out;
    for (const auto& label : texts_) {
        if (const engine::Text* text = label.get()) out.push_back(text->text());
    }
    return out;
}

// Builds the widgets first and wires them last: the components get handles to objects that already
// exist, and the claim button leads to the same Claim as the back key. The reference returned
// belongs to the window object, which the canvas holds as a child.
ShowGift& buildGiftsPresentation(engine::GameObject& canvas) {
    engine::GameObject& window =
        widgets::element("GiftsPresentation", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {720, 520}});
    widgets::image("GiftsPresentationPanel", window, widgets::fill(), "", {0.16f, 0.12f, 0.4f, 1.0f});
    engine::Text& title = widgets::label("GiftsPresentationTitle", window, {{0.5f, 1}, {0.5f, 1}, {0, -20}, {680, 60}}, 42,
                                         engine::TextAnchor::MiddleCenter, true);
    engine::GameObject& icons = widgets::element("GiftsPresentationIcons", window, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {400, 240}});
    engine::GameObject& texts = widgets::element("GiftsPresentationTexts", window, {{0.5f, 0}, {0.5f, 0}, {0, 180}, {680, 40}});
    engine::Text& subtitleText = widgets::label("GiftsPresentationSubtitle", window, {{0.5f, 0}, {0.5f, 0}, {0, 130}, {680, 40}}, 24);
    engine::Button& claim = widgets::button("GiftsPresentationClaim", window, {{0.5f, 0}, {0.5f, 0}, {0, 40}, {240, 76}}, "");
    if (auto* picture = claim.gameObject().getComponent<engine::Image>()) picture->setColor({0.25f, 0.7f, 0.3f, 1.0f});
    engine::Text& claimText = widgets::label("GiftsPresentationClaimText", claim.gameObject(), widgets::fill(), 32,
                                             engine::TextAnchor::MiddleCenter, true);
    shell::animateWindow(window, canvas);

    auto& animation = window.addComponent<UnlimitedPowerUpAnimation>();
    animation.subtitle = &subtitleText;
    auto& gift = window.addComponent<ShowGift>();
    gift.title = &title;
    gift.claimLabel = &claimText;
    gift.claimButton = &claim;
    gift.iconsHolder = &icons;
    gift.textsHolder = &texts;
    gift.subtitle = &animation;
    // The listener holds a handle for the same reason as the back action: the button may outlive
    // the component.
    claim.onClick().add(claim, [self = engine::Handle<ShowGift>(&gift)] {
        if (ShowGift* shown = self.get()) shown->Claim();
    });
    // Over the canvas's other windows, under its quit prompt.
    if (engine::Transform* prompt = canvas.transform().find("ExitScript")) {
        // The window was made after the prompt, so taking the prompt's index moves the prompt one
        // place up: with the prompt at 5, the window lands at 5 and the prompt at 6.
        window.transform().setSiblingIndex(prompt->siblingIndex());
    }
    return gift;
}

}  // namespace rewards
