/*
 * Runs the award vote's top page, whose content follows eventInfo.term: voting, counting or
 * result. The preload step fixes the event and the list of princes; onEnter fills the nodes under
 * a loading cover and sends the top request, and its reply either uncovers the page or leads to
 * the end animation. viewCardInfoList, princeList and currentIndex are shared by picture, voice,
 * touch and swipe and have to stay in step. Scene changes built here are parked by schedule and
 * run once the caption has finished leaving.
 */
#include "Classes/pelmora/Scene/event/AwardEventTopLayer.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/DefineFunc.h"
#include "Classes/pelmora/Config/PayingRequests.h"
#include "Classes/pelmora/Scene/event/AwardEventNominatedListLayer.h"
#include "Classes/pelmora/Scene/event/AwardEventRewardListLayer.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayerParameter.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MBannerDao.h"
#include "Classes/pelmora/data/event/MAwardEventStoryDao.h"
#include "Classes/pelmora/data/event/MNominatedCardDao.h"
#include "Classes/pelmora/data/event/TReadAwardStoryDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/logic/BannerAction.h"
#include "Classes/pelmora/logic/BannerLogic.h"
#include "Classes/pelmora/logic/CardVoiceLogic.h"
#include "Classes/pelmora/logic/FavoritePrinceLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/event/AwardEventVotePopups.h"
#include "Classes/pelmora/parts/information/InformationPopup.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/startup/ConfigAllFileData.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/ScrollingUtil.h"
#include "Classes/zelklib/widget/CharByCharLabel.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/events/Touch.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/ui/ControlButton.h"

namespace {

// Popups are added under these names and found again with getChildByName, so no member pointer can
// outlive a closed popup.
constexpr const char* kEndRewardPopup = "AwardEventEndRewardPopup";
constexpr const char* kInformationPopup = "InformationPopup";
// Used in the voting term only, when neither the votes nor the favourites give an entry.
constexpr std::int64_t kDefaultPrince = 46;

// Swiping needs two princes at least.
bool swipeable(const std::vector<AwardEventTopLayer::AwardTopViewCardInfo>& entries) {
    return entries.size() >= 2;
}

// The values of eventInfo.term. They also index the timeline names in startLayerAnimByTerm; a term
// of 0 makes onEnter leave for the top page.
constexpr int kTermVoting = 1;
constexpr int kTermCounting = 2;
constexpr int kTermResult = 3;
// The resting size, and the size a prince shrinks to when leaving and grows from when arriving.
// The small one is nine tenths of the other: 0.9375 * 0.9 = 0.84375.
constexpr float kPrinceScale = 0.9375f;
constexpr float kPrinceSmallScale = 0.84375f;
constexpr const char* kCoinParticle = "pelmora/images/effects/particles/particle_deleff_coin.plist";
constexpr const char* kHeartParticle = "pelmora/images/effects/particles/pd_heart.plist";

std::string text(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}

void se(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0);
}

// Limits from above only: 120000 with a cap of 99999 is formatted as 99999, while a smaller number
// goes through unchanged.
std::string capped(long long n, long long cap) {
    return PartsBaseObj::longToStringWithComma(std::min(n, cap), false);
}

} // namespace

// Static, so it holds for the whole run of the program: once the arrows have been shown, a later
// visit no longer shows them on this account.
bool AwardEventTopLayer::swipeHintFirstShow = true;

AwardEventTopLayer::AwardEventTopLayer() : swipeTracker(std::make_unique<ScrollingUtil>()) {
    swipeTracker->dragThreshold = 80;
    // Gives the x axis whatever the two points are, so the tracker works with a horizontal
    // direction for every drag.
    swipeTracker->tangentFunction = [](const engine::Vec2&, const engine::Vec2&) {
        return engine::Vec2(1, 0);
    };
}

AwardEventTopLayer::~AwardEventTopLayer() {
    // Others may still hold a reference to the request when the page goes. Its delegate is a plain
    // pointer to this layer, so it is cleared before a late reply could call a deleted object.
    if (configAwardTop) configAwardTop->setDelegate(nullptr);
    // Pairs with the retain in setupPrinceVoice; removal from the parent alone would not free the
    // label.
    if (voiceTextLabel) voiceTextLabel->release();
}

bool AwardEventTopLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    // A null name stops here; all others are left to the parts base, and the nodes are later
    // reached by these names.
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler AwardEventTopLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const char* name) {
    // The strings have to match the selector names in the layout exactly, since the lookup goes by
    // name. A new button needs its line here as well as its method.
    static constexpr handlertable::Button<AwardEventTopLayer> kButtons[] = {
        {"onClickedHistoryButton", &AwardEventTopLayer::onClickedHistoryButton},
        {"onClickedRuleButton", &AwardEventTopLayer::onClickedRuleButton},
        {"onClickedAboutButton", &AwardEventTopLayer::onClickedAboutButton},
        {"onClickedAboutResultButton", &AwardEventTopLayer::onClickedAboutResultButton},
        {"onClickedResultButton", &AwardEventTopLayer::onClickedResultButton},
        {"onClickedCategoryButton", &AwardEventTopLayer::onClickedCategoryButton},
        {"onClickedGrandprixButton", &AwardEventTopLayer::onClickedGrandprixButton},
        {"onClickedRewardListButton", &AwardEventTopLayer::onClickedRewardListButton},
        {"onClickedBestFiveButton", &AwardEventTopLayer::onClickedBestFiveButton},
    };
    // Selectors meant for another target are refused, so that a control of a nested part is not
    // bound to a method of this class.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void AwardEventTopLayer::buildViews() {
    // Fully opaque, so the page can be filled unseen. The cover goes when the reply has built the
    // page or when an error is shown.
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0, 0);
}

void AwardEventTopLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The base node stays hidden until a good reply. The change effect and the swipe arrows appear
    // only when a swipe or setupSwipeArrow calls for them.
    setNodeVisible("_baseNode", false);
    setNodeVisible("mypage_change_prince_effect", false);
    setNodeVisible("node_swipe", false);
    // Read once from a layout node and later compared with touch locations. The node's position is
    // taken as the lower left corner: at (40, 100) with a size of 240 by 300 it covers x 40 to 340
    // minus 60, that is 280, and y 100 to 400.
    if (engine::Node* area = getObject("_princeTouchArea"))
        princeTouchRect = engine::Rect(area->getPositionX(), area->getPositionY(),
                                       area->getContentSize().width, area->getContentSize().height);
}

