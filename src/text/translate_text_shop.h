#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"

namespace text {

// The coin store window's labels, written once at the first start.
class TranslateTextShop : public engine::Component {
public:
    engine::Handle<engine::Text> buyCoinsTitleLabel;
    engine::Handle<engine::Text> mostBuyPackageLabel;
    engine::Handle<engine::Text> unlimitedLifesLabel1, unlimitedLifesLabel2, unlimitedLifesLabel3, unlimitedLifesLabel4;
    engine::Handle<engine::Text> lookVideosLabel;
    engine::Handle<engine::Text> lookVideosButton;

    void start() override;
    bool wantsUpdate() const override { return false; }
};

}  // namespace text
