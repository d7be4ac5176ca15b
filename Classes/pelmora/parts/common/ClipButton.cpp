/*
 * Walks up the parent chain on each entry and remembers the nearest scroll view or page view. At
 * most one of the two pointers is set; both stay null when no ancestor is such a container.
 */
#include "Classes/pelmora/parts/common/ClipButton.h"

#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/ui/ScrollView.h"

ClipButton* ClipButton::create() {
    return engine::createAutoreleased<ClipButton>();
}

void ClipButton::onEnter() {
    ControlButton::onEnter();
    // Clearing both first keeps a button that was moved to another parent from holding its former
    // container.
    m_scrollView = nullptr;
    m_pageView = nullptr;
    for (engine::Node* n = getParent(); n; n = n->getParent()) {
        if (auto* scroll = dynamic_cast<engine::ScrollView*>(n)) {
            m_scrollView = scroll;
            return;
        }
        if (auto* page = dynamic_cast<ImprovedPageView*>(n)) {
            m_pageView = page;
            return;
        }
    }
}
