#include "Classes/pelmora/parts/main/worldmap/VignetteButtonCell.h"

#include <algorithm>
#include <string>

#include "Classes/pelmora/data/quest/MAreaGroupDao.h"
#include "Classes/pelmora/logic/World2MapVignetteLogic.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"

namespace {
const engine::Color3B kUnopenedTint(60, 60, 60);
}

VignetteButtonCell* VignetteButtonCell::create() {
    return engine::createAutoreleased<VignetteButtonCell>();
}

VignetteButtonCell* VignetteButtonCell::createFromLayout() {
    auto* cell = dynamic_cast<VignetteButtonCell*>(PartsBase::loadUI(kLayout));
    if (!cell)
        engine::log(engine::LogLevel::Error, "VignetteButtonCell: %s has no cell at its root", kLayout);
    return cell;
}

void VignetteButtonCell::setupData(const AreaGroupStatusData& data) {
    _data = data;
    const MAreaGroup& group = MAreaGroupDao::selectById(data.areaGroupId);
    setImg("vinet", "images/ui/" + World2MapVignetteLogic::getVignetteImagePath(group));
    setNodeColor("vinet", data.isOpened ? engine::Color3B::WHITE : kUnopenedTint);
    setNodeVisible("node_next", data.hasNextMark);
    setNodeVisible("img_cloud", !data.isOpened || data.isReleasePending);
    setNodeOpacity("img_cloud", 255);
    setNodeScale("img_cloud", 1.0f, 1.0f);
    const bool complete =
        data.isOpened && data.totalBadgeCount > 0 && data.ownBadgeCount >= data.totalBadgeCount;
    setNodeVisible("node_complete", complete);
    setNodeVisible("node_badge", data.isOpened && data.newQuestGroupCount > 0);
    setText("txt_badge", std::to_string(std::min(data.newQuestGroupCount, kCountLimit)));
    setNodeVisible("node_new",
                   data.isOpened &&
                       PelmoraOptionManager::getInstance()->getVisibleMapVignetteNewMark(data.areaGroupId));
    showActiveMode(data.isActive);
}

void VignetteButtonCell::showActiveMode(bool active) {
    _isActiveMode = active;
    setNodeVisible("node_active", active);
}

void VignetteButtonCell::activateVignetteIcon(const AreaGroupStatusData& data) {
    _data = data;
    auto done = [this] {
        setNodeVisible("img_cloud", false);
        if (_finishedActivationAnim) _finishedActivationAnim();
    };
    engine::Node* cloud = getObject("img_cloud");
    if (!cloud) {
        done();
        return;
    }
    cloud->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::EaseExponentialOut::create(engine::ScaleTo::create(0.5f, 0.2f)),
                              engine::FadeOut::create(0.5f)),
        engine::DelayTime::create(0.5f), engine::CallFunc::create(done)));
}
