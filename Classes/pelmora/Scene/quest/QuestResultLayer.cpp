/*
 * Shows a finished quest's rewards as a chain of steps held in resultStep. onEnter fills the party
 * row and calls animPlayerExp, whose counters update() moves each frame (1). animPrinceExp then
 * runs the members' level animation (2), and animEnd leads on to the story animation (3) and the
 * last touch or story popup (4). A rank-up popup can stand between 1 and 2, resuming through
 * touchUpCenterBtn. Touches shorten a step through btnEvent, and startQueue ends the chain by
 * handing over to QuestResultSequenceManager. ConfigQuest's account copy gives the values to count
 * from, the account table those to count to.
 */
#include "Classes/pelmora/Scene/quest/QuestResultLayer.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <list>
#include <unordered_set>
#include <vector>

#include "Classes/pelmora/Config/ConfigBeginnerLessonFixedId.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/quest/QuestResultMemberTableCell.h"
#include "Classes/pelmora/Scene/quest/QuestResultSequenceManager.h"
#include "Classes/pelmora/analytics/AdwareManager.h"
#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/MPlayerLevelDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/MCardVoiceDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/logic/CardStyleLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraSingleButtonPopupBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/mission/MissionToast.h"
#include "Classes/pelmora/sdk/LoginManager.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr const char* kStoryReleasePopup = "ccbi/parts/quest/result/QuestStoryReleasePopup";
// Sets the step size, not an exact frame count: a gain of 16 gives a step of 2 and is done after 8
// updates.
constexpr int kCountSteps = 15;

} // namespace

namespace {

constexpr const char* kGauge = "img_gaugeBar";
constexpr int kCardVoiceResult = 7;

std::int64_t me() {
    return PlatformUtils::getAccountId<long long>();
}

// One count step of a reply's gain (of kCountSteps), rounded up: in 64 bits (a gain of 3.2e10 passes an int),
// kept within the int for the gold steps by their callers.
std::int64_t stepOf(double gain) {
    // A gain of 100 gives ceil(6.67) = 7: 14 steps reach 98 and update() cuts the fifteenth to
    // 100. Rounding up also keeps a gain of 1 from giving a step of 0, with which the count would
    // never end.
    return saturate::clamp<std::int64_t>(
        std::ceil(static_cast<float>(gain) / static_cast<float>(kCountSteps)));
}

} // namespace

// The layer comes back autoreleased, so the caller must add it to a parent or retain it; null
// means init() failed.
QuestResultLayer* QuestResultLayer::create() {
    auto* layer = new QuestResultLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

QuestResultLayer::~QuestResultLayer() {
    // Delayed actions hold lambdas that capture this layer, so they are dropped first.
    stopAllActions();
    // startQueue hands this layer to the sequence manager, which must let go of the pointer before
    // the layer is gone.
    if (auto* chain = QuestResultSequenceManager::peekInstance()) chain->forgetListener(this);
}

bool QuestResultLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler QuestResultLayer::onResolveCCBCCControlSelector(engine::Ref*, const char* name) {
    static constexpr handlertable::Button<QuestResultLayer> kButtons[] = {
        {"btnEvent:", &QuestResultLayer::btnEvent},
    };
    return handlertable::find(kButtons, name);
}

void QuestResultLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The scale set in the layout counts as a full gauge. It has to be read before updateGauge
    // first runs, since that overwrites the node's scale.
    if (engine::Node* gauge = getObject(kGauge)) gaugeFullScaleX = gauge->getScaleX();
}

QuestResultMemberTableCell* QuestResultLayer::getMemberCell() const {
    return getObjectAs<QuestResultMemberTableCell>("ccb_member");
}

void QuestResultLayer::startPreloadResource() {
    // Without an account row, or with a registerStatus of 0, no download is started.
    if (TAccountDao::selectAll().first == TAccountDao::selectAll().second) return;
    if (TAccountDao::selectAll().first->second.registerStatus == 0) return;
    getResourcePreloader()->registerQuestMember(ResourcePreloader::FLAG_ALL);
    getResourcePreloader()->download([] {}, true, true);
}

bool QuestResultLayer::isFinishedPreloadResource() {
    return getResourcePreloader()->isFinished();
}

