/*
 * Shows a count or short text in one label that the layout binds by name. The label is retained on
 * binding and released in the destructor, and the setters do nothing until it is bound.
 */
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"

#include "Classes/pelmora/parts/common/CommonPopupBinding.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/Label.h"

LabeledAttensionBadge* LabeledAttensionBadge::create() {
    return engine::createAutoreleased<LabeledAttensionBadge>();
}

// Null when the root of the loaded layout is not a LabeledAttensionBadge.
LabeledAttensionBadge* LabeledAttensionBadge::createFromFile() {
    return dynamic_cast<LabeledAttensionBadge*>(PartsBase::loadUI(kLayout));
}

LabeledAttensionBadge::~LabeledAttensionBadge() {
    commonpopup::releaseLabel(m_badgeLabel);
}

bool LabeledAttensionBadge::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                      engine::Node* node) {
    if (target != this || !name || std::string(name) != "_badgeLabel") return false;
    commonpopup::bindLabel(m_badgeLabel, node, "Classes/pelmora/parts/common/LabeledAttensionBadge",
                           __LINE__);
    return true;
}

void LabeledAttensionBadge::setLabelText(const std::string& text) {
    if (!m_badgeLabel) return;
    m_badgeLabel->setString(text);
    m_badgeLabel->setSystemFontSize(10);
}

// A count equal to the limit is still shown as it is. With a limit of 99, 99 gives "99" at size 10
// and 100 gives "99+" at size 7; with a limit of 999, 150 gives "150", also at size 7 because
// three digits need the room.
void LabeledAttensionBadge::setLabelNumText(int count, int limit) {
    if (!m_badgeLabel) return;
    if (count > limit) {
        m_badgeLabel->setString(std::to_string(limit) + "+");
        m_badgeLabel->setSystemFontSize(7);
        m_badgeLabel->setPositionY(0.5f);
        return;
    }
    m_badgeLabel->setString(std::to_string(count));
    if (count > 99) {
        m_badgeLabel->setSystemFontSize(7);
        m_badgeLabel->setPositionY(0.5f);
    } else {
        m_badgeLabel->setSystemFontSize(10);
    }
}

LabeledAttensionBadgeLoader* LabeledAttensionBadgeLoader::loader() {
    auto* l = new LabeledAttensionBadgeLoader();
    l->autorelease();
    return l;
}

engine::Node* LabeledAttensionBadgeLoader::createNode(engine::Node*, engine::LayoutReader*) {
    return LabeledAttensionBadge::create();
}
