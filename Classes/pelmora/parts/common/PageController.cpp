/*
 * Lays out one tagged dot for each page and moves the lit state between dots as the page changes.
 */
#include "Classes/pelmora/parts/common/PageController.h"

#include "Classes/pelmora/parts/common/PageGuidePoint.h"

PageController* PageController::create() {
    return engine::createAutoreleased<PageController>();
}

void PageController::setConfig(PageControllerConfig config) {
    removeAllChildren();
    m_currentPage = 0;
    m_pageCount = config.pageCount;
    // Three dots with spacing 10 stand at -10, 0 and 10.
    float x = static_cast<float>(config.pageCount - 1) * config.spacing * -0.5f;
    for (int i = 0; i < m_pageCount; ++i) {
        PageGuidePoint* dot = PageGuidePoint::create();
        dot->setTag(i);
        dot->setPosition(engine::Vec2(x, 0));
        addChild(dot);
        x += config.spacing;
    }
}

// A page without a dot puts out the old dot and lights none.
void PageController::setCurrentPage(int page) {
    if (auto* dot = dynamic_cast<PageGuidePoint*>(getChildByTag(m_currentPage))) dot->setState(false);
    m_currentPage = page;
    if (auto* dot = dynamic_cast<PageGuidePoint*>(getChildByTag(page))) dot->setState(true);
}
