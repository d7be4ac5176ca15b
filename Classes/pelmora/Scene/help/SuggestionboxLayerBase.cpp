/*
 * Sets up the menus and caption for the suggestion box screens on entry, and shows the caption
 * once the transition has finished.
 */
#include "Classes/pelmora/Scene/help/SuggestionboxLayerBase.h"

#include "Classes/pelmora/Config/ConfigSuggestionboxTop.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"

bool SuggestionboxLayerBase::showMenusAndCaption() {
    const bool menus = ConfigSuggestionboxTop::getInstance()->getIsVisibleMenu();
    if (menus) {
        auto onMenu = leaveByMenu();
        showGlobalMainMenu(true, 0.4f, 0.2f, onMenu);
        showStatusBar(true, 0.5f, 0.2f, onMenu, true);
    }
    setCaption(SCENE_SUGGESTIONBOX_TOP, menus, this);
    // The list screen uses this to choose between asking for its list and logging in first.
    return menus;
}

void SuggestionboxLayerBase::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
}