// More than a download: it also fills eventInfo and viewCardInfoList, on which the rest of the
// page depends. The prepared flag keeps onEnter from calling it again, which would append the same
// princes a second time.
void AwardEventTopLayer::startPreloadResource() {
    prepared = true;
    eventInfo = AwardEventLogic::getCurrentEvent();
    // The counting term shows no prince, so there is nothing to list or download.
    if (eventInfo.term == kTermCounting) return;
    initViewTargetCardInfo();
    ResourcePreloader* preloader = getResourcePreloader();
    // The pictures belong to the displayed card, which can differ from the card voted for, so
    // dispCardId is registered and not cardId.
    for (const AwardTopViewCardInfo& info : viewCardInfoList)
        preloader->registerCard(info.dispCardId, ResourcePreloader::FLAG_ALL, false);
    preloader->download(nullptr, false, true);
}

bool AwardEventTopLayer::isFinishedPreloadResource() {
    return getResourcePreloader()->isFinished();
}

// Builds the list in order of claim: the player's most voted princes first, then, while voting is
// on, nominated favourites up to five entries. Three voted princes and four further nominated
// favourites give three voted and two favourites. The flag stored last in an entry tells the two
// kinds apart and later picks the voice.
void AwardEventTopLayer::initViewTargetCardInfo() {
    if (eventInfo.term == kTermCounting) return;
    const auto favourites = FavoritePrinceLogic::getMainCardIdAndDispCardIdList();
    for (std::int64_t id : AwardEventLogic::getTopFiveVotedPrinceIdList(eventInfo.awardEventId)) {
        std::int64_t shown = id;
        // A voted prince who is also a favourite appears with the card chosen for display. With
        // the favourite pair (12, 70), a vote for 12 gives cardId 12 and dispCardId 70; without
        // such a pair both are 12.
        for (const auto& [main, disp] : favourites)
            if (main == id) {
                shown = disp;
                break;
            }
        viewCardInfoList.push_back({id, shown, true});
    }
    // The result term skips this fill, so its list holds voted princes only and may stay empty.
    if (eventInfo.term == kTermVoting && viewCardInfoList.size() <= 4) {
        for (const auto& [main, disp] : favourites) {
            if (viewCardInfoList.size() >= 5) break;
            // A favourite who is not nominated for this event is passed over and does not use up
            // one of the five places.
            if (!MNominatedCardDao::isById(eventInfo.awardEventId, main)) continue;
            // Compared by main card, because the same prince may be listed with another display
            // card.
            const bool listed =
                std::any_of(viewCardInfoList.begin(), viewCardInfoList.end(),
                            [main = main](const AwardTopViewCardInfo& i) { return i.cardId == main; });
            if (!listed) viewCardInfoList.push_back({main, disp, false});
        }
    }
    // While voting is on, the page therefore has at least one entry to show. In the result term an
    // empty list is allowed, and setupPrince hides the node.
    if (eventInfo.term == kTermVoting && viewCardInfoList.empty())
        viewCardInfoList.push_back({kDefaultPrince, kDefaultPrince, false});
    isSwipeEnabled = swipeable(viewCardInfoList);
    // A random prince greets the player. The test keeps the modulo from dividing by zero on an
    // empty list.
    if (!viewCardInfoList.empty())
        currentIndex = engine::random::rand() % static_cast<int>(viewCardInfoList.size());
}

// The order matters: the event has to be known before the nodes are set up, and the request has to
// exist before readNewStory writes its list into it.
void AwardEventTopLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    setCaption(SCENE_AWARD_EVENT_TOP, true, this);
    hideCaptionTitle();
    // Kept out of sight while the page loads; setupCoreParts brings it back after a good reply,
    // eventConnectionError after a failed one.
    if (caption && caption->getBackButton()) caption->getBackButton()->setVisible(false);
    if (!prepared) startPreloadResource(); // see prepared
    // Without an event the page is left at once. The request is then never created, which is why
    // later methods test configAwardTop for null.
    if (eventInfo.term == 0) {
        schedule([] {
            ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_TOP_PAGE, nullptr));
        });
        return;
    }
    // The new object starts with one reference and the RefPtr adds its own. The release drops the
    // first, leaving the RefPtr as the holder; without it the request would never be freed.
    auto* request = new ConfigAwardTop();
    configAwardTop = engine::RefPtr<ConfigAwardTop>(request);
    request->release();
    configAwardTop->setDelegate(this);
    configAwardTop->awardEventId = eventInfo.awardEventId;
    startLayerAnimByTerm();
    setupBackGroundSprite();
    setupVotedCountNode();
    setupPrinceNode();
    setupMainNode();
    updateInformationId();
    // A story scene is already scheduled at this point, so nothing is sent and the cover stays up
    // until the change.
    if (readNewStory()) return;
    // Sent only after readNewStory, which puts the finished stories into this request.
    requestEventInfoApi();
    if (DefineFunc::getInstance()->isFullScreen()) {
        setNodeScale("_bgSprite", 1.2f, 1.2f);
        setNodePositionY("infomationNode", getNodePositionY("infomationNode") + 60);
    }
}

void AwardEventTopLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    // Starts a text that was created during the transition. One created later is started by
    // setupPrinceVoice itself.
    if (voiceTextLabel) voiceTextLabel->start();
}

void AwardEventTopLayer::onExitTransitionDidStart() {
    PelmoraCoreLayer::onExitTransitionDidStart();
}

void AwardEventTopLayer::startLayerAnimByTerm() {
    // Indexed by the term, with a placeholder for 0. The range check that follows has to stay
    // ahead of the lookup.
    const char* names[] = {nullptr, "voting", "counting", "result"};
    if (eventInfo.term < kTermVoting || eventInfo.term > kTermResult) return;
    // The layout's animation manager is expected as the layer's user object; if there is none, the
    // nodes stay as loaded.
    if (auto* timelines = dynamic_cast<engine::LayoutAnimationManager*>(getUserObject()))
        timelines->runAnimationsForSequenceNamedTweenDuration(names[eventInfo.term], 0);
}

void AwardEventTopLayer::setupBackGroundSprite() {
    setImg("_bgSprite", AwardEventLogic::getBackgroundPathAndName(eventInfo));
}

