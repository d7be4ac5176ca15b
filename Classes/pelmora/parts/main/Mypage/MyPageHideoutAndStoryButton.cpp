/*
 * Joins two nested parts of one layout and passes their presses on to callbacks set from outside.
 * The nested parts are looked up by name on each use and checked by class, so no pointer to them
 * is kept that could go stale. The badge and the open look are read from ConfigMypage only while
 * setupBadgeImage and setupRestricted run, so both have to be called again once that state
 * changes.
 */
#include "Classes/pelmora/parts/main/Mypage/MyPageHideoutAndStoryButton.h"

#include <cstring>

#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageHideoutButton.h"
#include "Classes/pelmora/parts/main/PrinceStoryIcon.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/base/Selectors.h"

namespace {
constexpr const char* kHideoutButton = "ccb_hideout_btn";
constexpr const char* kHeart = "_heartIcon";
constexpr const char* kBadge = "node_badge";
} // namespace

MyPageHideoutAndStoryButton* MyPageHideoutAndStoryButton::create() {
    auto* part = new MyPageHideoutAndStoryButton();
    if (!part->init()) {
        delete part;
        return nullptr;
    }
    part->autorelease();
    return part;
}

engine::SEL_CCControlHandler MyPageHideoutAndStoryButton::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                        const char* name) {
    static constexpr handlertable::Button<MyPageHideoutAndStoryButton> kButtons[] = {
        {"pressedHideout:", &MyPageHideoutAndStoryButton::pressedHideout},
    };
    // A name missing from the table falls through to PartsBase instead of failing here.
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

void MyPageHideoutAndStoryButton::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Living particles travel with the pair as it slides.
    if (engine::Node* hideout = getObject("node_hideout"))
        NodeUtility::recursiveFunction(hideout, [](engine::Node* node) {
            if (auto* particles = dynamic_cast<engine::ParticleSystem*>(node))
                particles->setPositionType(engine::ParticleSystem::PositionType::GROUPED);
        });
}

void MyPageHideoutAndStoryButton::onEnter() {
    PartsBase::onEnter();
    // A layout is loaded before the part enters the scene, so if this node also sits under
    // node_hideout, RELATIVE replaces the GROUPED set at load.
    if (auto* particles = dynamic_cast<engine::ParticleSystem*>(getObject("particle")))
        particles->setPositionType(engine::ParticleSystem::PositionType::RELATIVE);
}

MyPageHideoutButton* MyPageHideoutAndStoryButton::hideoutButton() const {
    return dynamic_cast<MyPageHideoutButton*>(getObject(kHideoutButton));
}

void MyPageHideoutAndStoryButton::setCallbackPressedPrinceStoryBtn(std::function<void()> callback) {
    // The callback is kept by the icon and not by this part, so a call made before the layout is
    // loaded, or without the icon, drops it.
    if (auto* icon = dynamic_cast<PrinceStoryIcon*>(getObject("ccb_princeStory")))
        icon->setClickedPrinceStoryButton(std::move(callback));
}

engine::Rect MyPageHideoutAndStoryButton::getPrinceStoryRect() {
    auto* icon = dynamic_cast<PrinceStoryIcon*>(getObject("ccb_princeStory"));
    // Without the icon the caller gets an empty rectangle at the origin, not an error.
    return icon ? icon->getPrinceStoryButtonRect() : engine::Rect();
}

void MyPageHideoutAndStoryButton::openHideoutAndStoryButton() {
    // A tween of 0 starts the timeline at once, with no blend from the current pose.
    runAnimationsForSequenceNamedTweenDuration("open", 0);
}

void MyPageHideoutAndStoryButton::closeHideoutAndStoryButton() {
    runAnimationsForSequenceNamedTweenDuration("close", 0);
}

void MyPageHideoutAndStoryButton::setupBadgeImage() {
    ConfigMypage* mypage = ConfigMypage::getInstance();
    // Both are hidden first because the date branch returns early: a badge left over from an
    // earlier call would otherwise stay beside the heart.
    setNodeVisible(kHeart, false);
    setNodeVisible(kBadge, false);
    if (mypage->getDateTodayFlg()) {
        setNodeVisible(kHeart, true);
        return;
    }
    if (auto* badge = dynamic_cast<LabeledAttensionBadge*>(getObject(kBadge))) {
        badge->setVisible(mypage->badgeVisibleFlg);
        badge->setLabelText("N");
    }
}

void MyPageHideoutAndStoryButton::setupRestricted() {
    if (MyPageHideoutButton* button = hideoutButton())
        button->runAnimationsForSequenceNamedTweenDuration(
            ConfigMypage::getInstance()->isOpenFunction(FUNCTION_TYPE_HIDEOUT) ? "open" : "notOpen", 0);
}

void MyPageHideoutAndStoryButton::pressedHideout(engine::Ref*, unsigned int event) {
    if (event != kTouchUpInside || !m_pressedHideout) return;
    // The handler receives null when the button is absent or of another class, so it must check
    // before calling playEffect.
    m_pressedHideout(hideoutButton());
}
