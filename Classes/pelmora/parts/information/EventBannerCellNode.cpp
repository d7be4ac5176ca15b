#include "Classes/pelmora/parts/information/EventBannerCellNode.h"

#include "Classes/pelmora/download/PelmoraDownloader.h"
#include "engine/2d/Sprite.h"
#include "engine/platform/FileUtils.h"

EventBannerCellNode* EventBannerCellNode::create() {
    return engine::createAutoreleased<EventBannerCellNode>();
}

EventBannerCellNode* EventBannerCellNode::createFromFile(bool head) {
    auto* cell = dynamic_cast<EventBannerCellNode*>(
        PartsBase::loadUI(head ? "ccbi/parts/information/HeadEventBannerCellNode"
                               : "ccbi/parts/information/EventBannerCellNode"));
    if (cell) cell->m_head = head;
    return cell;
}

void EventBannerCellNode::setDispData(const MBanner& banner) {
    m_banner = banner;
    if (isScheduled("showImage")) unschedule("showImage");
    if (!showImage())
        schedule(
            [this](float) {
                if (showImage()) unschedule("showImage");
            },
            1.0f, "showImage");
}

bool EventBannerCellNode::showImage() {
    PelmoraDownloader::TargetInfo target;
    if (!PelmoraDownloader::makeVolatileTarget(m_banner.imageId, target)) return true; // never arrives
    if (!engine::FileUtils::getInstance()->isFileExist(target.path)) return false;
    setImg("_bannerImage", target.path);
    return true;
}