void AwardEventTopLayer::setupVotedCountNode() {
    setVotedCountByVotingType(VotingType::Main, "_voteCountGrandprixLabel");
    setVotedItemNameByVotingType(VotingType::Main, "_voteCountNameGrandprixLabel");
    setVotedCountByVotingType(VotingType::Category, "_voteCountCategoryLabel");
    setVotedItemNameByVotingType(VotingType::Category, "_voteCountNameCategoryLabel");
}

void AwardEventTopLayer::setVotedCountByVotingType(VotingType type, const char* labelName) {
    // Totals above 99999 are shown as 99999; the stored count is not touched.
    setText(labelName, capped(AwardEventLogic::getTotalVoteCountByVoteType(eventInfo, type), 99999));
}

void AwardEventTopLayer::setVotedItemNameByVotingType(VotingType type, const char* labelName) {
    setText(labelName, AwardEventLogic::getSendItemText(type));
}

void AwardEventTopLayer::setupMainNode() {
    // Switches a group of nodes together, so that each term below can state in two lines what is
    // on and what is off.
    const auto show = [this](std::initializer_list<const char*> names, bool on) {
        for (const char* name : names)
            setNodeVisible(name, on);
    };
    switch (eventInfo.term) {
    case kTermVoting:
        show({"_votingCountButtonNode", "_reawrdListNode"}, true);
        show({"_countingNode", "_resultButtonNode"}, false);
        // Held items matter only while votes can be cast, so their counts are filled in for this
        // term alone.
        setHasVotingItemCount();
        break;
    case kTermCounting:
        show({"_votingCountButtonNode", "_reawrdListNode", "_resultButtonNode"}, false);
        show({"_countingNode"}, true);
        break;
    case kTermResult:
        show({"_votingCountButtonNode", "_reawrdListNode", "_countingNode"}, false);
        show({"_resultButtonNode", "_bestFiveButtonNode"}, true);
        break;
    // With an unknown term none of these groups is offered.
    default:
        show({"_votingCountButtonNode", "_reawrdListNode", "_countingNode", "_resultButtonNode"}, false);
        break;
    }
}

void AwardEventTopLayer::setHasVotingItemCount() {
    setHasVotingItemCountLabel(VotingType::Main, "_grandprixVoteItemCountLabel",
                               "_grandprixVoteItemCountUnitLabel");
    setHasVotingItemCountLabel(VotingType::Category, "_categoryVoteItemCountLabel",
                               "_categoryVoteItemCountUnitLabel");
}

void AwardEventTopLayer::setHasVotingItemCountLabel(VotingType type, const char* countLabelName,
                                                    const char* unitLabelName) {
    const VotingItemInfo info = AwardEventLogic::getVotingItemInfoByVotingType(eventInfo, type);
    // Without a valid voting item the labels keep what the layout gave them, instead of a count
    // that means nothing.
    if (!info.isValid) return;
    setNodeVisible("targetCountLabel", true);
    setText(countLabelName, capped(info.possessionCount, 9999));
    setText(unitLabelName, info.unitName);
}

// The button handlers read these copies, so this has to run before the page can be touched.
void AwardEventTopLayer::updateInformationId() {
    ruleInformationId = eventInfo.ruleInformationId;
    aboutInformationId = eventInfo.aboutInformationId;
    resultBannerId = eventInfo.resultBannerId;
}

// Looks for unread stories of this event that are open now. It returns true when one of them has
// to be played, and the caller must then stop, as a scene change is waiting. Otherwise it may open
// one information page, leaves the story ids in the request and returns false.
bool AwardEventTopLayer::readNewStory() {
    const long long account = PlatformUtils::getAccountId<long long>();
    // Taken once, so that all stories are judged against the same moment.
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    std::vector<MAwardEventStory> open;
    auto [row, end] = MAwardEventStoryDao::selectAll();
    for (; row != end; ++row) {
        const MAwardEventStory& story = row->second;
        if (story.awardEventId != eventInfo.awardEventId) continue;
        // Both ends count: a story is open at exactly its start time and still open at exactly its
        // end time.
        if (DateUtil::timeValueOf(story.startDate) <= now && now <= DateUtil::timeValueOf(story.endDate))
            open.push_back(story);
    }
    // Highest priority first. The stable sort keeps the table's order among equals, so the entry
    // taken by front() below does not vary.
    std::stable_sort(open.begin(), open.end(), [](const MAwardEventStory& a, const MAwardEventStory& b) {
        return a.priority > b.priority;
    });
    std::vector<std::int64_t> complete;
    std::vector<MAwardEventStory> play;
    std::vector<MAwardEventStory> information;
    for (const MAwardEventStory& story : open) {
        // Stories recorded as read drop out of all three lists.
        if (TReadAwardStoryDao::isById(account, story.awardEventId, story.seqNo)) continue;
        // Collects every open unread story, including one already played or one that carries
        // information only, so the request can name them all.
        complete.push_back(story.storyId);
        // Play status 2 counts as played. With two unplayed stories of priority 5 and 3, the first
        // visit plays the 5; if that has status 2 on return, the next visit plays the 3, and the
        // visit after that has nothing left to play and sends both ids.
        if (story.storyId > 0 && TStoryStatusDao::selectById(account, story.storyId).playStatus != 2)
            play.push_back(story);
        if (story.informationId > 0) information.push_back(story);
    }
    if (!play.empty()) {
        ScenarioSecondLayerParameter parameter;
        parameter.storyId = play.front().storyId;
        // Leads the player back to this page after the story, where the search runs afresh.
        parameter.nextSceneType = SCENE_AWARD_EVENT_TOP;
        schedule([parameter] {
            ApplicationManager::getInstance()->changeScene(SCENE_SCENARIO_SECOND_TOP, parameter);
        });
        return true;
    }
    // Only the entry with the highest priority is opened, even when several have information.
    if (!information.empty()) openInformationPopup(information.front().informationId);
    // Reached only when no story is to be played, so an unplayed one is not passed on as complete.
    configAwardTop->completeAwardStoryIdList = complete;
    return false;
}

void AwardEventTopLayer::requestEventInfoApi() {
    configAwardTop->sendTo(reqpath::ConfigAwardTop::top, false, false);
}

void AwardEventTopLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    // Replies to other requests are ignored here, and so is any reply while no request object
    // exists.
    if (apiPath != reqpath::ConfigAwardTop::top || !configAwardTop) return;
    // A refusal comes with its reply unread: no page is built from nothing; the error says why,
    // on the same road as a lost reply.
    if (configAwardTop->getResultCode() != 0) {
        eventConnectionError(apiPath, request);
        return;
    }
    // An empty list means that no end animation is due, and the page can be built.
    if (configAwardTop->specialEffectList.empty()) {
        // Everything is set up while the cover still hides it; the base node becomes visible only
        // afterwards.
        setupTermNode();
        setupCoreParts();
        hideLoadingLayer(0.2f, 0.2f);
        setNodeVisible("_baseNode", true);
        // Comes last because it also decides when the swipe arrows appear: now, or after a popup
        // has been closed.
        showAwardEventEndRewardPopup();
        return;
    }
    // A change already on its way wins; the screen stays covered until it runs.
    if (!pendingSceneChange) changeSceneEndAnim();
}

void AwardEventTopLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    // Compared by pointer as well as by path, so an error of some other request is left to the
    // base class alone.
    const bool top =
        apiPath == reqpath::ConfigAwardTop::top && configAwardTop && request == configAwardTop.get();
    // Read before the base handles it, which counts the re-send: with no usable reply a request
    // that may be re-sent by itself goes again while lines remain, and stays under the cover.
    const bool sentAgainBySelf = top && configAwardTop->getResultCode() == 4 &&
                                 !PayingRequests::isPaying(apiPath, request) && isRequestRetriable(apiPath) &&
                                 ConfigAllFileData::getInstance()->canChangeLine();
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
    if (!top || sentAgainBySelf) return;
    // The page is built only from a reply. On every other error (its popup shown or not) the
    // screen is uncovered while the error shows, so that once it is closed the caption's back
    // leads home; a retry covers it again.
    hideLoadingLayer(0.2f, 0.2f);
    showCaption();
    if (caption && caption->getBackButton()) caption->getBackButton()->setVisible(true);
}

void AwardEventTopLayer::requestSentAgain(engine::Ref* request) {
    // As the first sending: covered until the reply builds the page. Only once it has gone out,
    // or a re-send that never left would keep the cover over a screen waiting for nothing.
    if (configAwardTop && request == configAwardTop.get())
        showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0, 0);
}

// Puts popups and arrows in sequence. An open information page goes first, the end rewards follow
// when it closes, and the swipe arrows come after whatever was shown; with neither of them the
// arrows start at once.
void AwardEventTopLayer::showAwardEventEndRewardPopup() {
    const bool rewards = sceneParameter && !sceneParameter->endRewardList.empty();
    auto* information = dynamic_cast<InformationPopup*>(getChildByName(kInformationPopup));
    if (information && information->isOpen()) {
        // The replaced callback was the page's own removal: each replacement removes it too, or
        // the closed page would be reused by the next rule page and run this callback again (an
        // end-reward popup of an emptied list, the arrows set up twice).
        if (rewards) {
            // createAwardEventEndRewardPopup reads the rewards from the request, so they are
            // copied there. The list is empty when the page is built, so nothing is overwritten.
            configAwardTop->specialEffectList = sceneParameter->endRewardList;
            information->setCallbackOnClosed([this, information] {
                createAwardEventEndRewardPopup();
                setupSwipeArrow();
                information->removeFromParent();
            });
        } else {
            information->setCallbackOnClosed([this, information] {
                setupSwipeArrow();
                information->removeFromParent();
            });
        }
        return;
    }
    if (!rewards) {
        setupSwipeArrow();
        return;
    }
    configAwardTop->specialEffectList = sceneParameter->endRewardList;
    createAwardEventEndRewardPopup();
}

void AwardEventTopLayer::createAwardEventEndRewardPopup() {
    // The popup is a named child until its closing callback removes it, so a second call while it
    // is there does nothing.
    if (getChildByName(kEndRewardPopup)) return;
    auto* popup = AwardEventEndRewardPopup::createPopup();
    if (!popup) return;
    popup->setName(kEndRewardPopup);
    popup->setDispData(configAwardTop->specialEffectList);
    // The button only closes the popup; removal and arrows are left to the closing callback, which
    // also serves the back key.
    popup->setClickedOkButton([popup] {
        se("11001");
        popup->close();
    });
    popup->setCallback(engine::CallFunc::create([] {}), engine::CallFunc::create([this, popup] {
                           setupSwipeArrow();
                           // Done last, since removal can free the popup whose callback is
                           // running.
                           popup->removeFromParent();
                       }));
    se("13013");
    popup->open();
    addChild(popup, kPopupZOrder);
    // Shown once: a later entry finds both lists empty.
    configAwardTop->specialEffectList.clear();
    if (sceneParameter) sceneParameter->endRewardList.clear();
}

void AwardEventTopLayer::setupTermNode() {
    switch (eventInfo.term) {
    case kTermVoting:
        setupTermNodeByVoting();
        break;
    case kTermCounting:
        setupTermNodeByCounting();
        break;
    case kTermResult:
        setupTermNodeByResult();
        break;
    default:
        break;
    }
}

void AwardEventTopLayer::setupTermNodeByVoting() {
    setTermLabel();
    setTermPartsVisible(true);
    startLogoAnimation();
}

void AwardEventTopLayer::setupTermNodeByCounting() {
    setTermLabel();
    setTermPartsVisible(true);
}

void AwardEventTopLayer::setupTermNodeByResult() {
    setTermPartsVisible(false);
}

void AwardEventTopLayer::setTermLabel() {
    // An empty period from the server leaves the label's present text in place.
    if (configAwardTop && !configAwardTop->eventPeriod.empty())
        setText("_eventTermLabel", configAwardTop->eventPeriod);
}

void AwardEventTopLayer::setTermPartsVisible(bool visible) {
    setNodeVisible("_eventTermLabel", visible);
    setNodeVisible("_termBandSprite", visible);
}

