#pragma once
// The award vote's top (SCENE_AWARD_EVENT_TOP): the term's layout, the player's totals and vote items,
// the princes he voted for most (or his nominated favourites) to touch and swipe, and the ways
// to the nominated lists, the vote history, the rewards, the rules, the results and the best
// five. Before it shows: an unread award story or an award notice; after the results, the end
// animation and then the end rewards.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Classes/pelmora/Config/ConfigAwardTop.h"
#include "Classes/pelmora/logic/AwardEventLogic.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/event/AwardEventSceneParameters.h"
#include "engine/base/Ref.h"

class CharByCharLabel;
class EmotionalPrince;
class ScrollingUtil;
enum class CardVoiceType : int;
namespace testsupport {
struct TestAccess;
}

class AwardEventTopLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/event/AwardEventTopLayer";
    static constexpr const char* kCategoryPopup = "pelmora-popup-AwardEventCategorySelectPopup";
    static constexpr const char* kNoItemPopup = "pelmora-popup-no-item";
    static constexpr int kPopupZOrder = 2147483646;

    struct AwardTopViewCardInfo {
        std::int64_t cardId = 0;
        std::int64_t dispCardId = 0;
        bool isTopFiveVoted = false;
    };

    static AwardEventTopLayer* create() { return engine::createAutoreleased<AwardEventTopLayer>(); }
    AwardEventTopLayer();
    ~AwardEventTopLayer() override;
    const char* getTypeName() const override { return "AwardEventTopLayer"; }

    void setSceneParameter(AwardEventTopLayerParameter* parameter) { sceneParameter = parameter; }
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void buildViews() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;
    // The top's errors: the screen stays leavable, a retry covers it again.
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void requestSentAgain(engine::Ref* request) override;

    void startLayerAnimByTerm();
    void setupBackGroundSprite();
    void setupVotedCountNode();
    void setVotedCountByVotingType(VotingType type, const char* labelName);
    void setVotedItemNameByVotingType(VotingType type, const char* labelName);
    void setupPrinceNode();
    void setupPrince();
    void setupPrinceVoice();
    CardVoiceType getTergetVoiceType(bool isTopFiveVoted) const;
    void setupMainNode();
    void setHasVotingItemCount();
    void setHasVotingItemCountLabel(VotingType type, const char* countLabelName, const char* unitLabelName);
    void updateInformationId();
    void setupTermNode();
    void setupTermNodeByVoting();
    void setupTermNodeByCounting();
    void setupTermNodeByResult();
    void setTermLabel();
    void setTermPartsVisible(bool visible);
    void startLogoAnimation();
    void setupCoreParts();
    void initViewTargetCardInfo();
    bool readNewStory();
    void requestEventInfoApi();
    void showAwardEventEndRewardPopup();
    void createAwardEventEndRewardPopup();
    void createConfirmPlayPopup();
    void changeSceneEndAnim();
    void openInformationPopup(int informationId);
    void setupSwipeArrow();
    void touchActionByVoting(const engine::Vec2& point);
    void touchActionByResult(const engine::Vec2& point);
    void setVisibleByTouch();
    void playVoiceByCardDetail();
    int selectPrevIndex() const;
    int selectNextIndex() const;
    void changeEmotionalPrinceEffect();
    void changeEmotionalPrince(int oldIndex);

    void onClickedHistoryButton(engine::Ref* sender, unsigned int event);
    void onClickedRuleButton(engine::Ref* sender, unsigned int event);
    void onClickedAboutButton(engine::Ref* sender, unsigned int event);
    void onClickedAboutResultButton(engine::Ref* sender, unsigned int event);
    void onClickedResultButton(engine::Ref* sender, unsigned int event);
    void onClickedCategoryButton(engine::Ref* sender, unsigned int event);
    void onClickedGrandprixButton(engine::Ref* sender, unsigned int event);
    void onClickedRewardListButton(engine::Ref* sender, unsigned int event);
    void onClickedBestFiveButton(engine::Ref* sender, unsigned int event);

private:
    // Schedules a change for when the caption has hidden.
    void schedule(std::function<void()> change);
    void scheduleNominatedList(VotingType type, VotingSubType subType);
    void showNoItemPopup(VotingType type);

    std::function<void()> pendingSceneChange;
    AwardEventTopLayerParameter* sceneParameter = nullptr; // not owned
    int ruleInformationId = 0;
    int aboutInformationId = 0;
    int resultBannerId = 0;
    AwardEventInfoDto eventInfo;
    CharByCharLabel* voiceTextLabel = nullptr; // retained
    engine::Rect princeTouchRect;
    std::vector<EmotionalPrince*> princeList; // children of "_princeNode"
    std::vector<AwardTopViewCardInfo> viewCardInfoList;
    int currentIndex = 0;
    engine::RefPtr<ConfigAwardTop> configAwardTop;
    engine::Vec2 touchStartLocation;
    bool isSwipeEnabled = false;
    std::unique_ptr<ScrollingUtil> swipeTracker;
    // startPreloadResource has run. A change made without a fade calls no preload: without this
    // the entry would find no event and send the player home while one runs.
    bool prepared = false;

    // The swipe arrows show once a run unless the player's option keeps them.
    static bool swipeHintFirstShow;
    friend struct testsupport::TestAccess;
};
