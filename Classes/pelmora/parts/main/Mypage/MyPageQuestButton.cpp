#include "Classes/pelmora/parts/main/Mypage/MyPageQuestButton.h"

#include <cstring>

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/main/PrinceStoryIcon.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Selectors.h"

MyPageQuestButton* MyPageQuestButton::create() {
    auto* part = new MyPageQuestButton();
    if (!part->init()) {
        delete part;
        return nullptr;
    }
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

bool MyPageQuestButton::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target == this && name && std::strcmp(name, "particle") == 0) {
        if (!dynamic_cast<engine::ParticleSystem*>(node))
            layoutmembers::reportAssertion("Classes/pelmora/parts/main/Mypage/MyPageQuestButton", __LINE__);
        else
            m_particle = node;
        return true;
    }
    if (target == this && name && std::strcmp(name, "ccb_princeStory") == 0) {
        if (!dynamic_cast<PrinceStoryIcon*>(node))
            layoutmembers::reportAssertion("Classes/pelmora/parts/main/Mypage/MyPageQuestButton", __LINE__);
        else
            m_princeStory = node;
        return true;
    }
    return PartsBase::onAssignCCBMemberVariable(target, name, node);
}

void MyPageQuestButton::onEnter() {
    PartsBase::onEnter();
    if (auto* particles = dynamic_cast<engine::ParticleSystem*>(m_particle.get()))
        particles->setPositionType(engine::ParticleSystem::PositionType::RELATIVE);
}

void MyPageQuestButton::pressedQuest(engine::Ref*, unsigned int event) {
    if (event != kTouchUpInside) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    if (m_pressedQuest) m_pressedQuest();
}

void MyPageQuestButton::setCallbackPressedPrinceStoryBtn(std::function<void()> callback) {
    if (auto* icon = dynamic_cast<PrinceStoryIcon*>(m_princeStory.get()))
        icon->setClickedPrinceStoryButton(std::move(callback));
}

engine::Rect MyPageQuestButton::getPrinceStoryRect() {
    auto* icon = dynamic_cast<PrinceStoryIcon*>(m_princeStory.get());
    return icon ? icon->getPrinceStoryButtonRect() : engine::Rect();
}

engine::Rect MyPageQuestButton::getButtonRect() {
    engine::Node* button = getObject("_questButton");
    if (!button || !button->getParent()) return engine::Rect();
    const engine::Vec2 world = button->getParent()->convertToWorldSpace(button->getPosition());
    const engine::Size& size = button->getContentSize();
    return engine::Rect(world.x - size.width / 2, world.y - size.height / 2, size.width, size.height);
}
