#include "Classes/pelmora/Scene/prince/PrinceScreenLayer.h"

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/prince/PrinceSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSkillPopup.h"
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

PrinceSimpleDetailPopup* PrinceScreenLayer::createPrinceDetailPopup(const TUserCard& card,
                                                                    std::function<void(long)> detail,
                                                                    float detailPitch) {
    PrinceSimpleDetailPopup* popup = PrinceSimpleDetailPopup::createPopup(card);
    if (!popup) return nullptr;
    popup->setName(PrinceSimpleDetailPopup::kNodeName);
    const long userCardId = static_cast<long>(card.userCardId);
    popup->callbackOnDetail = [detail = std::move(detail), userCardId,
                               detailPitch](PrinceSimpleDetailPopup*) {
        PelmoraSoundManager::getInstance()->playSE("11001", false, detailPitch);
        detail(userCardId);
    };
    return popup;
}

void PrinceScreenLayer::showMemopiDetailPopup(long userMemoryPieceId, int zOrder,
                                              std::function<void(long)> detail) {
    if (getChildByName(MemopiSimpleDetailPopup::kNodeName)) return;
    MemopiSimpleDetailPopup* popup = MemopiSimpleDetailPopup::createPopup(userMemoryPieceId);
    if (!popup) return;
    popup->setName(MemopiSimpleDetailPopup::kNodeName);
    popup->callbackOnDetail = [detail = std::move(detail), userMemoryPieceId](MemopiSimpleDetailPopup*) {
        playSound("11001");
        detail(userMemoryPieceId);
    };
    popup->callbackOnSkillDetail = [this, userMemoryPieceId, zOrder](MemopiSimpleDetailPopup* shown) {
        playSound("11001");
        MemopiSkillPopup::openOn(this, userMemoryPieceId, zOrder);
        shown->removeFromParent();
    };
    popup->callbackOnClosed = [](MemopiSimpleDetailPopup* shown) { shown->removeFromParent(); };
    addChild(popup, zOrder);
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
    captionEndAction = nullptr;
    action();
}