void AwardEventTopLayer::startLogoAnimation() {
    engine::Node* logo = getObject("_eventLogoSprite");
    if (!logo) return;
    logo->setVisible(true);
    // An earlier run is stopped and its opacity undone first, or two sequences would fade the same
    // logo and a finished one would leave it transparent.
    logo->stopAllActions();
    logo->setOpacity(255);
    // Full for three seconds, fading for one, then hidden, so the logo is gone after four seconds.
    logo->runAction(engine::Sequence::create(engine::DelayTime::create(3), engine::FadeOut::create(1),
                                             engine::Hide::create(), nullptr));
}

void AwardEventTopLayer::setupCoreParts() {
    // Given to both the main menu and the status bar, so that a scene chosen there also waits for
    // the caption to leave.
    const SceneCallback menu = [this](PelmoraSceneType type) {
        schedule(
            [type] { ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(type, nullptr)); });
        return true;
    };
    showGlobalMainMenu(true, 0.4f, 0.2f, menu);
    showStatusBar(true, 0.5f, 0.2f, menu, true);
    PelmoraSoundManager::getInstance()->playBGM("00022", true);
    // Shown already by an error before a retry: its start would replay.
    if (!caption || !caption->isVisible() || caption->isHidden()) showCaption();
    if (caption && caption->getBackButton()) caption->getBackButton()->setVisible(true);
}

// The message box starts hidden in every term; in the voting term a touch or a finished swipe
// opens it.
void AwardEventTopLayer::setupPrinceNode() {
    setNodeVisible("_princeMesseageNode", false);
    switch (eventInfo.term) {
    case kTermVoting:
        // Has to run before the voice: it may drop entries and move currentIndex, and the voice is
        // chosen by that index.
        setupPrince();
        setupPrinceVoice();
        break;
    case kTermCounting:
        setNodeVisible("_princeNode", false);
        break;
    case kTermResult:
        setupPrince();
        break;
    default:
        setNodeVisible("_princeNode", false);
        setNodeVisible("_princeMesseageNode", false);
        break;
    }
}

// Creates one hidden picture per entry and shows the current one. Afterwards princeList[i] belongs
// to viewCardInfoList[i], and touch, voice and swipe all rely on that pairing.
void AwardEventTopLayer::setupPrince() {
    engine::Node* node = getObject("_princeNode");
    if (!node) return;
    if (viewCardInfoList.empty()) {
        node->setVisible(false);
        return;
    }
    node->removeAllChildren();
    // The list holds plain pointers to the children just removed, so it has to be emptied together
    // with them.
    princeList.clear();
    // The index moves on only after a prince was added. After an erase the next entry has slid
    // into the same place and must be tried there.
    for (std::size_t i = 0; i < viewCardInfoList.size();) {
        const AwardTopViewCardInfo& info = viewCardInfoList[i];
        EmotionalPrince* prince = EmotionalPrince::create(CardViewSituationType(2600));
        if (!prince) {
            // Skipped alone, the prince would leave the two lists out of step: one prince's
            // picture with another's voice and words, the last entry never reached. His entry
            // goes with him.
            engine::log(engine::LogLevel::Error, "AwardEventTopLayer: no prince for card %lld",
                        static_cast<long long>(info.dispCardId));
            viewCardInfoList.erase(viewCardInfoList.begin() + static_cast<std::ptrdiff_t>(i));
            // Keeps the same prince current when an earlier entry goes: with index 2 of three
            // entries, erasing the first makes it 1. If the current entry itself goes, the index
            // stays and means the one that followed.
            if (static_cast<std::size_t>(currentIndex) > i) --currentIndex;
            continue;
        }
        prince->setCardId(static_cast<long>(info.dispCardId));
        prince->reload();
        prince->startBlinking();
        prince->setAnchorPointToFaceCenter();
        prince->setScale(kPrinceScale);
        prince->setVisible(false);
        node->addChild(prince);
        princeList.push_back(prince);
        ++i;
    }
    // Entries may have been dropped above, and a single one that is left cannot be swiped.
    isSwipeEnabled = swipeable(viewCardInfoList);
    // Needed when the last entry was current and has been dropped; an emptied list also ends at 0.
    if (static_cast<std::size_t>(currentIndex) >= viewCardInfoList.size()) currentIndex = 0;
    node->setVisible(!princeList.empty());
    // The check also covers an empty list, for which index 0 is already too large.
    if (static_cast<std::size_t>(currentIndex) < princeList.size())
        princeList[currentIndex]->setVisible(true);
}

// Type 30 goes to entries from the player's own votes while voting is on, type 29 to all others,
// such as favourites that filled up the list.
CardVoiceType AwardEventTopLayer::getTergetVoiceType(bool isTopFiveVoted) const {
    if (eventInfo.term == kTermVoting && isTopFiveVoted) return CardVoiceType(30);
    return CardVoiceType(29);
}

