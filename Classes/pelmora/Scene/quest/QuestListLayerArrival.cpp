// The quest list's notices on arrival from a quest: the last episode completed, a new quest
// in another area, a new ring prince, a story's reward and the items the quest sent.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigReward.h"
#include "Classes/pelmora/Config/ConfigScenario.h"
#include "Classes/pelmora/Scene/main/MyPageLayer.h"
#include "Classes/pelmora/Scene/quest/QuestListLayer.h"
#include "Classes/pelmora/Scene/quest/QuestResultSequenceManager.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/ResourceNames.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/quest/MAreaDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/main/worldmap/AreaStoryOpenListPopup.h"
#include "Classes/pelmora/parts/prince/story/PrinceStoryRewardPopup.h"
#include "Classes/pelmora/parts/quest/NewRingPrincePopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/actions/ActionInstant.h"

namespace {

// Puts up the notices that wait when the quest list is entered, one at a time, answering true when
// one was shown and false when there was nothing to show. What is pending sits in ConfigQuest and
// ConfigReward as flags and lists, which are spent here so that a notice does not come twice.
// Closing a popup calls dispPopup to go on to the next notice, while a choice that leaves for
// another scene ends the chain. The give-up sequence of a ranking event follows the same true or
// false answer.
constexpr int kObjectItem = 2;

using cnlang::lang;

} // namespace

// The cue is captured as a bare pointer and read when the button is pressed, so pass a string
// literal, or null for silence. The popup is hidden before dispPopup so that the next notice does
// not meet it.
engine::CallFunc* QuestListLayer::closeAndContinue(const char* cue) {
    return engine::CallFunc::create([this, cue] {
        if (cue) PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
        hidePopup(false);
        dispPopup();
    });
}

bool QuestListLayer::showFinalQuestCompPopup() {
    if (getBeforeSceneId() != SCENE_QUEST_MAP_DETAIL) return false;
    const MAreaGroup& group = MAreaGroupDao::selectById(MAreaDao::selectById(_areaId).areaGroupId);
    // Areas of a plan event leave before the flag below is touched, so it stays set for a later
    // call.
    if (group.planEventId >= 1) return false;
    ConfigQuest* quest = ConfigQuest::getInstance();
    if (!quest->isCurrentFinalQuest) return false;
    // Spent before the popup opens: a second call then answers false and the chain can move on.
    quest->isCurrentFinalQuest = false;
    // Finishing the last quest also drops the new-area notice, since showNewAreaPopup needs this
    // flag at 1. That holds even when the chapter-zero case below shows nothing.
    quest->newAreaPopupFlag = 0;
    if (quest->getLastEpisodeOfChapterZeroFlag()) {
        quest->setLastEpisodeOfChapterZeroFlag(false);
        return false;
    }
    viewSingleButtonPopup(lang("01175"), lang("10001"), closeAndContinue(nullptr), "comp-story");
    return true;
}

bool QuestListLayer::showNewAreaPopup() {
    ConfigQuest* quest = ConfigQuest::getInstance();
    if (getBeforeSceneId() != SCENE_QUEST_MAP_DETAIL || quest->newAreaPopupFlag != 1) return false;
    // The flag is spent before the remaining checks, so a notice that fails one of them is
    // dropped, not postponed.
    quest->newAreaPopupFlag = 0;
    // A new quest in the area already selected is no news. The isById checks come before the
    // matching selectById calls, so no missing row is read.
    if (quest->newAreaId == quest->selectAreaId || !MAreaDao::isById(_areaId)) return false;
    const MArea& area = MAreaDao::selectById(_areaId);
    if (area.areaType != 0 || !MQuestGroupDao::isById(quest->newAreaQuestGroupId) ||
        !MAreaGroupDao::isById(area.areaGroupId))
        return false;
    // The event wording needs both conditions: an area group with planEventId 5 takes it for group
    // type 20, but falls back to the plain wording for type 21.
    const bool eventArea = MAreaGroupDao::selectById(area.areaGroupId).planEventId != 0 &&
                           MQuestGroupDao::selectById(quest->newAreaQuestGroupId).questGroupType != 21;
    viewSingleButtonPopup(lang(eventArea ? "01174" : "01173"), lang("10001"), closeAndContinue(nullptr),
                          "new-story");
    return true;
}

