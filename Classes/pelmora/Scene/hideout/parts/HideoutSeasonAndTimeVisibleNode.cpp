/*
 * Shows or hides a decoration by comparing two names from the layout with the hideout's present
 * season and time slot. Both properties must be assigned before onNodeLoaded, which makes the
 * first decision. Nothing here watches for changes, so updateVisible has to be called again when
 * the season, the slot or the sleep state changes.
 */
#include "Classes/pelmora/Scene/hideout/parts/HideoutSeasonAndTimeVisibleNode.h"

#include <cstring>

#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "engine/2d/ParticleSystem.h"

HideoutSeasonAndTimeVisibleNode* HideoutSeasonAndTimeVisibleNode::create() {
    return engine::createAutoreleased<HideoutSeasonAndTimeVisibleNode>();
}

bool HideoutSeasonAndTimeVisibleNode::onAssignCCBCustomProperty(engine::Ref* target, const char* name,
                                                                const engine::Value& value) {
    (void)target;
    if (!name) return true;
    if (std::strcmp(name, "season") == 0)
        season = value.asString();
    else if (std::strcmp(name, "time") == 0)
        time = value.asString();
    return true;
}

void HideoutSeasonAndTimeVisibleNode::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    (void)node;
    (void)loader;
    updateVisible();
    // Particles inside the node move with it.
    NodeUtility::recursiveFunction(this, [](engine::Node* n) {
        if (auto* particles = dynamic_cast<engine::ParticleSystem*>(n))
            particles->setPositionType(engine::ParticleSystem::PositionType::GROUPED);
    });
}

void HideoutSeasonAndTimeVisibleNode::updateVisible() {
    // The season is settled first: if one is named and does not match, the node is hidden whatever
    // its time says, and the slot is not looked up.
    if (!season.empty() && season != HideoutWork::getCurrentSeason().folderName.view()) {
        setVisible(false);
        return;
    }
    const MHideoutTimeSlot slot =
        HideoutWork::isSleeping() ? HideoutWork::getSleepingTimeSlot() : HideoutWork::getCurrentTimeSlot();
    setVisible(time.empty() || time == slot.replaceText.view());
}
