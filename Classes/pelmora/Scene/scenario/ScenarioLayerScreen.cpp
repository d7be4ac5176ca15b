// The reader's whole-screen presentation of a line: where an open menu stands beside the still
// design's balloon, the shakes of the whole screen, and the long background effect.
#include "Classes/pelmora/Scene/scenario/ScenarioLayer.h"

#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/data/story/MStoryTextEffectDao.h"
#include "Classes/pelmora/logic/StoryDesignVersionLogic.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"

namespace {
constexpr int kBgLongEffectTag = 401;
constexpr int kLongEffectType = 1;
} // namespace

void ScenarioLayer::updateMenuDesign(const MStoryText& line) {
    if (!StoryDesignVersionLogic::needToChangeStillDesign(_story.designVersion, line.forceDesignVersion))
        return;
    if (!getObject("_menuBaseNode")) return;
    const bool balloon = isShown(_stillBalloon.get());
    // Only an open menu that no longer fits moves; a closed one stays closed.
    const bool misplaced =
        (getNodeVisible("_menuBaseNode") && balloon) || (getNodeVisible("_menuTopBaseNode") && !balloon);
    if (!misplaced) return;
    setNodeVisible("_menuBaseNode", !balloon);
    setNodeVisible("_menuTopBaseNode", balloon);
}

void ScenarioLayer::updateWindowAnimation(const MStoryText& line) {
    setPosition(engine::Vec2(0.f, 0.f));
    if (engine::Node* text = _textPlayNode.get()) text->setPosition(_textPlayNodePosition);
    const bool characterFirst =
        line.leftCharaEffectId[0] == 1 || line.centerCharaEffectId[0] == 1 || line.rightCharaEffectId[0] == 1;
    const float delay = characterFirst ? 0.5f : 0.f;
    for (std::size_t i = 0; i < line.allEffectId.size(); ++i) {
        if (i == 8 && line.allEffectId[9] > 8999) continue;
        theEntireAnimation(line.allEffectId[i], delay);
    }
}

void ScenarioLayer::updateLongTimeBgEffect(const MStoryText& line) {
    const int id = line.allEffectId[7];
    if (MStoryTextEffectDao::isById(id)) {
        const MStoryTextEffect effect = MStoryTextEffectDao::selectById(id);
        // Another kind of effect leaves the long one on screen.
        if (effect.effectType != kLongEffectType) return;
        if (!effect.ccbFile.empty()) {
            if (_bgLongEffectId == id) return;
            // A swap keeps the caches (the next effect is read at once) and the id: a layout
            // that fails to load leaves the old id naming nothing on screen.
            removeBgLongEffect(false);
            engine::Node* holder = _bgLongEffectAddNode.get();
            auto* part =
                holder ? dynamic_cast<PartsBase*>(PartsBase::loadUI(effect.ccbFile.c_str())) : nullptr;
            if (!part) {
                // Nothing is on screen now; a later line naming it tries again.
                engine::log(engine::LogLevel::Warn,
                            "ScenarioLayer: the long background effect %d could not be read", id);
                return;
            }
            part->setTag(kBgLongEffectTag);
            if (engine::LayoutAnimationManager* manager = part->getAnimationManager())
                manager->setDelegate(this);
            holder->addChild(part);
            _bgLongEffectId = id;
            return;
        }
    }
    removeBgLongEffectAddNode();
}

void ScenarioLayer::removeBgLongEffectAddNode() {
    removeBgLongEffect(true);
    _bgLongEffectId = 0;
}

void ScenarioLayer::removeBgLongEffect(bool purge) {
    if (engine::Node* holder = _bgLongEffectAddNode.get()) {
        if (engine::Node* effect = holder->getChildByTag(kBgLongEffectTag)) {
            effect->stopAllActions();
            if (auto* part = dynamic_cast<PartsBase*>(effect))
                if (engine::LayoutAnimationManager* manager = part->getAnimationManager())
                    manager->setDelegate(nullptr);
            effect->removeFromParentAndCleanup(true);
            if (purge) PurgeUtil::purgeCachedDataWithoutFont();
        }
    }
}
