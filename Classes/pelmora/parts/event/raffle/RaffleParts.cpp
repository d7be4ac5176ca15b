/*
 * Drives three nodes of the raffle top. The top panel fits its background to the window height on
 * entering and writes the two closing dates. The apply button must be given its state through
 * setupButton, which picks a face and a type from the synced time and the player's stored status;
 * the click handler then reads that type to decide whether a tap counts. The prize animation
 * starts the timeline of an effect and reports its end through a callback.
 */
#include "Classes/pelmora/parts/event/raffle/RaffleParts.h"

#include <ctime>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/event/TUserRaffleBoxPartStatusDao.h"
#include "Classes/pelmora/logic/RaffleLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Director.h"

namespace {

// The two classes share this file; each names its own source in the member log.
constexpr const char* kTopPartsSource = "Classes/pelmora/parts/event/raffle/RaffleTopParts";
constexpr const char* kApplyButtonSource = "Classes/pelmora/parts/event/raffle/RaffleApplyButton";

// The apply button's types.
enum ButtonType : int { Apply = 0, ApplyDoubleChance = 1, Result = 2, CampaignFinish = 3 };

// The prize animation's timeline of a receive effect.
const char* timelineFor(int effectType) {
    if (effectType == 0) return "rainbow";
    if (effectType == 1) return "gold";
    return "silver";
}

// The text behind formatId receives month, day, weekday name, hour and minute in that order, so a
// translation has to fit those five values. tm_mon counts from 0, hence the + 1: a date in
// December has tm_mon 11 and is shown as 12.
std::string closingText(const char* formatId, const std::string& date) {
    const std::tm t = DateUtil::convertTimestampStringToTm(date);
    return PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang(formatId), t.tm_mon + 1,
                                 t.tm_mday, DateUtil::getWeekDayByIndex(t.tm_wday), t.tm_hour, t.tm_min);
}

} // namespace

// RaffleTopParts

RaffleTopParts* RaffleTopParts::create() {
    return engine::createAutoreleased<RaffleTopParts>();
}

RaffleTopParts* RaffleTopParts::createFromCcbFile(const std::string& path) {
    // Made with new, so this function owns the reference and gives it up once the graph is read.
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root = reader->readNodeGraphFromFile(path.c_str());
    reader->release();
    return dynamic_cast<RaffleTopParts*>(root);
}

RaffleTopParts::~RaffleTopParts() {
    memberbinding::release(img_background);
    memberbinding::release(txt_date_apply);
    memberbinding::release(txt_date_receive);
}

bool RaffleTopParts::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target == this && name) {
        PELMORA_BIND_MEMBER_OF(kTopPartsSource, "img_background", img_background)
        PELMORA_BIND_MEMBER_OF(kTopPartsSource, "txt_date_apply", txt_date_apply)
        PELMORA_BIND_MEMBER_OF(kTopPartsSource, "txt_date_receive", txt_date_receive)
    }
    return CoreCCBNode::onAssignCCBMemberVariable(target, name, node);
}

void RaffleTopParts::onEnter() {
    CoreCCBNode::onEnter();
    // A missing picture or one without height would make the division below fail, so the layout's
    // own scale is kept.
    if (!img_background || img_background->getContentSize().height <= 0) return;
    // The picture fills the window's height: 640 over a 320 high picture gives 2. The width takes
    // the same factor, so the proportions stay but the sides need not meet the window's edges.
    const float scale =
        engine::Director::getInstance()->getWinSize().height / img_background->getContentSize().height;
    img_background->setScale(scale);
}

void RaffleTopParts::setupDateText(const std::string& applyEndDate, const std::string& showEndDate) {
    if (txt_date_apply) txt_date_apply->setString(closingText("01914", applyEndDate));
    if (txt_date_receive) txt_date_receive->setString(closingText("01915", showEndDate));
}

// RaffleApplyButton

RaffleApplyButton* RaffleApplyButton::create() {
    return engine::createAutoreleased<RaffleApplyButton>();
}

RaffleApplyButton::~RaffleApplyButton() {
    // Addresses are listed rather than values, so that release works on the fields themselves and
    // not on copies.
    for (engine::Node** face : {&node_apply, &node_apply_w_chance, &node_result_tomorrow, &node_result_today,
                                &node_campaign_finish})
        memberbinding::release(*face);
}