// The first row with this card and the result voice type decides. If its voice has no positive id
// the result is empty, and later rows are not tried.
std::string QuestResultLayer::getVoiceFileId(long cardId) {
    auto [it, end] = MCardVoiceDao::selectAll();
    for (; it != end; ++it) {
        const MCardVoice& row = it->second;
        if (row.cardId != cardId || static_cast<int>(row.voiceType) != kCardVoiceResult) continue;
        const MVoice& voice = MVoiceDao::selectById(row.voiceId);
        return voice.voiceId > 0 ? voice.voiceFileId : std::string();
    }
    return "";
}

// ---- entering

void QuestResultLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // A separately loaded layout root builds nothing of its own.
    if (m_rootNode) return;
    setCaption(SCENE_QUEST_RESULT, false, this);
    setNodeVisible("node_rank_after", false);
    setText("txt_name", TAccountDao::selectById(me()).nickname);
    ConfigQuest* quest = ConfigQuest::getInstance();
    // Kept in a member because onEnterTransitionDidFinish picks the voice from the same deck.
    deck = TUserDeckDao::selectById(me(), quest->deckNo);
    if (deck.deckNo == 0)
        engine::log(engine::LogLevel::Error, "QuestResultLayer: no deck %d; the party row stays empty",
                    quest->deckNo);
    if (QuestResultMemberTableCell* members = getMemberCell()) members->setDispData(deck);
    missionToast = MissionToast::create();
    if (missionToast) addChild(missionToast, kPopupZOrder);
    markBeginnerLessonQuestCleared();
    // Stays hidden until resultStep reaches 4, when a touch leads on to the sequence.
    setNodeVisible("_touchScreen", false);
    animPlayerExp();
}

void QuestResultLayer::markBeginnerLessonQuestCleared() {
    // The guided lesson's quest, played to its end, clears the lesson's quest step.
    if (!ConfigTutorialState::getInstance()->isForceTutorialFinished()) return;
    BeginnerLessonInfoRepository* lessons = BeginnerLessonInfoRepository::getInstance();
    if (!lessons->getNowGuidingFlg()) return;
    ConfigQuest* quest = ConfigQuest::getInstance();
    const auto groups = ConfigBeginnerLessonFixedId::getInstance()->getQuestGroupIds();
    const int lesson = lessons->getBeginnerLessonId();
    // Each lesson counts only with its own quest group: lesson 2 with the group of lesson 1 sets
    // nothing. Giving up the quest leaves the flag as it was.
    const bool guided = (lesson == 1 && quest->questGroupId == groups.lessonQuest) ||
                        (lesson == 2 && quest->questGroupId == groups.downtownMainStory);
    if (guided && !quest->getIsGiveUp()) lessons->setQuestClearFlg(true);
}

void QuestResultLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    const ConfigSupporter& supporter = ConfigQuest::getInstance()->configSupporter;
    std::string voice;
    // An NPC supporter speaks in place of the party. Otherwise a random deck member does, looked
    // up by the card it is displayed as rather than by its own cardId.
    if (supporter.isNpc) {
        voice = getVoiceFileId(static_cast<long>(supporter.supportCardDto.cardId));
    } else if (!deck.deckCardList.empty()) {
        // An empty deck has no voice rather than a modulo by zero.
        const std::size_t pick = static_cast<std::size_t>(engine::random::rand()) % deck.deckCardList.size();
        const TUserCard& card = TUserCardDao::selectById(deck.deckCardList[pick].userCardId);
        voice = getVoiceFileId(static_cast<long>(CardStyleLogic::getDispCardId(card)));
    }
    PelmoraSoundManager::getInstance()->playVOICE(voice.c_str());
    showCaption();
}

// ---- gold and experience

void QuestResultLayer::updateGauge() {
    // With level rows at 1000 and 1500 and 1200 shown, the ratio is 200 / 500 = 0.4 of the full
    // scale. When both rows are the same, as at the last level, the span is 0 and the gauge stays
    // full instead of dividing by zero.
    const double span = static_cast<double>(saturate::sub(nextLevelRow.exp, currentLevelRow.exp));
    float scale = gaugeFullScaleX;
    if (span > 0) {
        // Saturated like the span: a master row's exp near the limits must not overflow.
        const float ratio =
            static_cast<float>(saturate::sub(expShown, currentLevelRow.exp)) / static_cast<float>(span);
        scale = std::min(gaugeFullScaleX, ratio * gaugeFullScaleX);
    }
    setNodeScaleX(kGauge, scale);
}

