/*
 * Holds handles to text labels and fills them from start through fillLabels. The handles are the
 * component's only data, so they have to be set before start runs; one set later keeps the text it
 * came with. Which key a label reads is decided in the row table of start, not by the field's
 * name.
 */
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"

namespace text {

// The social windows' labels (log-in prompts, friends, the lives inbox, invitations,
// leaderboards, the rating question), written once at the first start; each only when the
// scene sets it. With no game controller the scene's texts stay.
class FBTextTranslate : public engine::Component {
public:
    // Both take the key "hScoreLabel", so they show the same text.
    engine::Handle<engine::Text> hScoreLabel1;
    engine::Handle<engine::Text> hScoreLabel2;
    engine::Handle<engine::Text> friendsLabel;
    // This handle and the next four share the key "continue".
    engine::Handle<engine::Text> continueLabel;
    engine::Handle<engine::Text> continueText;
    engine::Handle<engine::Text> continueText2;
    engine::Handle<engine::Text> continue_b_Text;
    engine::Handle<engine::Text> continue_c_Text;
    engine::Handle<engine::Text> conectText;
    engine::Handle<engine::Text> conectText2;
    engine::Handle<engine::Text> sureText;
    engine::Handle<engine::Text> yesText;
    // The three noConect handles read three separate keys: noConect, noConect2 and noConect3.
    engine::Handle<engine::Text> noConectText;
    engine::Handle<engine::Text> noConect2Text;
    engine::Handle<engine::Text> noConect3Text;
    engine::Handle<engine::Text> conect2Text;
    engine::Handle<engine::Text> conect2_a_Text;
    engine::Handle<engine::Text> conect2_b_Text;
    // Filled from "conect2", the key of the three handles above, not from one of its own name.
    engine::Handle<engine::Text> conectFBInboxText;
    engine::Handle<engine::Text> errorConectText;
    engine::Handle<engine::Text> inviteText;
    engine::Handle<engine::Text> invite_a_Text;
    engine::Handle<engine::Text> invite_b_Text;
    engine::Handle<engine::Text> invBtnA;
    engine::Handle<engine::Text> invBtnAR;
    engine::Handle<engine::Text> coinsfreeText;
    engine::Handle<engine::Text> get25coinsInboxLifes;
    engine::Handle<engine::Text> getGiftLBText1;
    engine::Handle<engine::Text> getGiftLBText2;
    engine::Handle<engine::Text> playFriendsText;
    engine::Handle<engine::Text> playWithFriendsLB_H_Text;
    engine::Handle<engine::Text> playWithFriendsLB_V_Text;
    engine::Handle<engine::Text> inviteFriendsText;
    engine::Handle<engine::Text> freeCoinsText;
    engine::Handle<engine::Text> shareText;
    // Shares the key "inbox" with InboxTitle.
    engine::Handle<engine::Text> sendTitle;
    engine::Handle<engine::Text> InboxTitle;
    engine::Handle<engine::Text> enviarbtnS;
    engine::Handle<engine::Text> enviarbtnR;
    engine::Handle<engine::Text> sendButtonText;
    engine::Handle<engine::Text> recibirbtnS;
    engine::Handle<engine::Text> recibirbtnR;
    engine::Handle<engine::Text> inAmigS;
    engine::Handle<engine::Text> inAmigR;
    engine::Handle<engine::Text> selectAll1;
    engine::Handle<engine::Text> selectAll2;
    engine::Handle<engine::Text> AcceptButtonText;
    engine::Handle<engine::Text> enjoyingTheGame;
    engine::Handle<engine::Text> rateTextButton;
    // Reads "RateY", apart from yesText, which reads "yes".
    engine::Handle<engine::Text> yesButtontext;
    engine::Handle<engine::Text> noButtonText;
    engine::Handle<engine::Text> clasificationText;
    engine::Handle<engine::Text> levelText;
    // Reads "LeadInvite", while inviteText and the two invBtn handles read "invite".
    engine::Handle<engine::Text> inviteTextLLB;

    void start() override;
    // start does all the work, so there is nothing to do per frame.
    bool wantsUpdate() const override { return false; }
};

}  // namespace text