bool RaffleApplyButton::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target == this && name) {
        PELMORA_BIND_MEMBER_OF(kApplyButtonSource, "node_apply", node_apply)
        PELMORA_BIND_MEMBER_OF(kApplyButtonSource, "node_apply_w_chance", node_apply_w_chance)
        PELMORA_BIND_MEMBER_OF(kApplyButtonSource, "node_result_tomorrow", node_result_tomorrow)
        PELMORA_BIND_MEMBER_OF(kApplyButtonSource, "node_result_today", node_result_today)
        PELMORA_BIND_MEMBER_OF(kApplyButtonSource, "node_campaign_finish", node_campaign_finish)
    }
    return CoreCCBNode::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler RaffleApplyButton::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const char* name) {
    static constexpr handlertable::Button<RaffleApplyButton> kButtons[] = {
        {"onClickedApplyButton", &RaffleApplyButton::onClickedApplyButton},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return CoreCCBNode::onResolveCCBCCControlSelector(target, name);
}

void RaffleApplyButton::onClickedApplyButton(engine::Ref*, unsigned int) {
    // Relies on the order of ButtonType: the two types that can still apply lie below Result, so a
    // result face (2) or a finished campaign (3) ignores the tap.
    if (_buttonType >= Result || !_onApply) return;
    // The copy keeps the function alive if the call replaces _onApply or destroys this button;
    // nothing of the button is used afterwards.
    auto apply = _onApply;
    apply();
}

void RaffleApplyButton::show(engine::Node* face) {
    if (face) face->setVisible(true);
}

// All faces are hidden first, so calling this again after a status change leaves no old face
// behind. The tests run in order of priority: a finished period wins over whatever the player's
// status is. With an end time of 1000 the period is open at 1000 and over at 1001.
void RaffleApplyButton::setupButton(bool doubleChanceEnabled, const std::string& applyEndDate,
                                    std::int64_t activeBoxPartId, const std::string& activeBoxPartStartDate) {
    for (engine::Node* face :
         {node_apply, node_apply_w_chance, node_result_tomorrow, node_result_today, node_campaign_finish})
        if (face) face->setVisible(false);
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    // At the very end second the period is still open.
    if (DateUtil::timeValueOf(applyEndDate) < now) {
        show(node_campaign_finish);
        _buttonType = CampaignFinish;
        return;
    }
    const TUserRaffleBoxPartStatus& status =
        TUserRaffleBoxPartStatusDao::selectById(PlatformUtils::getAccountId<long long>(), activeBoxPartId);
    // An account id of 0 marks a status that does not exist, meaning the player has not applied
    // for this box part yet.
    if (status.accountId == 0) {
        show(node_apply);
        _buttonType = Apply;
        return;
    }
    // Has to come before the result test, which accepts status 0 as well and would hide the double
    // chance.
    if (status.raffleBoxPartStatus == 0 && doubleChanceEnabled) {
        show(node_apply_w_chance);
        _buttonType = ApplyDoubleChance;
        return;
    }
    // Status 0 gets here only when the double chance is off. Both result faces share one type,
    // since they differ only in the day they announce.
    if (status.raffleBoxPartStatus == 0 || status.raffleBoxPartStatus == 1) {
        _buttonType = Result;
        show(RaffleLogic::isResultTomorrow(activeBoxPartStartDate) ? node_result_tomorrow
                                                                   : node_result_today);
    }
}

// RafflePrizeReceiveAnim

RafflePrizeReceiveAnim* RafflePrizeReceiveAnim::create() {
    return engine::createAutoreleased<RafflePrizeReceiveAnim>();
}

void RafflePrizeReceiveAnim::runAnimation(int effectType) {
    // The animation manager is expected as the node's user object. Without it nothing plays, and
    // no end is reported from here.
    auto* manager = dynamic_cast<engine::LayoutAnimationManager*>(getUserObject());
    if (!manager) return;
    // The delegate is set before the start, so the end of the timeline comes back to this node.
    manager->setDelegate(this);
    manager->runAnimationsForSequenceNamed(timelineFor(effectType));
}

void RafflePrizeReceiveAnim::completedAnimationSequenceNamed(const char*) {
    // Held in a local copy, so the callback may replace _onFinish while it runs.
    if (auto finish = _onFinish) finish();
}
