/*
 * Plays the popups that follow an event battle, reading them from the battle result map that
 * ConfigEvent holds. Entering shows either a lone event-closed popup or the detail popup, whose
 * button leads on to the point rewards, then the guild rewards, then the next scene. Both reward
 * lists share the cursor rewardIndex, so the point list has to run out and reset it before the
 * guild list is read. The back key presses the same popup buttons and so follows the same chain.
 */
#include "Classes/pelmora/Scene/event/EventAnimLayer.h"

#include <cstdio>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/quest/QuestResultSequenceManager.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/battle/AnimNumber.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/event/EventRewardParts.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/ui/TableViewCell.h"

namespace {

constexpr const char* kClosedPopupName = "event-closed-popup";

using R = PartsBaseReader;

void sound(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

using cnlang::lang;

const engine::ValueMap& battleResult() {
    return ConfigEvent::getInstance()->getEventQuestBattleResDto();
}

// Returns a copy; an index past the end or an element that is not a map gives an empty map.
engine::ValueMap entryAt(const engine::ValueVector& list, std::size_t i) {
    return i < list.size() && list[i].getType() == engine::Value::Type::MAP ? list[i].asValueMap()
                                                                            : engine::ValueMap();
}

} // namespace

// Multiplies the two percentages and divides by 100, rounding up through the added 99: 125 and 111
// give 13875, then 13974 / 100 = 139, shown as 1.39. The product is widened first so that it
// cannot overflow an int. One valid rate is enough to get a number, and both values are then
// multiplied in.
std::string EventAnimLayer::rateText(bool buffValid, int buff, bool facilityValid, int facility) {
    if (!buffValid && !facilityValid) return "--";
    const long long r = (static_cast<long long>(buff) * facility + 99) / 100;
    char text[64];
    std::snprintf(text, sizeof text, "\xC3\x97 %.2f", static_cast<double>(r) / 100.0);
    return text;
}

// Only the first object of the entry decides; an entry without objects counts as an ordinary
// reward.
bool EventAnimLayer::isStoryRewardGameObjectType(const engine::ValueMap& entry) {
    const engine::ValueVector& objects = R::getDataVec(entry, "pointRewardResultDtoList");
    if (objects.empty() || objects[0].getType() != engine::Value::Type::MAP) return false;
    return R::getDataInt(objects[0].asValueMap(), "objectType") == 14;
}

int EventAnimLayer::nextPointRewardEntry(const engine::ValueVector& list, int& index, bool& last) {
    const int size = static_cast<int>(list.size());
    while (index >= 0 && index < size) {
        const int taken = index++;
        if (isStoryRewardGameObjectType(entryAt(list, taken))) continue;
        // Looking ahead here makes `last` true when only story entries remain. For story, A,
        // story, B the first call returns 1 and leaves index at 3 with last false; the second
        // returns 3 with last true.
        while (index < size && isStoryRewardGameObjectType(entryAt(list, index)))
            ++index;
        last = index >= size;
        return taken;
    }
    return -1;
}

void EventAnimLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    if (m_rootNode) return;
    if (R::getDataInt(battleResult(), "isEventOpen") == 0) {
        viewSingleButtonPopup(lang("00392"), lang("00391"), lang("10001"), engine::CallFunc::create([this] {
                                  hidePopup(false);
                                  goToNextScene();
                              }),
                              kClosedPopupName, PartsBaseObj::_color3BMain);
        return;
    }
    PartsBase* popup = loadDetailPopup(kDetailLayout);
    if (!popup) return;
    ConfigQuest* quest = ConfigQuest::getInstance();
    const std::vector<int> stages = quest->getPointBaseList();
    if (layoutStageArea(popup, stages)) createPointPopupListView(popup, stages);
    popup->setText("txt_numBase", comma(quest->getPointBase()));
    popup->setNodeVisible("_bonusTimeNode", false);
    const bool buffValid = quest->isValidPointBuffRate();
    const bool facilityValid = quest->isValidPointFacilityRate();
    if (buffValid || facilityValid)
        popup->setText("txt_numUpEffect", rateText(buffValid, quest->getPointBuffRate(), facilityValid,
                                                   quest->getPointFacilityRate()));
    else
        restRate(popup);
    if (quest->isValidPointTimeBonusRate()) {
        popup->setNodeVisible("_bonusTimeNode", true);
        char text[64];
        std::snprintf(text, sizeof text, "\xC3\x97 %.2f", quest->getPointTimeBonusRate() / 100.0);
        popup->setText("txt_numTimeBonus", text);
    }
    popup->setText("txt_notice",
                   PelmoraFormat::format(
                       lang("00390"),
                       PelmoraAppConfig::getAsInt(APP_CONFIG_SUPPORT_EVENT_POINT_SKILL_PERCENT_LIMIT, 0)));
    startCountUp(popup, quest->getPoint());
    // An empty point list is passed over here, but one holding only story entries still goes to
    // dispRewardPopup, which finds nothing to show and moves on to the guild list itself.
    onAnyButtonOnce(popup, [this] {
        if (!R::getDataVec(battleResult(), "pointRewardList").empty())
            dispRewardPopup();
        else if (!R::getDataVec(battleResult(), "guildPointRewardList").empty())
            dispGuildRewardPopup();
        else
            goToNextScene();
    });
    popup->setName(kDetailName);
    addChild(popup);
    sound("13015");
}

