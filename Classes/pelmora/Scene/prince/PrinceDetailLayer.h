#pragma once
// The detail of one prince (SCENE_PRINCE_DETAIL): the player's own, another player's (asked of the
// server), a card or reward preview, or an NPC supporter's card. The status panel, name,
// rarity, picture and lock are drawn from the card shown; the screen leaves through its
// caption, or at once where a reply or the history decides.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/prince/PrinceScreenLayer.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/MCard.h"
#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class ChibiSelfy;
class ConfigFriendApproach;
class ConfigFriendDissolve;
class ConfigGuildInvitationExec;
class ConfigGuildInvitationReply;
class ConfigOthersStatus;
class ConfigPrinceProtection;
class ConfigStyleChange;
class ConfigStyleNewFlg;
class EmotionalPrince;
class ImprovedPageView;
class PrinceDetailLayerParameter;
class PrinceStyleItem;
class PrinceStyleView;
namespace testsupport {
struct TestAccess;
}
namespace engine {
class EventListenerTouchOneByOne;
class Sprite;
class Touch;
} // namespace engine

class PrinceDetailLayer : public PrinceScreenLayer, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/prince/PrinceDetailLayer";
    static constexpr int kPictureSituation = 1102;
    static constexpr CardViewSituationType kPictureSituationType = CardViewSituationType(kPictureSituation);
    static constexpr int kBalloonSituation = 1107;
    static constexpr float kPictureScale = 0.9375f;
    static constexpr int kTopZOrder = 2147483647;
    static constexpr const char* kLockedImage = "images/ui/ico_00081.png";
    static constexpr const char* kUnlockedImage = "images/ui/ico_00080.png";
    static const engine::Color3B kMaxColour;  // (21, 227, 116)
    static const engine::Color3B kLoveColour; // (255, 119, 170)
    enum Tab { kTabA = 0, kTabB = 1, kTabC = 2 };

    static PrinceDetailLayer* create();
    PrinceDetailLayer();
    ~PrinceDetailLayer() override;
    const char* getTypeName() const override { return "PrinceDetailLayer"; }

    void onEnter() override;
    void onExitTransitionDidStart() override;
    void buildViews() override {}
    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;
    void keyBackClicked(engine::Event* event) override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void pressedBack(Caption* caption) override;
    // Touches on the prince picture: a heart, then a random line when the finger lifts.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override { onTouchEnded(touch, event); }

    // The history's object, not owned.
    void setSceneParameter(PrinceDetailLayerParameter* parameter);
    void setupScene();
    // Stores the change, makes the screen busy and hides the caption.
    void changeSceneWithHideCaption(std::function<void()> action);
    bool menuSelected(int sceneType);

    // --- drawing ---
    void refreshCardName();
    void refreshCardImage();
    void refreshCardShortDetail();
    void refreshCardRarity();
    void refreshCardStatus();
    void refreshCardCvView();
    void refreshSkillView();
    void refreshLockButton();
    void refreshProfileView();
    void refreshStoryButton();
    void refreshFrameLayout();
    void refreshBg();
    void refreshCardRarityEffect();
    void refreshCardAttr();
    void refreshCardSerif();
    void refreshVoiceButton();
    void refreshButtonPosition();
    void refreshBeforeEvoBadge();
    void applyStatusSkills();
    void changeTab(int tab);
    bool isVisibleBallon() const;
    void setupEmotionalPrince(std::int64_t cardId);
    // A new picture for the outfit animation, not added to the screen.
    EmotionalPrince* setupAnimationPrince(std::int64_t cardId);
    int getCardViewSituation() const { return isVisibleBallon() ? kBalloonSituation : kPictureSituation; }

    // --- buttons ---
    void onClickedLockButton(engine::Ref* sender, unsigned int event);
    void onClickedProfileDetailButton(engine::Ref* sender, unsigned int event);
    void onClickedExpandButton(engine::Ref* sender, unsigned int event);
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedTabAButton(engine::Ref* sender, unsigned int event);
    void onClickedTabBButton(engine::Ref* sender, unsigned int event);
    void onClickedTabCButton(engine::Ref* sender, unsigned int event);

    // --- outfits ---
    // The prince's other forms and its released outfits, five to a page.
    void setupStyleChange();
    void setupPageView(long count);
    void setupArrowButton();
    void setupArrowButtonVisible();
    void setupEquipedStyle();
    // Equips the look, or takes it off when the prince wears it; one request at a time.
    void requestStyleChange(long styleId);
    void styleChangeAnimation(long beforeId, long afterId);
    bool onTouchBeganForStyleChange(engine::Touch* touch, engine::Event* event);
    void onTouchMovedForStyleChange(engine::Touch* touch, engine::Event* event);
    void onTouchEndedForStyleChange(engine::Touch* touch, engine::Event* event);
    void onTouchCancelledForStyleChange(engine::Touch* touch, engine::Event* event);
    void onClickedStyleChangeButton(engine::Ref* sender, unsigned int event);

    // --- love and sweet stories, stills and a new prince's popups ---
    void refreshLoveStatus();
    void refreshSweetStatus();
    void refreshStillPictureButton();
    void refreshChibiSelfyView();
    void onClickedSelfyButton(engine::Ref* sender, unsigned int event);
    void onClickedHeartNone(engine::Ref* sender, unsigned int event);
    void onClickedHeartLowLevel(engine::Ref* sender, unsigned int event);
    void onClickedHeartUnread(engine::Ref* sender, unsigned int event);
    void onClickedSweetNone(engine::Ref* sender, unsigned int event);
    void onClickedSweetLowLevel(engine::Ref* sender, unsigned int event);
    void onClickedSweetUnread(engine::Ref* sender, unsigned int event);
    void onClickedStoryButton(engine::Ref* sender, unsigned int event);
    void onClickedGalleryButton(engine::Ref* sender, unsigned int event);
    void onClickedVoiceButton(engine::Ref* sender, unsigned int event);
    void dispNewStoryPopup();
    void VoiceOpenPopup();

    // --- another player's prince ---
    void refreshFriendButton();
    void refreshCommunityButton();
    void onClickedFriendApproachButton(engine::Ref* sender, unsigned int event);
    void onClickedFriendDissolveButton(engine::Ref* sender, unsigned int event);
    void onClickedCommunityButton(engine::Ref* sender, unsigned int event);
    void onClickedDisinviteButton(engine::Ref* sender, unsigned int event);
    // The four requests on another player, in the order of their texts' table.
    enum class OthersAction { FriendApproach, FriendDissolve, GuildInvite, GuildDisinvite };

    bool isBusy() const { return _isBusy; }
    const TUserCard& getUserCard() const { return _userCard; }
    int getCurrentTab() const { return _currentTab; }
    ConfigOthersStatus* getOthersStatus() const { return _othersStatus; }