// Replaces the text in the message box with the words of the current prince. It does not open the
// box; the callers do that.
void AwardEventTopLayer::setupPrinceVoice() {
    engine::Node* area = getObject("_princeVoiceNode");
    if (viewCardInfoList.empty() || !area ||
        static_cast<std::size_t>(currentIndex) >= viewCardInfoList.size())
        return;
    const AwardTopViewCardInfo& info = viewCardInfoList[static_cast<std::size_t>(currentIndex)];
    // Looked up by the main card, not by the displayed one, unlike the spoken voice in
    // playVoiceByCardDetail.
    const MVoice& voice = CardVoiceLogic::findVoice(info.cardId, getTergetVoiceType(info.isTopFiveVoted), 1);
    // An id of 0 is taken as no voice found, and no new text is made.
    if (voice.voiceId == 0) return;
    // The old label has two holders, its parent and this layer. Both let go before the pointer is
    // replaced, or the label would leak.
    if (voiceTextLabel) {
        voiceTextLabel->removeAllChildren();
        voiceTextLabel->removeFromParent();
        voiceTextLabel->release();
        voiceTextLabel = nullptr;
    }
    voiceTextLabel = CharByCharLabel::createWithSysData(
        voice.voiceText, "fonts/ModeMinAStd-B.ttf", 10, engine::Color4B(0, 0, 0, 255), engine::Size(), 0.2f,
        engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
    if (!voiceTextLabel) return;
    // Keeps the pointer valid independently of the parent node until it is replaced here or the
    // layer is destroyed.
    voiceTextLabel->retain();
    voiceTextLabel->setDimensions(area->getContentSize().width, area->getContentSize().height);
    // The speed of the text follows the player's own setting.
    voiceTextLabel->setIntervalTime(PelmoraOptionManager::getInstance()->getDrawTextIntervalTime());
    voiceTextLabel->setTextColor(engine::Color4B(64, 38, 0, 255));
    voiceTextLabel->setAlignment(engine::TextHAlignment::LEFT, engine::TextVAlignment::CENTER);
    voiceTextLabel->setAnchorPoint(engine::Vec2::ZERO);
    voiceTextLabel->setPosition(engine::Vec2::ZERO);
    area->addChild(voiceTextLabel);
    // During the transition the start is left to onEnterTransitionDidFinish, so that the text does
    // not run before the page is fully there.
    if (isEnterTransitionFinished()) voiceTextLabel->start();
}

// A tap acts at once, when the finger goes down, so a swipe that begins on the prince triggers the
// tap's action too. The return value only says whether the touch is followed further, which is
// needed for swiping alone.
bool AwardEventTopLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (eventInfo.term == kTermCounting || !touch) return false;
    const engine::Vec2 p = touch->getLocation();
    // With no prince on show a touch gives sound and sparkle only, and is not followed.
    if (princeList.empty()) {
        se("11001");
        showParticle(kCoinParticle, p, this);
        return false;
    }
    // This area limits the tap and not the swipe, which may begin anywhere on the page.
    if (princeTouchRect.containsPoint(p)) {
        if (eventInfo.term == kTermVoting) {
            touchActionByVoting(p);
        } else if (eventInfo.term == kTermResult) {
            touchActionByResult(p);
        } else {
            se("11001");
            showParticle(kCoinParticle, p, this);
        }
    }
    touchStartLocation = touch->getLocation();
    // Also false while one prince is being exchanged for another, so no second swipe can begin
    // during the change.
    if (!isSwipeEnabled) return false;
    swipeTracker->handleTouchBegan(touchStartLocation, 0);
    return true;
}

void AwardEventTopLayer::touchActionByVoting(const engine::Vec2& point) {
    se("11005");
    showParticle(kHeartParticle, point, this);
    // Tested before the switch below: if the box is still closed it is about to open, and its
    // words have to fit the prince shown now.
    if (!getNodeVisible("_princeMesseageNode")) setupPrinceVoice();
    setVisibleByTouch();
}

// Each call turns the box on or off. The logo is hidden at the same time, even if its fade has not
// finished.
void AwardEventTopLayer::setVisibleByTouch() {
    setNodeVisible("_princeMesseageNode", !getNodeVisible("_princeMesseageNode"));
    setNodeVisible("_eventLogoSprite", false);
}

void AwardEventTopLayer::touchActionByResult(const engine::Vec2& point) {
    se("11005");
    showParticle(kHeartParticle, point, this);
    playVoiceByCardDetail();
}

void AwardEventTopLayer::playVoiceByCardDetail() {
    if (static_cast<std::size_t>(currentIndex) >= viewCardInfoList.size()) return;
    // Quick taps would otherwise let two voices speak over each other.
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
    // The voice goes with the card on display; an empty file id below means there is nothing to
    // play.
    const MVoice& voice = CardVoiceLogic::findVoiceAtRandom(
        viewCardInfoList[static_cast<std::size_t>(currentIndex)].dispCardId, CardVoiceType(5));
    if (!voice.voiceFileId.empty()) PelmoraSoundManager::getInstance()->playVOICE(voice.voiceFileId.c_str());
}

void AwardEventTopLayer::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (isSwipeEnabled && touch) swipeTracker->handleTouchMoved(touch->getLocation());
}

void AwardEventTopLayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
    // A touch that never became a drag was a plain tap, already dealt with in onTouchBegan.
    if (!isSwipeEnabled || !touch || !swipeTracker->isDragging) return;
    // Read while the drag is still on, before the tracker is told that it has ended.
    const int direction = swipeTracker->getLastDirection();
    swipeTracker->handleTouchEnded(touch->getLocation());
    // Turned on again when the change effect ends; until then a further swipe would start on top
    // of the running exchange.
    isSwipeEnabled = false;
    const int old = currentIndex;
    // Direction 1 means the next prince, any other value the previous one. The old index is kept,
    // since the exchange needs both pictures.
    currentIndex = direction == 1 ? selectNextIndex() : selectPrevIndex();
    setNodeVisible("_princeMesseageNode", false);
    PelmoraSoundManager::getInstance()->stopVOICENoWait(false);
    changeEmotionalPrinceEffect();
    changeEmotionalPrince(old);
}

int AwardEventTopLayer::selectNextIndex() const {
    const int n = static_cast<int>(viewCardInfoList.size());
    // Wraps at the end: with five entries, 4 is followed by 0. The test for 0 avoids a modulo by
    // zero.
    return n == 0 ? 0 : (currentIndex + 1) % n;
}

int AwardEventTopLayer::selectPrevIndex() const {
    const int n = static_cast<int>(viewCardInfoList.size());
    // The count is added before subtracting so that the result never turns negative: with five
    // entries, 0 gives (0 + 5 - 1) % 5 = 4.
    return n == 0 ? 0 : (currentIndex + n - 1) % n;
}

void AwardEventTopLayer::changeEmotionalPrinceEffect() {
    auto* effect = dynamic_cast<PartsBase*>(getObject("mypage_change_prince_effect"));
    // Closes the change: it hides the effect, allows swiping again and, while voting is on, opens
    // the box with the new prince's words. If the player has already opened the box by a tap
    // during the change, it is left alone, since that tap loaded the words for the new index.
    const auto finished = [this] {
        setNodeVisible("mypage_change_prince_effect", false);
        isSwipeEnabled = true;
        if (eventInfo.term == kTermVoting && !getNodeVisible("_princeMesseageNode")) {
            setupPrinceVoice();
            setNodeVisible("_princeMesseageNode", true);
        }
    };
    // Without the effect's part or its "start" timeline the change ends at once: skipped, the end
    // would never come, swiping would stay off and the player could never change the prince again.
    if (!effect) {
        finished();
        return;
    }
    effect->setVisible(true);
    effect->setAnimCallback([finished](const char* name) {
        // Other timelines of the same part may end too; only the one started here closes the
        // change.
        if (name && std::string(name) == "start") finished();
    });
    if (!DispUtils::PartsRunSequenceNamed(effect, "start")) finished();
}

