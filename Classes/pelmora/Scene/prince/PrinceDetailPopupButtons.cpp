/*
 * Builds the detail popups of princes and memory pieces and gives their buttons lambdas that hold
 * owned ids by value, so the pressed grid item is not needed afterwards. A prince's popup is made
 * in two steps, createPrincePopup for the detail button and setButtons for the others, while
 * showMemopiPopup does everything at once. No popup is remembered in a variable: the duplicate
 * check and the back key find them by node name under owner.
 */
#include "Classes/pelmora/Scene/prince/PrinceDetailPopupButtons.h"

#include <string>
#include <utility>

#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/parts/prince/PrinceSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSkillPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSkillPopup.h"
#include "Classes/pelmora/parts/prince/story/PrinceBookItem.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"

namespace princedetailpopup {

namespace {
// Searches depth first and returns the first match; from itself is not tested. A hidden node with
// the right name is passed over, but its children are still searched, so a visible item further on
// can be found.
engine::Node* findNamed(engine::Node* from, const std::string& name) {
    for (engine::Node* child : from->getChildren()) {
        if (child->getName() == name && child->isVisible()) return child;
        if (engine::Node* hit = findNamed(child, name)) return hit;
    }
    return nullptr;
}
} // namespace

PrinceSimpleDetailPopup* createPrincePopup(const TUserCard& card, std::function<void(long)> detail,
                                           float detailPitch) {
    PrinceSimpleDetailPopup* popup = PrinceSimpleDetailPopup::createPopup(card);
    if (!popup) return nullptr;
    popup->setName(PrinceSimpleDetailPopup::kNodeName);
    const long userCardId = static_cast<long>(card.userCardId);
    // detail is called without a test, so it must not be empty; onClose in setButtons, by
    // contrast, may be.
    popup->callbackOnDetail = [detail = std::move(detail), userCardId,
                               detailPitch](PrinceSimpleDetailPopup*) {
        PelmoraSoundManager::getInstance()->playSE("11001", false, detailPitch);
        detail(userCardId);
    };
    return popup;
}

void showMemopiPopup(engine::Node* owner, long userMemoryPieceId, int zOrder,
                     std::function<void(long)> detail) {
    if (!owner || owner->getChildByName(MemopiSimpleDetailPopup::kNodeName)) return;
    MemopiSimpleDetailPopup* popup = MemopiSimpleDetailPopup::createPopup(userMemoryPieceId);
    if (!popup) return;
    // This name is what the check at the top looks for, so without it a second popup could be
    // opened over the first.
    popup->setName(MemopiSimpleDetailPopup::kNodeName);
    popup->callbackOnDetail = [detail = std::move(detail), userMemoryPieceId](MemopiSimpleDetailPopup*) {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        detail(userMemoryPieceId);
    };
    popup->callbackOnSkillDetail = [owner, userMemoryPieceId, zOrder](MemopiSimpleDetailPopup* shown) {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        MemopiSkillPopup::openOn(owner, userMemoryPieceId, zOrder);
        // Kept last, as removing the popup may destroy it together with this lambda and its
        // captures.
        shown->removeFromParent();
    };
    popup->callbackOnClosed = [](MemopiSimpleDetailPopup* shown) { shown->removeFromParent(); };
    owner->addChild(popup, zOrder);
}

void showPrinceSkillPopup(engine::Node* owner, std::int64_t userCardId) {
    // A card gone from the table shows the empty record's skills.
    const TUserCard row = TUserCardDao::selectById(userCardId);
    PrinceSkillPopup::openOn(owner, static_cast<long>(row.cardId), row, false);
}

void setButtons(engine::Node* owner, PrinceSimpleDetailPopup* popup,
                std::function<void(std::int64_t userCardId)> onClose) {
    if (!popup) return;
    const std::int64_t userCardId = popup->getUserCardId();
    // Just the id is captured, so the card's row is read when the button is tapped and not when
    // the popup was built.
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
    // The whole name has to match, so id 4 looks for "thumb_4" and does not stop at "thumb_42". A
    // node of another class under that name gives null.
    return dynamic_cast<PrinceBookItem*>(
        findNamed(from, "thumb_" + std::to_string(static_cast<long long>(userCardId))));
}

} // namespace princedetailpopup
