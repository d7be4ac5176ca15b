#include "Classes/pelmora/parts/common/Caption.h"

#include <cstring>

#include "engine/2d/Label.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/ui/ControlButton.h"

Caption* Caption::create() {
    return engine::createAutoreleased<Caption>();
}

bool Caption::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    const std::string member = name ? name : "";
    if (member == "backButton") {
        m_backButton = dynamic_cast<engine::ControlButton*>(node);
        if (m_backButton)
            m_backButton->addTargetWithActionForControlEvents(this, cccontrol_selector(Caption::onBack),
                                                              engine::Control::EventType::TOUCH_UP_INSIDE);
        return m_backButton != nullptr;
    }
    if (member == "backButtonTxt") return (m_backButtonTxt = node) != nullptr;
    if (member == "captionName") return (m_captionName = dynamic_cast<engine::Label*>(node)) != nullptr;
    if (member == "captionSubName") return (m_captionSubName = node) != nullptr;
    if (member == "captionTitleImg") return (m_captionTitleImg = node) != nullptr;
    return false;
}

void Caption::onBack(engine::Ref*, unsigned int) {
    if (m_delegate) m_delegate->pressedBack(this);
}

void Caption::setBackVisible(bool visible) {
    if (m_backButton) m_backButton->setVisible(visible);
    if (m_backButtonTxt) m_backButtonTxt->setVisible(visible);
}

void Caption::setCaptionName(const std::string& name) {
    if (!m_captionName) return;
    m_captionName->setString(name);
    // A long title is drawn smaller so that it stays inside the strip.
    if (m_captionName->getContentSize().width > 154) {
        m_captionName->setPositionY(-9);
        m_captionName->setScale(0.78571427f);
    } else {
        m_captionName->setPositionY(-7);
        m_captionName->setScale(1);
    }
}

void Caption::setButtonEnable(bool enable) {
    if (m_backButton) m_backButton->setEnabled(enable);
}

void Caption::runTimeline(const char* name) {
    auto* manager = dynamic_cast<engine::LayoutAnimationManager*>(getUserObject());
    if (!manager) return;
    const char* running = manager->getRunningSequenceName();
    if (running && std::strcmp(running, name) == 0) return;
    manager->runAnimationsForSequenceNamed(name);
}

void Caption::show() {
    runTimeline("start");
}
void Caption::hide() {
    runTimeline("end");
}

void Caption::setCaptionTileImgVisible(bool visible) {
    if (m_captionTitleImg) m_captionTitleImg->setVisible(visible);
}

void Caption::completedAnimationSequenceNamed(const char* name) {
    if (!m_delegate || !name) return;
    if (std::strcmp(name, "start") == 0) m_delegate->notifyCaptionStartComplete(this);
    if (std::strcmp(name, "end") == 0) m_delegate->notifyCaptionEndComplete(this);
}

CaptionLoader* CaptionLoader::loader() {
    auto* l = new CaptionLoader();
    l->autorelease();
    return l;
}

engine::Node* CaptionLoader::createNode(engine::Node*, engine::LayoutReader*) {
    return Caption::create();
}