void AwardEventTopLayer::changeEmotionalPrince(int oldIndex) {
    // The cast turns a negative index into a very large number, so one comparison covers both
    // ends.
    if (static_cast<std::size_t>(oldIndex) >= princeList.size() ||
        static_cast<std::size_t>(currentIndex) >= princeList.size())
        return;
    EmotionalPrince* before = princeList[static_cast<std::size_t>(oldIndex)];
    EmotionalPrince* after = princeList[static_cast<std::size_t>(currentIndex)];
    // Runs between the two halves of the exchange. The prince who left gets back his size, opacity
    // and colour while hidden, so he looks right the next time he is shown; the new one starts
    // small, black and transparent.
    auto* swap = engine::CallFunc::create([before, after] {
        before->setVisible(false);
        before->setScale(kPrinceScale);
        before->setOpacity(255);
        before->setColor(engine::Color3B::WHITE);
        after->setVisible(true);
        after->setScale(kPrinceSmallScale);
        after->setOpacity(0);
        after->setColor(engine::Color3B::BLACK);
        after->runAction(engine::Sequence::create(
            engine::DelayTime::create(0.2f),
            engine::Spawn::create(engine::ScaleTo::create(0.2f, kPrinceScale), engine::FadeIn::create(0.2f),
                                  engine::TintTo::create(0.2f, 255, 255, 255), nullptr),
            nullptr));
    });
    // Timed in a row: the old prince waits 0.3 seconds and fades for 0.2, the exchange follows at
    // 0.5, and the new one waits 0.2 and appears over another 0.2, which makes about 0.9 seconds
    // in all.
    before->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.3f),
        engine::Spawn::create(engine::ScaleTo::create(0.2f, kPrinceSmallScale), engine::FadeOut::create(0.2f),
                              engine::TintTo::create(0.2f, 0, 0, 0), nullptr),
        swap, nullptr));
    // The player has now swiped once, so the option no longer asks for the arrows;
    // swipeHintFirstShow can still bring them up once per run of the program.
    PelmoraOptionManager::getInstance()->setAwardShowPrinceSwipeEnable(false, true);
}

void AwardEventTopLayer::setupSwipeArrow() {
    // Three things have to hold: a term with princes, at least two of them with no change running,
    // and a reason for the hint, either the option or the first showing in this run.
    const bool show =
        eventInfo.term != kTermCounting && isSwipeEnabled &&
        (PelmoraOptionManager::getInstance()->getAwardShowPrinceSwipeEnable() || swipeHintFirstShow);
    if (!show) {
        setNodeVisible("node_swipe", false);
        return;
    }
    setNodeVisible("node_swipe", true);
    for (const char* name : {"node_swipe_right", "node_swipe_left"}) {
        auto* arrow = dynamic_cast<PartsBase*>(getObject(name));
        if (!arrow) return;
        // Each arrow hides itself when its animation reports back, so nothing else has to take it
        // away.
        arrow->setAnimCallback([arrow](const char*) { arrow->setVisible(false); });
        DispUtils::PartsRunSequenceNamed(arrow, "");
    }
    // Set only after both arrows were found and started.
    swipeHintFirstShow = false;
}

// Holds the change and sends the caption away; notifyCaptionEndComplete then runs it. There is a
// single slot, so a second call replaces the first, which is why several button handlers look at
// pendingSceneChange before they act.
void AwardEventTopLayer::schedule(std::function<void()> change) {
    pendingSceneChange = std::move(change);
    hideCaption();
}

void AwardEventTopLayer::scheduleNominatedList(VotingType type, VotingSubType subType) {
    AwardEventNominatedListLayerParameter parameter = AwardEventNominatedListLayer::createDefaultSceneParam();
    parameter.votingType = type;
    parameter.votingSubType = subType;
    // Captured by value, because the local parameter is gone by the time the caption has left and
    // the change runs.
    schedule([parameter] {
        ApplicationManager::getInstance()->changeScene(SCENE_AWARD_EVENT_NOMINATED_LIST, parameter);
    });
}

void AwardEventTopLayer::showNoItemPopup(VotingType type) {
    const auto [title, message] = AwardEventLogic::getNotHasVoteItemPopupTexts(type);
    viewSingleButtonPopupNegative(title, message, text("00376"), engine::CallFunc::create([this] {
                                      se("11002");
                                      hidePopup(false);
                                  }),
                                  engine::Color3B(180, 129, 66), kNoItemPopup);
}

void AwardEventTopLayer::onClickedHistoryButton(engine::Ref*, unsigned int) {
    if (pendingSceneChange) return;
    se("11001");
    schedule([] {
        ApplicationManager::getInstance()->changeSceneExec(
            SceneBuildInfo(SCENE_AWARD_EVENT_FAVORITES_LIST, nullptr));
    });
}

void AwardEventTopLayer::onClickedRuleButton(engine::Ref*, unsigned int) {
    se("11001");
    openInformationPopup(ruleInformationId);
}

void AwardEventTopLayer::onClickedAboutButton(engine::Ref*, unsigned int) {
    se("11001");
    openInformationPopup(aboutInformationId);
}

void AwardEventTopLayer::onClickedAboutResultButton(engine::Ref*, unsigned int) {
    se("11001");
    openInformationPopup(ruleInformationId);
}

void AwardEventTopLayer::onClickedResultButton(engine::Ref*, unsigned int) {
    // An id that the banner table does not know makes the button do nothing, without even a sound.
    if (!MBannerDao::isById(resultBannerId)) return;
    se("11001");
    sendRegisterActionHistory(text("00377"), text("00378"));
    // The banner's own action decides what happens next, so this handler schedules nothing itself.
    BannerLogic::getBannerAction(MBannerDao::selectById(resultBannerId), 0).execute(this);
}

void AwardEventTopLayer::onClickedCategoryButton(engine::Ref*, unsigned int) {
    if (pendingSceneChange) return;
    se("11001");
    auto* popup = AwardEventCategorySelectPopup::createPopup();
    if (!popup) return;
    popup->setName(kCategoryPopup);
    // The item count is checked when a category is chosen and not when the popup opens, so the
    // categories can be viewed without any item. With none in hand the popup closes and the notice
    // takes its place.
    popup->setCallbackOnCategoryButton([this](VotingSubType category, AwardEventCategorySelectPopup* p) {
        if (AwardEventLogic::getVotingItemInfoByVotingType(eventInfo, VotingType::Category).possessionCount >
            0) {
            scheduleNominatedList(VotingType::Category, category);
            return;
        }
        p->close();
        showNoItemPopup(VotingType::Category);
    });
    popup->open();
    addChild(popup, kPopupZOrder);
}

