/*
 * Fills a loaded popup with the level and title of one released story, found through its dearness
 * reward row. The labels' own texts serve as the format strings, so the layout must be loaded
 * before setStoryData is called.
 */
#include "Classes/pelmora/Scene/hideout/popup/HideoutStoryReleasePopup.h"

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/MDearnessStoryRewardDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/Label.h"

HideoutStoryReleasePopup* HideoutStoryReleasePopup::create() {
    return engine::createAutoreleased<HideoutStoryReleasePopup>();
}

HideoutStoryReleasePopup* HideoutStoryReleasePopup::createFromCcb() {
    return dynamic_cast<HideoutStoryReleasePopup*>(PartsBase::loadUI(kLayout));
}

void HideoutStoryReleasePopup::setStoryData(std::int64_t dearnessStoryRewardId) {
    const MDearnessStoryReward reward = MDearnessStoryRewardDao::selectById(dearnessStoryRewardId);
    // Checked before any node is touched, so an unknown story changes neither the labels nor the
    // sprite.
    if (!MStoryDao::isById(reward.storyId)) return;
    if (auto* level = dynamic_cast<engine::Label*>(getObject("_levelLabel")))
        level->setString(PelmoraFormat::format(level->getString(), reward.needTotalDearnessLevel));
    setNodeVisible("_itemSprite", true);
    if (auto* title = dynamic_cast<engine::Label*>(getObject("_storyLabel")))
        title->setString(
            PelmoraFormat::format(title->getString(), MStoryDao::selectById(reward.storyId).storyTitle));
}
