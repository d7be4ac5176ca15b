#include "Classes/pelmora/parts/mission/MissionToast.h"

#include <algorithm>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace {

constexpr const char* kNoticeLayout = "ccbi/parts/mission/NoticeMissionProgress";
// The strip on show, and the one leaving while the next comes in.
constexpr int kShownTag = 202;
constexpr int kLeavingTag = 203;
constexpr const char* kDefaultTimeline = "Default Timeline";

using cnlang::lang;

// The bar's share of a count: 0 to 1; without a range (need at or below the start) it is
// full for a finished mission, else empty.
float barFraction(std::int64_t count, std::int64_t needCount, std::int64_t startCount, bool complete) {
    // Reply counts anywhere in 64 bits: the differences are taken in double, not wrapped.
    const double range = static_cast<double>(needCount) - static_cast<double>(startCount);
    if (range <= 0) return complete || count >= needCount ? 1.0f : 0.0f;
    const float fraction =
        static_cast<float>((static_cast<double>(count) - static_cast<double>(startCount)) / range);
    // A count below the display start would give a negative scale, which mirrors the stencil
    // out to the left of the bar's start: it stays at empty.
    return std::max(fraction, 0.0f);
}

} // namespace

MissionToast* MissionToast::create() {
    return engine::createAutoreleased<MissionToast>();
}

void MissionToast::startShow(const std::vector<MissionResult>& results) {
    _queue.assign(results.begin(), results.end());
    show();
}

std::string MissionToast::createRemainingTimeText(std::int64_t s) {
    // The texts are language data: each is checked against its one number.
    if (s < 3600) return PelmoraFormat::format(lang("10463"), std::max<std::int64_t>(1, s / 60));
    if (s < 86400) return PelmoraFormat::format(lang("10462"), s / 3600);
    if (s < 2592000) return PelmoraFormat::format(lang("10461"), s / 86400);
    return lang("10460");
}

void MissionToast::show() {
    if (_queue.empty()) return;
    const MissionResult result = _queue.front();
    _queue.pop_front();
    auto* part = dynamic_cast<PartsBase*>(PartsBase::loadUI(kNoticeLayout));
    if (!part) {
        // Every notice uses this layout: the rest could not be shown either.
        engine::log(engine::LogLevel::Error, "%s cannot be read as a notice; the mission results end here",
                    kNoticeLayout);
        return;
    }
    if (auto* label = dynamic_cast<engine::Label*>(part->getObject("missionLabel")))
        label->setString(TextLabelUtil::trimLineCount(
            TextLabelUtil::convertLineBreakedString(label, result.title, false), 1, u'\u2026'));
    part->setImg("imgReward", PelmoraResourceUtil::getObjectImagePath(
                                  static_cast<GameObjectType>(result.objectType), result.objectId));

    if (auto* mask = dynamic_cast<engine::ClippingNode*>(part->getObject("maskNode"))) {
        const float start = barFraction(result.beforeCount, result.needCount, result.dispStartCount, false);
        const float target =
            barFraction(result.afterCount, result.needCount, result.dispStartCount, result.isComplete);
        if (engine::Node* stencil = mask->getStencil()) stencil->setScaleX(start);
        part->setText("progressLabel",
                      PelmoraFormat::format("%lld/%lld", static_cast<long long>(result.afterCount),
                                            static_cast<long long>(result.needCount)));
        // The notice is the toast's child: its callbacks must not hold the toast, or the two
        // keep each other alive when the screen leaves with a notice on display.
        part->setCallFuncCcb(
            [this, result, target](engine::Node*, PartsBase* owner) { growBar(owner, result, target); });
        if (result.isComplete || result.missionEndDate <= 0) {
            part->setNodeVisible("nodeRemainTime", false);
        } else {
            const std::int64_t s = result.missionEndDate - TimeSyncLogic::getInstance()->getSyncedUnixTime();
            if (s > 0) {
                const std::string text = createRemainingTimeText(s);
                const bool long_ = s > 86399;
                part->setNodeVisible("remainTime", long_);
                part->setNodeVisible("remainTimeAttention", !long_);
                part->setText(long_ ? "remainTime" : "remainTimeAttention", text);
            }
        }
    }
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    part->setPosition(engine::Vec2(win.width * 0.5f, win.height));
    part->setAnimCallback([this](const char* name) {
        if (name && std::string(name) == kDefaultTimeline) leave();
    });
    part->setTag(kShownTag);
    addChild(part, 2147483646);
    DispUtils::PartsRunSequenceNamed(part, "");
}

void MissionToast::growBar(PartsBase* part, const MissionResult& result, float target) {
    auto* mask = part ? dynamic_cast<engine::ClippingNode*>(part->getObject("maskNode")) : nullptr;
    engine::Node* stencil = mask ? mask->getStencil() : nullptr;
    if (!stencil) return;
    engine::FiniteTimeAction* grow = engine::ScaleTo::create(1.0f, target, 1.0f);
    if (!result.isComplete) {
        stencil->runAction(grow);
        return;
    }
    engine::RefPtr<PartsBase> owner(part);
    stencil->runAction(engine::Sequence::create(grow, engine::CallFunc::create([owner] {
                                                    if (engine::Node* stamp = PartsBase::loadUI(kClearLayout))
                                                        owner->addChildObject("nodeClear", stamp);
                                                })));
}

void MissionToast::leave() {
    engine::Node* finishing = getChildByTag(kShownTag);
    if (!finishing) return;
    finishing->setTag(kLeavingTag);
    const engine::Vec2 raised = finishing->getPosition() + engine::Vec2(0, 86);
    engine::RefPtr<MissionToast> keep(this);
    finishing->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(0.4f, raised), engine::FadeOut::create(0.4f),
                              engine::CallFunc::create([keep] { keep->show(); })),
        engine::CallFunc::create([keep] { keep->removeChildByTag(kLeavingTag, true); })));
}