void AwardEventTopLayer::onClickedGrandprixButton(engine::Ref*, unsigned int) {
    if (pendingSceneChange) return;
    se("11001");
    // Checked at once, as the grand prix has no category popup in between.
    if (AwardEventLogic::getVotingItemInfoByVotingType(eventInfo, VotingType::Main).possessionCount < 1) {
        showNoItemPopup(VotingType::Main);
        return;
    }
    // The main vote is not divided further, so the sub type is passed value-initialised.
    scheduleNominatedList(VotingType::Main, VotingSubType{});
}

void AwardEventTopLayer::onClickedRewardListButton(engine::Ref*, unsigned int) {
    if (pendingSceneChange) return;
    se("11001");
    AwardEventRewardListLayerParameter parameter = AwardEventRewardListLayer::createDefaultSceneParam();
    parameter.returnSceneType = SCENE_AWARD_EVENT_TOP;
    parameter.requestedTab = 1;
    // The list screen receives a copy of this page's event data, captured again by value for the
    // delayed change.
    parameter.eventInfo = eventInfo;
    schedule([parameter] {
        ApplicationManager::getInstance()->changeScene(SCENE_AWARD_EVENT_REWARD_LIST, parameter);
    });
}

void AwardEventTopLayer::onClickedBestFiveButton(engine::Ref*, unsigned int) {
    if (pendingSceneChange) return;
    se("11001");
    createConfirmPlayPopup();
}

void AwardEventTopLayer::createConfirmPlayPopup() {
    // Makes a new action on every call, so each popup gets one of its own.
    const auto close = [this] {
        return engine::CallFunc::create([this] {
            se("11002");
            hidePopup(false);
        });
    };
    // Without votes of the player there are no five princes to show, so the popup offers only the
    // button that closes it.
    if (AwardEventLogic::getTopFiveVotedPrinceIdList(eventInfo.awardEventId).empty()) {
        viewSingleButtonPopupAddAttention(text("00372"), text("00373"), text("00376"), close(), "",
                                          PartsBaseObj::_color3BPopupBeige, text("00374"),
                                          "images/ui/btn_00007.png");
        return;
    }
    viewDoubleButtonPopupAddAttention(text("00372"), text("00373"), text("00375"), text("00376"), close(),
                                      text("00383"), engine::CallFunc::create([this] {
                                          // The button may be pressed again while the caption is
                                          // leaving; the second press must not schedule the change
                                          // anew.
                                          if (pendingSceneChange) return;
                                          se("11001");
                                          hidePopup(false);
                                          changeSceneEndAnim();
                                          sendRegisterActionHistory(text("02709"), text("00382"));
                                      }),
                                      "", PartsBaseObj::_color3BMain, PartsBaseObj::_color3BPopupBeige);
}

// Serves both the server's reply and the replay button. The reward list is read when the change
// runs: after a reply it holds the effects just received, while for a replay it is normally empty,
// since the page is built only with an empty list and the reward popup clears it again.
void AwardEventTopLayer::changeSceneEndAnim() {
    schedule([this] {
        AwardEventEndAnimLayerParameter parameter;
        if (configAwardTop) parameter.endRewardList = configAwardTop->specialEffectList;
        ApplicationManager::getInstance()->changeScene(SCENE_AWARD_EVENT_END_ANIM, parameter);
    });
}

// There is at most one information popup, found by its name. If it is already there only its
// content changes, and it is opened only if it is closed, so a second button press does not stack
// pages.
void AwardEventTopLayer::openInformationPopup(int informationId) {
    auto* popup = dynamic_cast<InformationPopup*>(getChildByName(kInformationPopup));
    if (!popup) {
        popup = InformationPopup::createFromFile();
        if (!popup) return;
        popup->setDelegate(this);
        popup->setName(kInformationPopup);
        // The default for a page opened by a button; showAwardEventEndRewardPopup replaces it when
        // rewards or arrows have to follow, and must then do the removal itself.
        popup->setCallbackOnClosed([popup] { popup->removeFromParent(); });
        addChild(popup, InformationPopup::getDefaultZOrder());
    }
    popup->showInformationDetail(informationId, false, false, false);
    if (popup->getPopupStatus() == InformationPopup::CLOSED) popup->openPopup();
}

// One press closes one thing: the common popup first, then the end rewards, the information page
// and the category choice. Only with none of them there does the key leave the page, so the
// returns in between are essential.
void AwardEventTopLayer::keyBackClicked(engine::Event*) {
    if (PelmoraPopupBase* popup = getCurrentPopup(); popup && popup->isOpen()) {
        se("11002");
        hidePopup(true);
        return;
    }
    if (auto* popup = dynamic_cast<AwardEventEndRewardPopup*>(getChildByName(kEndRewardPopup));
        popup && popup->isOpen()) {
        se("11001");
        popup->close();
        return;
    }
    if (auto* popup = dynamic_cast<InformationPopup*>(getChildByName(kInformationPopup));
        popup && popup->isOpen()) {
        popup->closePopup();
        return;
    }
    if (auto* popup = dynamic_cast<AwardEventCategorySelectPopup*>(getChildByName(kCategoryPopup))) {
        // Handed on, so that this popup decides for itself how to react to the key.
        popup->keyBackClicked();
        return;
    }
    // The null is harmless, as pressedBack does not use its argument.
    pressedBack(nullptr);
}

// Leads to the top page for both the caption's button and the back key, waiting for the caption
// like the other changes.
void AwardEventTopLayer::pressedBack(Caption*) {
    se("11002");
    schedule(
        [] { ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_TOP_PAGE, nullptr)); });
}

void AwardEventTopLayer::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

// The second half of schedule. The caption also leaves when nothing is waiting, and calling an
// empty std::function would throw, hence the test. The stored change is not cleared, so the
// handlers that check it stay blocked while the scene changes.
void AwardEventTopLayer::notifyCaptionEndComplete(Caption*) {
    if (pendingSceneChange) pendingSceneChange();
}
