/*
 * Splits leaving a screen into two steps: leaveTo hands over the next action and starts hiding the
 * caption, and notifyCaptionEndComplete runs the stored action when the caption reports its end.
 * The menus from showMenus take the same road, so their scene change waits for the caption too.
 */
#include "Classes/pelmora/Scene/prince/PrinceScreenLayer.h"

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"

void PrinceScreenLayer::playSound(const char* cue) {
    if (cue) PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

std::string PrinceScreenLayer::langText(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}

void PrinceScreenLayer::changeSceneNow(int sceneType, SceneParameter* parameter) {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(sceneType, parameter));
}

// Searches depth first: a child is tested before its own subtree, and that subtree before the next
// sibling. The starting node itself is not tested, must not be null, and no match gives null.
engine::Node* PrinceScreenLayer::findBelow(engine::Node* from, const std::string& name) {
    for (engine::Node* child : from->getChildren()) {
        if (child->getName() == name) return child;
        if (engine::Node* hit = findBelow(child, name)) return hit;
    }
    return nullptr;
}

void PrinceScreenLayer::showMenus() {
    auto leave = [this](PelmoraSceneType type) {
        leaveTo(
            [type] { ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(type, nullptr)); });
        return true;
    };
    showGlobalMainMenu(true, 0.4f, 0.2f, leave);
    showStatusBar(true, 0.5f, 0.2f, leave, true);
}

void PrinceScreenLayer::leaveTo(std::function<void()> action) {
    lockForLeave(captionEndAction, std::move(action));
    hideCaption();
}

void PrinceScreenLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    // A leave asked for during entry (a prince that is gone) must not be undone by the show.
    if (captionEndAction)
        hideCaption();
    else
        showCaption();
}

void PrinceScreenLayer::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

void PrinceScreenLayer::notifyCaptionEndComplete(Caption*) {
    if (!captionEndAction) return;
    std::function<void()> action = std::move(captionEndAction);
    // Emptied before the call, because the action may replace the scene or store a new action, and
    // a moved-from std::function has no guaranteed state.
    captionEndAction = nullptr;
    action();
}
