/*
 * Writes the translated texts of the social windows in one pass at start. A single table pairs
 * each label handle with its log name and its text key, and fillLabels walks it against the game
 * controller's current language: it skips handles that are not set and puts the looked-up text in
 * the others. Nothing is kept afterwards, so a later language change shows only once start runs
 * again. Adding a label takes a handle in the class and a row here.
 */
#include "text/fb_text_translate.h"

#include "text/label_fill.h"

namespace text {

// Several labels can share one key: the five continue handles all read "continue", and
// conectFBInboxText reads "conect2" like the three conect2 handles, so changing such an entry
// changes each label on it. The rows hold references to this object's handles and serve only
// during the call, so no row outlives its field. A key missing from the table blanks its label
// instead of leaving the scene's text.
void FBTextTranslate::start() {
    // Each row reads the in-game table; a key that exists only in the interface table would come
    // back empty.
    constexpr auto IG = Lookup::InGame;
    // Has to be spelled out in the rows, since presence defaults to Required, which would log a
    // warning for each unset label.
    constexpr auto IfSet = Presence::IfSet;
    // "getGift2" and "getGif2" are two keys with texts of their own.
    fillLabels("FBTextTranslate",
               {{hScoreLabel1, "hScoreLabel1", "hScoreLabel", IG, IfSet},
                {hScoreLabel2, "hScoreLabel2", "hScoreLabel", IG, IfSet},
                {friendsLabel, "friendsLabel", "friendLives", IG, IfSet},
                {continueLabel, "continueLabel", "continue", IG, IfSet},
                {continueText, "continueText", "continue", IG, IfSet},
                {continueText2, "continueText2", "continue", IG, IfSet},
                {continue_b_Text, "continue_b_Text", "continue", IG, IfSet},
                {continue_c_Text, "continue_c_Text", "continue", IG, IfSet},
                {conectText, "conectText", "conect", IG, IfSet},
                {conectText2, "conectText2", "conect", IG, IfSet},
                {sureText, "sureText", "sure", IG, IfSet},
                {yesText, "yesText", "yes", IG, IfSet},
                {noConectText, "noConectText", "noConect", IG, IfSet},
                {noConect2Text, "noConect2Text", "noConect2", IG, IfSet},
                {noConect3Text, "noConect3Text", "noConect3", IG, IfSet},
                {conect2Text, "conect2Text", "conect2", IG, IfSet},
                {conect2_a_Text, "conect2_a_Text", "conect2", IG, IfSet},
                {conect2_b_Text, "conect2_b_Text", "conect2", IG, IfSet},
                {conectFBInboxText, "conectFBInboxText", "conect2", IG, IfSet},
                {errorConectText, "errorConectText", "errorConect", IG, IfSet},
                {inviteText, "inviteText", "invite", IG, IfSet},
                {invite_a_Text, "invite_a_Text", "invite", IG, IfSet},
                {invite_b_Text, "invite_b_Text", "invite", IG, IfSet},
                {invBtnA, "invBtnA", "invite", IG, IfSet},
                {invBtnAR, "invBtnAR", "invite", IG, IfSet},
                {coinsfreeText, "coinsfreeText", "getGift2", IG, IfSet},
                {get25coinsInboxLifes, "get25coinsInboxLifes", "getGif2", IG, IfSet},
                {getGiftLBText1, "getGiftLBText1", "getGift", IG, IfSet},
                {getGiftLBText2, "getGiftLBText2", "getGift", IG, IfSet},
                {playFriendsText, "playFriendsText", "playFriends", IG, IfSet},
                {playWithFriendsLB_H_Text, "playWithFriendsLB_H_Text", "playFriends", IG, IfSet},
                {playWithFriendsLB_V_Text, "playWithFriendsLB_V_Text", "playFriends", IG, IfSet},
                {inviteFriendsText, "inviteFriendsText", "inviteFriends", IG, IfSet},
                {freeCoinsText, "freeCoinsText", "freeCoins", IG, IfSet},
                {shareText, "shareText", "share", IG, IfSet},
                {sendTitle, "sendTitle", "inbox", IG, IfSet},
                {InboxTitle, "InboxTitle", "inbox", IG, IfSet},
                {enviarbtnS, "enviarbtnS", "send", IG, IfSet},
                {enviarbtnR, "enviarbtnR", "send", IG, IfSet},
                {sendButtonText, "sendButtonText", "send", IG, IfSet},
                {recibirbtnS, "recibirbtnS", "receive", IG, IfSet},
                {recibirbtnR, "recibirbtnR", "receive", IG, IfSet},
                {inAmigS, "inAmigS", "fr", IG, IfSet},
                {inAmigR, "inAmigR", "fr", IG, IfSet},
                {selectAll1, "selectAll1", "selectAll", IG, IfSet},
                {selectAll2, "selectAll2", "selectAll", IG, IfSet},
                {AcceptButtonText, "AcceptButtonText", "acept", IG, IfSet},
                {enjoyingTheGame, "enjoyingTheGame", "RateFun", IG, IfSet},
                {rateTextButton, "rateTextButton", "RateCal", IG, IfSet},
                {yesButtontext, "yesButtontext", "RateY", IG, IfSet},
                {noButtonText, "noButtonText", "RateN", IG, IfSet},
                {clasificationText, "clasificationText", "LeadClas", IG, IfSet},
                {levelText, "levelText", "LeadLevel", IG, IfSet},
                {inviteTextLLB, "inviteTextLLB", "LeadInvite", IG, IfSet}});
}

}  // namespace text
