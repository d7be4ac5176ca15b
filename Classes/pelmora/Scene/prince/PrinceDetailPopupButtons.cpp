#include "Classes/pelmora/Scene/prince/PrinceDetailPopupButtons.h"

#include <string>
#include <utility>

#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/parts/prince/PrinceSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSkillPopup.h"
#include "Classes/pelmora/parts/prince/story/PrinceBookItem.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"

namespace princedetailpopup {

namespace {
engine::Node* findNamed(engine::Node* from, const std::string& name) {
    for (engine::Node* child : from->getChildren()) {
        if (child->getName() == name && child->isVisible()) return child;
        if (engine::Node* hit = findNamed(child, name)) return hit;
    }
    return nullptr;
}
} // namespace

void showPrinceSkillPopup(engine::Node* owner, std::int64_t userCardId) {
    // A card gone from the table shows the empty record's skills.
    const TUserCard row = TUserCardDao::selectById(userCardId);
    PrinceSkillPopup::openOn(owner, static_cast<long>(row.cardId), row, false);
}

void setButtons(engine::Node* owner, PrinceSimpleDetailPopup* popup,
                std::function<void(std::int64_t userCardId)> onClose) {
    if (!popup) return;
    const std::int64_t userCardId = popup->getUserCardId();
    popup->callbackOnSkillDetail = [owner, userCardId](PrinceSimpleDetailPopup* shown) {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        showPrinceSkillPopup(owner, userCardId);
        shown->removeFromScreen();
    };
    popup->callbackOnClose = [onClose = std::move(onClose), userCardId](PrinceSimpleDetailPopup* shown) {
        PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
        if (onClose) onClose(userCardId);
        shown->hide(0);
    };
    popup->callbackOnEnd = [](PrinceSimpleDetailPopup* shown) { shown->removeFromScreen(); };
}

bool keyBackSkillPopup(engine::Node* owner) {
    auto* popup =
        owner ? dynamic_cast<PrinceSkillPopup*>(owner->getChildByName(PrinceSkillPopup::kNodeName)) : nullptr;
    if (!popup) return false;
    if (popup->isOpen()) popup->keyBackClicked();
    return true;
}

PrinceBookItem* shownItem(engine::Node* from, std::int64_t userCardId) {
    if (!from) return nullptr;
    return dynamic_cast<PrinceBookItem*>(
        findNamed(from, "thumb_" + std::to_string(static_cast<long long>(userCardId))));
}

} // namespace princedetailpopup
