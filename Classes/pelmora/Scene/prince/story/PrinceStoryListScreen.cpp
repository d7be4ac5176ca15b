/*
 * Starts the story music, passes layout nodes on to the parts base by name, enables the caption
 * once it has opened and lets the scroll bar follow the table.
 */
#include "Classes/pelmora/Scene/prince/story/PrinceStoryListScreen.h"

#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"

void PrinceStoryListScreen::buildViews() {
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
}

bool PrinceStoryListScreen::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    // A null name is turned down before the parts base sees it.
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

void PrinceStoryListScreen::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

void PrinceStoryListScreen::scrollViewDidScroll(engine::ScrollView* view) {
    // Null is normal here: a list that fits its view has no bar.
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}