void QuestResultLayer::animPlayerExp() {
    // Both accounts are needed: the copy in ConfigQuest supplies the starting values and the table
    // the final ones. Reading both from one place would leave nothing to count.
    const TAccount& before = ConfigQuest::getInstance()->getTAccount();
    const TAccount& after = TAccountDao::selectById(me());
    goldBefore = static_cast<int>(before.gold);
    goldAfter = static_cast<int>(after.gold);
    goldGain = saturate::sub(goldAfter, goldBefore);
    goldGainShown = 0;
    goldShown = goldBefore;
    goldGainStep = saturate::clamp<int>(stepOf(goldGain));
    // The difference is taken in double, so two distant int values cannot overflow before stepOf
    // divides them.
    goldStep = saturate::clamp<int>(stepOf(static_cast<double>(goldAfter) - goldBefore));
    setText("txt_get_gold", "0");
    setText("txt_gold", std::to_string(goldBefore));
    expBefore = before.exp;
    expAfter = after.exp;
    expShown = expBefore;
    expStep = stepOf(static_cast<double>(expAfter) - static_cast<double>(expBefore));
    // From here on gaugeLevel is the level of nextLevelRow, not the player's. At level 4 the
    // current row is 4 and gaugeLevel becomes 5; if no row 5 exists it stays 4 and both rows are
    // the same.
    gaugeLevel = before.lv;
    currentLevelRow = MPlayerLevelDao::selectById(gaugeLevel);
    setText("txt_rank", std::to_string(gaugeLevel));
    if (gaugeLevel < std::numeric_limits<int>::max() && MPlayerLevelDao::isById(gaugeLevel + 1)) ++gaugeLevel;
    nextLevelRow = MPlayerLevelDao::selectById(gaugeLevel);
    updateGauge();
    setText("txt_getExp", "0");
    setText("txt_expNext", longToStringWithComma(saturate::sub(nextLevelRow.exp, expBefore), false));
    // Already at or past the next row, so there is no remaining experience to show.
    if (expBefore >= nextLevelRow.exp)
        for (const char* n : {"txt_exp", "txt_get", "txt_expNext"})
            setNodeVisible(n, false);
    // Counting starts a second later, once update() is scheduled; the labels show their starting
    // values until then.
    runAction(engine::Sequence::create(engine::DelayTime::create(1.0f),
                                       engine::CallFunc::create([this] { scheduleUpdate(); })));
}

void QuestResultLayer::update(float) {
    // Lets btnEvent send a touch to endPlayerExp while the counters run; animPrinceExp also
    // requires this value to start.
    resultStep = 1;
    // The three counters run side by side and may end on different frames. The code after this
    // block runs on the first frame that finds all of them finished.
    if (goldShown < goldAfter || goldGainShown < goldGain || expShown < expAfter) {
        PelmoraSoundManager::getInstance()->playSE("13012", false, 0);
        if (goldShown < goldAfter) {
            goldShown = std::min(saturate::add(goldShown, goldStep), goldAfter);
            setText("txt_gold", longToStringWithComma(goldShown, false));
        }
        if (goldGainShown < goldGain) {
            goldGainShown = std::min(saturate::add(goldGainShown, goldGainStep), goldGain);
            setText("txt_get_gold", longToStringWithComma(goldGainShown, false));
        }
        if (expShown < expAfter) {
            expShown = std::min(saturate::add(expShown, expStep), expAfter);
            setText("txt_getExp", longToStringWithComma(saturate::sub(expShown, expBefore), false));
            // Reaching row 5 shows rank 5, makes row 5 the current one and row 6 the next, so the
            // gauge starts again from the new level. One frame moves on by at most one row.
            if (expShown >= nextLevelRow.exp) {
                setNodeVisible("node_rank_after", true);
                setText("txt_rank_after", std::to_string(nextLevelRow.playerLevel));
                currentLevelRow = MPlayerLevelDao::selectById(gaugeLevel);
                if (gaugeLevel < std::numeric_limits<int>::max() && MPlayerLevelDao::isById(gaugeLevel + 1)) {
                    ++gaugeLevel;
                    nextLevelRow = MPlayerLevelDao::selectById(gaugeLevel);
                }
            }
            updateGauge();
            setText("txt_expNext", longToStringWithComma(saturate::sub(nextLevelRow.exp, expShown), false));
            // At the last level row there is no further row to move to, so the remaining
            // experience would be 0 or less and its labels go.
            if (expShown >= nextLevelRow.exp)
                for (const char* n : {"txt_exp", "txt_get", "txt_expNext"})
                    setNodeVisible(n, false);
        }
        return;
    }
    PelmoraSoundManager::getInstance()->stopSENoWait(true);
    // Without this the end of the count would run again on the next frame, with another popup or
    // member animation.
    unscheduleUpdate();
    const engine::ValueMap& levelUp = ConfigQuest::getInstance()->playerLevelUpDto;
    // An absent "upLevel" reads as no rank-up.
    if (getDataInt(levelUp, "upLevel") == 0) {
        animPrinceExp();
        return;
    }
    dispRankUpPopUp();
    const int before = ConfigQuest::getInstance()->getTAccount().lv;
    const int now = TAccountDao::selectById(me()).lv;
    // Written from the account, so the label ends on the real level whatever row the count stopped
    // at.
    setText("txt_rank_after", std::to_string(now));
    // Fires on crossing from 4 or below to 5 or above: a jump from 3 to 6 counts, going from 5 to
    // 6 does not.
    if (before <= 4 && now >= 5) AdwareManager::getInstance()->completeRankUp();
}