bool QuestListLayer::showNewRingPrincePopup() {
    if (ConfigQuest::getInstance()->getIsOpenedNewObject() == 0 ||
        MAreaDao::selectById(_areaId).areaType != 0)
        return false;
    auto* popup = static_cast<NewRingPrincePopup*>(NewRingPrincePopup::createPopup());
    // Without a popup the flag stays set, so the notice can still come on a later call.
    if (!popup) return false;
    popup->setName(kNewRingPrincePopupName);
    // Selecting leaves for the exchange scene, so dispPopup is not called here, unlike in the
    // close callback.
    popup->setCallbackOnSelect([](NewRingPrincePopup* shown) {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_GACHA_EXCHANGE, nullptr));
        shown->close();
    });
    popup->setCallbackOnClose([this](NewRingPrincePopup* shown) {
        PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
        shown->close();
        dispPopup();
    });
    popup->open();
    popup->show(this);
    ConfigQuest::getInstance()->setIsOpenedNewObject(0);
    return true;
}

bool QuestListLayer::showStoryCompPopup() {
    return PrinceStoryRewardPopup::showNextStoryCompleteReward(this, [this] { dispPopup(); });
}

// Shows the stories opened since the list was last cleared. The stored ids are cleared on closing,
// so they survive when nothing is selected or the popup cannot be created.
bool QuestListLayer::showAreaStoryOpenListPopup() {
    // The same selection as the home screen's announcement of opened stories.
    engine::ValueVector opened;
    for (const std::int64_t id : ConfigQuest::getInstance()->getOpenAreaStoryQuestGroupIdList())
        opened.push_back(engine::Value(static_cast<long long>(id)));
    std::vector<std::int64_t> list, starts;
    if (!MyPageLayer::collectAreaStoryOpenList(opened, list, starts)) return false;
    const std::vector<long> ids(list.begin(), list.end());
    const std::set<long> firsts(starts.begin(), starts.end());
    AreaStoryOpenListPopup* popup = AreaStoryOpenListPopup::createFromFile(ids, firsts);
    if (!popup) return false;
    popup->setName("AreaStoryOpenListPopup");
    // The ids are cleared before dispPopup, which could otherwise find the same stories again. The
    // removal stands last because it can free the popup together with this callback.
    popup->setCallback(engine::CallFunc::create([] {}), engine::CallFunc::create([this, popup] {
                           ConfigQuest::getInstance()->clearOpenAreaStoryQuestGroupIdList();
                           dispPopup();
                           popup->removeFromParent();
                       }));
    addChild(popup, 2147483646);
    popup->open();
    return true;
}

bool QuestListLayer::showQuestSendItemPopup() {
    std::vector<ConfigReward::QuestSendItem>& items = ConfigReward::getInstance()->questSendItemList;
    if (items.empty()) return false;
    // A copy, because clear() destroys the element a reference would point to.
    const ConfigReward::QuestSendItem first = items.front();
    // The whole list goes at once: of three sent entries the first is announced, and if that one
    // is not an item none is.
    items.clear();
    if (first.objectType != kObjectItem) return false;
    MItem item = MItemDao::selectById(first.objectId);
    // The period is checked only when both dates are set, and both ends count as inside. Outside
    // it a default MItem takes the item's place.
    if (!item.validStartDate.empty() && !item.validEndDate.empty()) {
        const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
        if (now < DateUtil::timeValueOf(item.validStartDate) ||
            now > DateUtil::timeValueOf(item.validEndDate))
            item = MItem();
    }
    viewSingleButtonPopupWithImageAddAttention(
        lang("01178"), "", "", resourcenames::join("images/ui/", item.itemImageId),
        PelmoraFormat::format(lang("01177"), item.itemName, first.count), lang("10001"),
        closeAndContinue("11001"), "QuestSendItemPopup", lang("01179"));
    return true;
}

bool QuestListLayer::gotoRankingRewardAnim() {
    ConfigQuest* quest = ConfigQuest::getInstance();
    if (!quest->getIsGiveUp()) return false;
    // With no ranking event, no points or a departure already under way, the give-up mark is
    // dropped and the normal notices can follow.
    if (!quest->isRankingEvent || quest->getPoint() == 0 || _isLeaving) {
        quest->setIsGiveUp(false);
        return false;
    }
    _isLeaving = true;
    // The sequence runs on this layer, so it starts at once only when entering has finished;
    // before that a pending mark is left instead.
    if (_isEnterFinished)
        QuestResultSequenceManager::getInstance()->startPointEventGiveupSequence(this);
    else
        _isGiveUpAnimPending = true;
    return true;
}
