/*
 * Fills an event banner cell and keeps trying for its picture. setDispData stores the banner,
 * calls showImage at once and, while the picture is missing, again every second. Once the file is
 * there, showImage shows it, decides on the remaining time and starts the scaling, in that order
 * because runScaleAnim checks whether the time is visible.
 */
#include "Classes/pelmora/parts/information/EventBannerCellNode.h"

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateActivationConditionLogic.h"
#include "Classes/pelmora/data/MBannerGroupDao.h"
#include "Classes/pelmora/data/MDateActivationConditionDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/download/PelmoraDownloader.h"
#include "Classes/pelmora/logic/QuestOpenConditionCheckLogic.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInterval.h"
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

void EventBannerCellNode::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Keeps the layout's own scale, since showImage later sets this node to 0.6 and runScaleAnim
    // must know what to grow back to.
    if (engine::Node* scaled = getObject("_timeScaleNode")) m_timeNodeScale = scaled->getScale();
}

void EventBannerCellNode::setDispData(const MBanner& banner) {
    m_banner = banner;
    if (m_head) setText("txt_title", MBannerGroupDao::selectById(m_banner.bannerGroupId).groupName);
    // The cell may still be waiting for its previous banner's picture, so that timer goes first.
    if (isScheduled("showImage")) unschedule("showImage");
    if (!showImage())
        schedule(
            [this](float) {
                if (showImage()) unschedule("showImage");
            },
            1.0f, "showImage");
}

// Returns true when no further try is needed, which is not the same as a picture being shown.
bool EventBannerCellNode::showImage() {
    PelmoraDownloader::TargetInfo target;
    const bool named = PelmoraDownloader::makeVolatileTarget(m_banner.imageId, target);
    if (!named || !engine::FileUtils::getInstance()->isFileExist(target.path)) {
        setNodeVisible("_bannerImage", false);
        // Shrunk while hidden, so that the picture grows to full size when it arrives.
        setNodeScale("_bannerImage", 0.6f, 0.6f);
        setNodeVisible("_timeNode", false);
        setNodeScale("_timeScaleNode", 0.6f, 0.6f);
        // A name refused as a file name never arrives: no more checks for it.
        return !named;
    }
    setImg("_bannerImage", target.path);
    setNodeVisible("_bannerImage", true);
    setupRemainTime();
    runScaleAnim();
    return true;
}

void EventBannerCellNode::setupRemainTime() {
    setNodeVisible("_timeNode", false);
    if (m_banner.showDateFlg != 1 || !MDateActivationConditionDao::isById(m_banner.dateActivationId)) return;
    const long remain = DateActivationConditionLogic::getSpanRemainTime(
        m_banner.dateActivationId, static_cast<long>(TimeSyncLogic::getInstance()->getSyncedUnixTime()));
    const long limit =
        static_cast<long>(PelmoraAppConfig::getAsInt(APP_CONFIG_QUEST_REMAIN_TIME_MAX_HOURS, 0)) * 3600;
    // With a setting of 24 the limit is 86400 seconds: 86400 left is shown, 86401 is not. A
    // setting of 0 hides every value.
    if (remain <= 0 || remain > limit) return;
    setText("_txtTime", QuestOpenConditionCheckLogic::makeRamainTimeString(remain));
    setNodeVisible("_timeNode", true);
}

void EventBannerCellNode::runScaleAnim() {
    // A picture found while already at full scale gets no animation.
    if (auto* picture = getObjectAs<engine::Sprite>("_bannerImage"); picture && picture->getScale() != 1.f)
        picture->runAction(engine::ScaleTo::create(0.1f, 1.f));
    engine::Node* time = getObject("_timeNode");
    engine::Node* scaled = getObject("_timeScaleNode");
    if (time && time->isVisible() && scaled && scaled->getScale() != m_timeNodeScale)
        scaled->runAction(engine::ScaleTo::create(0.1f, m_timeNodeScale));
}