private:
    friend struct testsupport::TestAccess;
    void onClickedSkillDetailButton(engine::Ref* sender, unsigned int event);
    void setUpPickupGauge();
    bool isDeckPrince() const { return _mCard.deckAssignType != 0; }
    void buildPreviewCard(std::int64_t cardId);
    void othersStatusArrived();
    void releaseInfoArrived();
    // A refused or failed release list or status: the cover goes and the screen can be left.
    void releaseCoverAfterFailure(const std::string& apiPath);
    std::vector<std::int64_t> buildStyleIdList() const;
    PrinceStyleView* currentStyleView() const;
    void styleTabEntered();
    void styleTabLeft();
    void onStyleTapped(PrinceStyleItem* item);
    void showStylePanel(std::int64_t id, const std::string& name, int openType, bool owned, bool secret);
    void openStyleChangeWarning(std::int64_t id, const std::string& name, std::int64_t wearer);
    void styleChangeArrived(const std::string& apiPath);
    void reopenOnStyleTab();
    static bool isStyleChangePath(const std::string& apiPath);
    bool hasSecretStories() const;
    int heartLevel() const;
    int sweetLevel() const;
    void openStoryPopup(int button);
    void leaveForStoryList();
    // Nothing while an earlier action's answer is awaited.
    void confirmOthersAction(OthersAction action);
    // False when nothing was sent: no status, or no invitation is there to withdraw.
    bool sendOthersAction(OthersAction action);
    bool othersActionArrived(const std::string& apiPath);
    void othersActionFailed(const std::string& apiPath);
    // After the end of a friendship is reported, closing the report leads to the friend list.
    void leaveForFriends();

    PrinceDetailLayerParameter* _parameter = nullptr;    // the history's, not owned
    PrinceDetailLayerParameter* _ownParameter = nullptr; // used without one, owned
    EmotionalPrince* _emotionalPrince = nullptr;         // a child of "_fullPrinceAnchor"
    engine::Sprite* _stillSprite = nullptr;              // a child of "_fullPrinceAnchor"
    ConfigOthersStatus* _othersStatus = nullptr;         // retained
    ConfigPrinceProtection* _princeProtection = nullptr; // retained; replaced on every tap
    bool _isBusy = false;
    TUserCard _userCard;
    bool _isLove = false;
    int _dearnessLevel = 0;
    MCard _mCard;
    int _currentTab = kTabA;
    engine::RefPtr<ConfigStyleChange> _styleChange;
    engine::RefPtr<ConfigStyleNewFlg> _styleNewFlg;
    bool _hasNewStyle = false;
    ImprovedPageView* _stylePageView = nullptr; // a child of "_node_stylePageView"
    std::function<void()> _styleChangeCallback;
    // Kept so that leaving the outfit tab can remove its listener from "_notPrinceNode".
    engine::EventListenerTouchOneByOne* _styleTouchListener = nullptr; // the dispatcher's
    // The change animation's part, kept referenced while it runs.
    engine::RefPtr<PartsBase> _styleChangePart;
    engine::RefPtr<ConfigFriendApproach> _friendApproach;
    engine::RefPtr<ConfigFriendDissolve> _friendDissolve;
    engine::RefPtr<ConfigGuildInvitationExec> _guildInvitationExec;
    engine::RefPtr<ConfigGuildInvitationReply> _guildInvitationReply;
    // A second press of a confirmation's accept before the answer would send the request twice.
    bool _othersActionSending = false;
    // The back key closing an ended friendship's report would leave the end button on a former friend.
    bool _leaveForFriendsOnClose = false;
    ChibiSelfy* _chibiSelfy = nullptr; // a child of "_selfyNode"

    static constexpr const char* kGachaStoryPopupName = "GachaStoryPopup";
};