void EventAnimLayer::createPointPopupListView(PartsBase* popup, const std::vector<int>& values) {
    createStageListView(popup, values, lang("00395"), "pt");
}

void EventAnimLayer::showReward(const engine::ValueMap& entry, const engine::ValueMap& next, bool last,
                                const char* subTitle, bool guild) {
    // The next reward appears only on the popup that ends its list, and only if the result says
    // there is one.
    const bool full = last && R::getDataInt(next, "isExistNextPointReward") != 0;
    EventRewardPopup* popup = EventRewardPopup::createFromFile(full);
    if (!popup) {
        engine::log(engine::LogLevel::Error,
                    "EventAnimLayer: a reward popup does not load; the result sequence goes on");
        goToNextScene();
        return;
    }
    popup->setDispData(entry);
    if (full) popup->setDispDataNextReward(next);
    popup->setName(kRewardName);
    popup->setSubTitle(lang(subTitle));
    // The button calls the method that opened this popup again, and that carries on from the
    // advanced rewardIndex; this is the loop over the list.
    popup->setCallbackOnCenter([this, guild](ScoreModePopup*) {
        if (guild)
            dispGuildRewardPopup();
        else
            dispRewardPopup();
    });
    addChild(popup);
    sound("13013");
}

void EventAnimLayer::dispRewardPopup() {
    const engine::ValueVector& list = R::getDataVec(battleResult(), "pointRewardList");
    bool last = false;
    const int taken = nextPointRewardEntry(list, rewardIndex, last);
    if (taken < 0) {
        // The guild list uses the same cursor: left at 3 after three point rewards, it would skip
        // the first three guild rewards.
        rewardIndex = 0;
        dispGuildRewardPopup();
        return;
    }
    showReward(entryAt(list, static_cast<std::size_t>(taken)),
               R::getDataMap(battleResult(), "nextPointRewardDto"), last, "00393", false);
}

void EventAnimLayer::dispGuildRewardPopup() {
    const engine::ValueVector& list = R::getDataVec(battleResult(), "guildPointRewardList");
    if (list.empty() || rewardIndex < 0 || static_cast<std::size_t>(rewardIndex) >= list.size()) {
        goToNextScene();
        return;
    }
    const std::size_t taken = static_cast<std::size_t>(rewardIndex++);
    // rewardIndex has already moved on, so with two entries, taking 1 leaves it at 2 and sets
    // last. Story entries are not passed over in this list.
    const bool last = static_cast<std::size_t>(rewardIndex) >= list.size();
    showReward(entryAt(list, taken), R::getDataMap(battleResult(), "nextGuildPointRewardDto"), last, "00394",
               true);
}

void EventAnimLayer::keyBackClicked(engine::Event*) {
    if (PelmoraPopupBase* popup = getCurrentPopup(); popup && popup->isOpen()) {
        // The name is read before hiding, since the popup may not outlive that call. The closed
        // popup is all this scene shows, so hiding it must also move on.
        const bool closed = popup->getName() == kClosedPopupName;
        hidePopup(true);
        if (closed) goToNextScene();
        return;
    }
    if (pressIdle(kDetailName, "btn_center")) return;
    pressIdle(kRewardName, "btn_center");
}
