/*
 * Connects a quest button and its prince-story icon to callbacks set by the owner. While the
 * layout is read, the base class stores each member and this class then picks up typed references
 * to the particle and the icon. Presses on the quest button are handled here, and those on the
 * icon are passed on to the icon itself. Both rectangles come back empty when their node is
 * absent.
 */
#include "Classes/pelmora/parts/main/Mypage/MyPageQuestButton.h"

#include <string>

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/main/PrinceStoryIcon.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/base/Selectors.h"

namespace {
const layoutmembers::Contract* membersOfMyPageQuestButton() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("particle", engine::ParticleSystem),
        LAYOUT_MEMBER("ccb_princeStory", PrinceStoryIcon),
    };
    // Built on the first call and kept for the program's life, so the pointer handed out stays
    // valid.
    static const layoutmembers::Contract kContract("Classes/pelmora/parts/main/Mypage/MyPageQuestButton",
                                                   kMembers, false);
    return &kContract;
}
// Exists for its initialiser, which registers the contract during static initialisation, before
// any button is created; the value itself is not read.
[[maybe_unused]] const bool kMyPageQuestButtonRegistered =
    registerMemberContract<MyPageQuestButton>(&membersOfMyPageQuestButton);
} // namespace

MyPageQuestButton* MyPageQuestButton::create() {
    auto* part = new MyPageQuestButton();
    if (!part->init()) {
        delete part;
        return nullptr;
    }
    // The caller gets no ownership: add the part to a parent or retain it, or the autorelease pool
    // frees it.
    part->autorelease();
    return part;
}

engine::SEL_CCControlHandler MyPageQuestButton::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const char* name) {
    static constexpr handlertable::Button<MyPageQuestButton> kButtons[] = {
        {"pressedQuest:", &MyPageQuestButton::pressedQuest},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

// The table checks each member's kind as it comes and its presence once the layout is read;
// the two typed members take what it accepted.
bool MyPageQuestButton::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    // The base must run first, because getObjectAs looks the member up by name in what the base
    // has stored.
    const bool taken = PartsBase::onAssignCCBMemberVariable(target, name, node);
    if (target == this && name) {
        const std::string n = name;
        // The first accepted node wins; a later one of the same name does not replace it.
        if (n == "particle" && !m_particle) m_particle = getObjectAs<engine::ParticleSystem>(n);
        if (n == "ccb_princeStory" && !m_princeStory) m_princeStory = getObjectAs<PrinceStoryIcon>(n);
    }
    return taken;
}

void MyPageQuestButton::onEnter() {
    PartsBase::onEnter();
    if (m_particle) m_particle->setPositionType(engine::ParticleSystem::PositionType::RELATIVE);
}

void MyPageQuestButton::pressedQuest(engine::Ref*, unsigned int event) {
    // Only a release inside the button counts as a press; other control events pass without sound
    // or callback.
    if (event != kTouchUpInside) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    if (m_pressedQuest) m_pressedQuest();
}

void MyPageQuestButton::setCallbackPressedPrinceStoryBtn(std::function<void()> callback) {
    // Without the icon the callback is dropped, not kept for later, so set it after the layout has
    // been read.
    if (m_princeStory) m_princeStory->setClickedPrinceStoryButton(std::move(callback));
}

engine::Rect MyPageQuestButton::getPrinceStoryRect() {
    return m_princeStory ? m_princeStory->getPrinceStoryButtonRect() : engine::Rect();
}

engine::Rect MyPageQuestButton::getButtonRect() {
    engine::Node* button = getObject("_questButton");
    if (!button || !button->getParent()) return engine::Rect();
    const engine::Vec2 world = button->getParent()->convertToWorldSpace(button->getPosition());
    const engine::Size& size = button->getContentSize();
    // The button's position is taken as its centre, hence the half sizes: a centre of (320, 200)
    // and a size of 120 by 80 give the origin (260, 160).
    return engine::Rect(world.x - size.width / 2, world.y - size.height / 2, size.width, size.height);
}