// Skips the count by making each step as large as its target. With 500 shown and 900 as the
// target, the next update() adds 900 and cuts the sum to 900. The labels, gauge and end of the
// count still go through update().
void QuestResultLayer::endPlayerExp() {
    goldStep = goldAfter;
    goldGainStep = goldGain;
    expStep = expAfter;
}

void QuestResultLayer::dispRankUpPopUp() {
    auto* popup = dynamic_cast<QuestResultPopup*>(PartsBase::loadUI(QuestResultPopup::kLayout));
    if (!popup) {
        // Without its popup the rank-up must not stop the screen.
        engine::log(engine::LogLevel::Error, "QuestResultLayer: %s unreadable", QuestResultPopup::kLayout);
        animPrinceExp();
        return;
    }
    // keyBackClicked finds the popup in the parent by this name, so the two strings must match.
    popup->setName("QuestResultPopup");
    // The chain stands still until the popup calls touchUpCenterBtn on this delegate.
    popup->setQuestResultPopupDelegate(this);
    (getParent() ? getParent() : this)->addChild(popup);
    LoginManager::GetInstance()->sdkLevelUp();
}

void QuestResultLayer::touchUpCenterBtn(QuestResultPopup*) {
    runAction(engine::Sequence::create(engine::DelayTime::create(1.0f),
                                       engine::CallFunc::create([this] { animPrinceExp(); })));
}

// ---- members and stories

void QuestResultLayer::animPrinceExp() {
    // Only step 1 may start the member animation, so a second call cannot send the chain back to
    // step 2.
    if (resultStep == 1) {
        QuestResultMemberTableCell* members = getMemberCell();
        float duration = 0;
        if (members) {
            members->startLevelAnimation();
            duration = members->getMaxDuration();
        }
        resultStep = 2;
        // Waits one second beyond the longest member animation; without a party row the wait is
        // just that second.
        runAction(engine::Sequence::create(engine::DelayTime::create(duration + 1.0f),
                                           engine::CallFunc::create([this] { animEnd(); })));
    }
    if (missionToast) missionToast->startShow(ConfigQuest::getInstance()->getMissionResultList());
}

void QuestResultLayer::animEnd() {
    // Each call moves the chain on by one step, whether it comes from the timer or a touch. In
    // step 4 neither branch applies, so a timer that fires after the touches have finished does
    // nothing.
    const std::vector<TUserCardStoryStatus>& stories =
        ConfigQuest::getInstance()->getTUserCardStoryStatusList();
    QuestResultMemberTableCell* members = getMemberCell();
    if (resultStep == 2) {
        if (members) members->finishLevelAnimation();
        resultStep = 3;
        if (!stories.empty()) {
            std::list<long> cardIds;
            // One entry per story row, so a card with two new stories is listed twice; the popup
            // is where duplicates are removed.
            for (const TUserCardStoryStatus& s : stories)
                cardIds.push_back(static_cast<long>(TUserCardDao::selectById(s.userCardId).cardId));
            if (members) members->startStoryAnimation(cardIds);
            return;
        }
        resultStep = 4;
        setNodeVisible("_touchScreen", true);
    } else if (resultStep == 3) {
        resultStep = 4;
        if (stories.empty())
            setNodeVisible("_touchScreen", true);
        else
            openStoryReleasePopup();
    }
}

