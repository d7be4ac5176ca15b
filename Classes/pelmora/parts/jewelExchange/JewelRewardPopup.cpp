/*
 * Fills the jewel reward popup from the quest result held by ConfigQuest and, in the bonus
 * variant, runs the bonus counts up with a scheduled tick. createPopup sets the bonus flag before
 * the popup is entered, because onEnter reads it. onEnter builds the sorted rows, draws step 0 and
 * then works out how many steps the count-up takes. After that tick raises countUpStep and
 * redraws, until the steps run out or OK jumps to the last one.
 */
#include "Classes/pelmora/parts/jewelExchange/JewelRewardPopup.h"

#include <algorithm>
#include <cstdint>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/ValueAsMap.h"
#include "Classes/pelmora/logic/UserItemLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/jewelExchange/JewelItemRow.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/layout/LayoutAnimationManager.h"

namespace {

constexpr const char* kBonusLayout = "ccbi/parts/jewelExchange/JewelRewardBonusPopup";

} // namespace

namespace {

constexpr const char* kTickKey = "JewelRewardPopup::countUp";
constexpr float kCountUpDelay = 1.1f;

using cnlang::lang;
std::string comma(long n) {
    return PartsBaseReader::longToStringWithComma(n, false);
}

} // namespace

JewelRewardPopup* JewelRewardPopup::createPopup(bool bonus) {
    const char* layout = bonus ? kBonusLayout : kLayout;
    auto* popup = dynamic_cast<JewelRewardPopup*>(PartsBase::loadUI(layout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "JewelRewardPopup: no popup from %s", layout);
        return nullptr;
    }
    popup->setBonusFlg(bonus);
    popup->initPopup();
    return popup;
}

bool JewelRewardPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node)) return true;
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler JewelRewardPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* name) {
    static constexpr handlertable::Button<JewelRewardPopup> kButtons[] = {
        {"onClickedBack", &JewelRewardPopup::onClickedOk},
    };
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void JewelRewardPopup::onEnter() {
    PelmoraPopupBase::onEnter();
    // Filled on the first entering only: a popup removed and added again would list its rows
    // twice and start the count-up over.
    if (filled) return;
    filled = true;
    setDispInfo();
    if (!bonusFlg) return;
    int most = 0;
    for (const JewelRewardRow& row : rows)
        most = std::max(most, saturate::sub(row.buffCount, row.baseCount)); // reply ints: 64-bit difference
    // One step per jewel of the largest gain, up to 8: gains of 2 and 5 make 5 steps, a gain of
    // 300 makes 8. With no gain there are 0 steps and the first tick just ends the schedule.
    countUpSteps = std::clamp(most, 0, kMaxCountUpSteps);
    countUpStep = 0;
    schedule([this](float) { tick(); }, 0, engine::kRepeatForever, kCountUpDelay, kTickKey);
}

// Counts of 7 and 120 give 3 digits and so 14; 123456 has 6 digits, but the cap of 4 extra ones
// gives 28. No rows, or no count above zero, give 0.
float JewelRewardPopup::arrowOffset(const std::vector<JewelRewardRow>& rows) {
    int largest = 0;
    for (const JewelRewardRow& row : rows)
        largest = std::max(largest, row.baseCount);
    if (largest <= 0) return 0;
    const int digits = static_cast<int>(std::to_string(largest).size());
    return 7.0f * static_cast<float>(std::min(digits - 1, 4));
}

// The step size is the rise divided by the steps, rounded up, so the last step cannot fall short,
// and min stops an overshoot. From 3 to 13 in 8 steps the size is (10 + 7) / 8 = 2: step 1 shows
// 5, step 5 shows 13 and steps 6 to 8 stay there. With 0 steps the size is 0, which avoids the
// division and gives the lower of the two counts.
int JewelRewardPopup::countAt(const JewelRewardRow& row, int step, int steps) {
    // Reply counts anywhere in the int range: the arithmetic is 64-bit.
    const std::int64_t rise = static_cast<std::int64_t>(row.buffCount) - row.baseCount;
    const std::int64_t size = steps > 0 ? (rise + steps - 1) / steps : 0;
    return saturate::clamp<int>(std::min<std::int64_t>(size * step + row.baseCount, row.buffCount));
}

void JewelRewardPopup::setDispInfo() {
    ConfigQuest* quest = ConfigQuest::getInstance();
    for (const engine::Value& v : quest->getItemBuffResultList()) {
        const engine::ValueMap& m = valueAsMap(v);
        JewelRewardRow row;
        row.itemId = PartsBaseReader::getDataLL(m, "itemId");
        row.baseCount = PartsBaseReader::getDataInt(m, "baseCount");
        row.buffCount = PartsBaseReader::getDataInt(m, "buffCount");
        row.seq = PartsBaseReader::getDataInt(m, "seq");
        row.ownedNum = UserItemLogic::itemCount(row.itemId);
        rows.push_back(row);
    }
    // Rows with the same seq keep the order of the result list.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const JewelRewardRow& a, const JewelRewardRow& b) { return a.seq < b.seq; });
    setDispJewelResultInfo(0);
    // The bonus is in percent: 50 is shown as a factor of 1.5.
    setText("_bonusRate", PelmoraFormat::format(lang("02124"), 1 + quest->getSkillBonus() * 0.01));
    // The timeline is chosen by the number of rows, "Jewel3" for three; a layout without it is
    // left as loaded.
    const std::string timeline = "Jewel" + std::to_string(rows.size());
    if (auto* manager = dynamic_cast<engine::LayoutAnimationManager*>(getUserObject()))
        if (manager->hasSequenceNamed(timeline))
            manager->runAnimationsForSequenceNamedTweenDuration(timeline.c_str(), 0);
    setText("txt_notice",
            PelmoraFormat::format(lang("02858"), PelmoraAppConfig::getAsInt(
                                                     APP_CONFIG_SUPPORT_EVENT_JEWEL_SKILL_PERCENT_LIMIT, 0)));
}

// The first row goes to "_item1", the second to "_item2"; a row with no such part in the layout is
// skipped. Step 0 fills in the whole row, later steps change the bonus count alone.
void JewelRewardPopup::setDispJewelResultInfo(int step) {
    const float offset = step == 0 ? arrowOffset(rows) : 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto* item = dynamic_cast<PartsBase*>(getObject(("_item" + std::to_string(i + 1)).c_str()));
        if (!item) continue;
        const JewelRewardRow& row = rows[i];
        if (step == 0) {
            item->setImg("_img",
                         PelmoraResourceUtil::getJewelImagePath(jewelrow::currentItem(row.itemId),
                                                                PelmoraResourceUtil::JEWEL_IMAGE_MEDIUM));
            item->setText("_get", comma(row.baseCount) + lang("02125"));
            // The final count is put in first so that the up icon is placed past its full width.
            // The end of the loop then replaces it with the count of the step, and the icon need
            // not move as the number grows.
            item->setText("_bonus", comma(row.buffCount) + lang("02125"));
            engine::Node* arrow = item->getObject("_textArrow");
            engine::Node* bonus = item->getObject("_bonus");
            engine::Node* up = item->getObject("_upIconNode");
            if (arrow) arrow->setPositionX(offset);
            if (arrow && bonus) bonus->setPositionX(offset + arrow->getContentSize().width + 16);
            if (bonus && up) up->setPositionX(bonus->getPositionX() + bonus->getContentSize().width + 8);
            item->setText("_have", lang("02127") + comma(row.ownedNum) + lang("02128"));
        }
        item->setText("_bonus", comma(countAt(row, step, countUpSteps)) + lang("02125"));
    }
}

// With 8 steps the ninth call ends the schedule and the sound, so the last step's sound is not
// stopped in the call that starts it.
void JewelRewardPopup::tick() {
    if (countUpStep < countUpSteps) {
        ++countUpStep;
        setDispJewelResultInfo(countUpStep);
        PelmoraSoundManager::getInstance()->playSE("13012", false, 0.0f);
        return;
    }
    unschedule(kTickKey);
    PelmoraSoundManager::getInstance()->stopSENoWait(true);
}

void JewelRewardPopup::onClickedOk(engine::Ref*, unsigned int event) {
    if (event != PartsBase::kTouchUpInside || getIsMovePage()) return;
    setIsMovePage(true);
    if (bonusFlg) {
        // OK may come during the count-up: the ticks end so that none redraws an earlier step, and
        // the final counts show at once. The stop comes before the OK sound so that it cannot
        // silence it.
        unschedule(kTickKey);
        setDispJewelResultInfo(countUpSteps);
        PelmoraSoundManager::getInstance()->stopSENoWait(true);
    }
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    if (callbackOnOk) callbackOnOk(this);
}

void JewelRewardPopup::keyBackClicked() {
    onClickedOk(nullptr, PartsBase::kTouchUpInside);
}