void QuestResultLayer::openStoryReleasePopup() {
    // The rows come from the reply unbounded: a set keeps the de-duplication linear.
    std::vector<std::int64_t> princes;
    // Users' cards keep the order of their first row: ids 7, 9, 7 give 7, 9.
    std::unordered_set<std::int64_t> seen;
    for (const TUserCardStoryStatus& s : ConfigQuest::getInstance()->getTUserCardStoryStatusList())
        if (seen.insert(s.userCardId).second) princes.push_back(s.userCardId);
    PelmoraSingleButtonPopupBase* popup = PelmoraSingleButtonPopupBase::createFromFile(kStoryReleasePopup);
    if (!popup) {
        // Without the popup the screen still takes its last touch.
        engine::log(engine::LogLevel::Error, "QuestResultLayer: %s unreadable", kStoryReleasePopup);
        setNodeVisible("_touchScreen", true);
        return;
    }
    // Three princes use oddPrince0 to oddPrince2, two use evenPrince0 and evenPrince1.
    const bool odd = princes.size() % 2 == 1;
    popup->setNodeVisible(odd ? "nodeOdd" : "nodeEven", true);
    // The layout shows both at first: the other parity's empty frames would lie over the princes.
    popup->setNodeVisible(odd ? "nodeEven" : "nodeOdd", false);
    const std::string prefix = odd ? "oddPrince" : "evenPrince";
    // Only the layout's own slots take a picture: a longer list stops at the first one missing.
    for (std::size_t i = 0; i < princes.size(); ++i) {
        const std::string slot = prefix + std::to_string(i);
        if (!popup->getObject(slot.c_str())) break;
        popup->setImg(slot,
                      PelmoraResourceUtil::getCardImagePath(TUserCardDao::selectById(princes[i]).cardId, 1));
    }
    popup->setCallbackOnButton([this, popup] {
        // startQueue sets this flag, so a second press while the popup closes cannot start the
        // sequence again.
        if (getIsMovePage()) return;
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0);
        startQueue();
        popup->close();
    });
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    popup->setPosition(engine::Vec2(win.width / 2, win.height / 2));
    // keyBackClicked looks the popup up by this tag.
    popup->setTag(kPopupTag);
    addChild(popup, kPopupZOrder);
    popup->open();
}

void QuestResultLayer::startQueue() {
    // Set before the handover, because btnEvent, the story popup's button and the back key all
    // check it to avoid a second start.
    setIsMovePage(true);
    QuestResultSequenceManager::getInstance()->startSequence(this);
}

// ---- input

void QuestResultLayer::btnEvent(engine::Ref* sender, unsigned int event) {
    if (!dynamic_cast<engine::ControlButton*>(sender)) return;
    // A finger lifted outside the button counts as a press too.
    if (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside) return;
    if (getIsMovePage()) return;
    PelmoraSoundManager::getInstance()->stopSENoWait(true);
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0);
    // A touch shortens the current step and does not leave the screen before step 4. With new
    // stories, a touch in step 2 starts their animation and one in step 3 opens the popup.
    switch (resultStep) {
    case 1:
        endPlayerExp();
        break;
    case 2:
    case 3:
        animEnd();
        break;
    case 4:
        startQueue();
        break;
    default:
        break;
    }
}

void QuestResultLayer::keyBackClicked(engine::Event*) {
    // One press handles one thing, in this order: the current popup, the rank-up popup, then the
    // story popup. With none of them open the key does nothing here.
    if (getCurrentPopup()) {
        hidePopup(true);
        return;
    }
    if (getParent())
        if (auto* rankUp = dynamic_cast<QuestResultPopup*>(getParent()->getChildByName("QuestResultPopup"))) {
            engine::LayoutAnimationManager* manager = rankUp->getAnimationManager();
            // While the popup's own animation runs its button is not pressed; the key falls
            // through to the story popup check.
            if (!manager || !manager->getRunningSequenceName()) {
                rankUp->invokeButtonEvent("btn_ok");
                return;
            }
        }
    if (auto* popup = dynamic_cast<PelmoraSingleButtonPopupBase*>(getChildByTag(kPopupTag));
        popup && !getIsMovePage()) {
        // Does the same as the popup's button, without its sound.
        startQueue();
        popup->close();
    }
}

void QuestResultLayer::pressedBack(Caption*) {
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0);
    // The scene does not change here: the target is stored, and notifyCaptionEndComplete goes
    // there once the caption has finished hiding.
    nextSceneType = SCENE_QUEST_LIST;
    hideCaption();
}

void QuestResultLayer::notifyCaptionStartComplete(Caption*) {
    // The caption takes input only after its opening animation is complete.
    setCaptionEnable(true);
}

void QuestResultLayer::notifyCaptionEndComplete(Caption*) {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(nextSceneType, nullptr));
}
