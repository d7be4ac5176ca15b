/*
 * Dresses one chest for one reward. setDispData has to run first: it sets the three chest pictures
 * by grade, the icon and the count, then starts listening for the opening. For a new card or
 * memory piece whose master record has deckAssignType 1, the path of the real picture waits in
 * pendingItemImage, and startFinishAnimation swaps it in.
 */
#include "Classes/pelmora/Scene/quest/QuestResultTreasureChest.h"

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"

namespace {
// The picture a new reward hides behind until the chest has opened.
constexpr const char* kHiddenImage = "images/ui/ite_90000004.png";
} // namespace

// ---- treasure chest

QuestResultTreasureChest* QuestResultTreasureChest::create() {
    return make<QuestResultTreasureChest>();
}

QuestResultTreasureChest* QuestResultTreasureChest::createFromCcb() {
    return dynamic_cast<QuestResultTreasureChest*>(PartsBase::loadUI(kLayout));
}

void QuestResultTreasureChest::onEnter() {
    enterInState();
}

void QuestResultTreasureChest::setDispData(int objectType, long objectId, int count, bool isNew) {
    const auto type = static_cast<GameObjectType>(objectType);
    setTreasureBoxImg(type, objectId, count);
    setTreasureIconImg(type, objectId, count, isNew);
    setTreasureCountText(count);
    listenForOpened();
}

void QuestResultTreasureChest::setTreasureBoxImg(GameObjectType objectType, long objectId, int count) {
    static const char* const kImages[3][3] = {
        {"images/effect/efe_05000.png", "images/effect/efe_05001.png", "images/effect/efe_05002.png"},
        {"images/effect/efe_05003.png", "images/effect/efe_05004.png", "images/effect/efe_05005.png"},
        {"images/effect/efe_05006.png", "images/effect/efe_05007.png", "images/effect/efe_05008.png"},
    };
    const int grade = PelmoraResourceUtil::getTreasureBoxImgType(objectType, count, objectId);
    // Grade 2, for example, takes the second row: efe_05003 closed, efe_05004 half open, efe_05005
    // open. A value outside 1 to 3 would index past the table, so the pictures stay as they are.
    if (grade < 1 || grade > 3) return;
    setImg("_imgClose", kImages[grade - 1][0]);
    setImg("_imgHalf", kImages[grade - 1][1]);
    setImg("_imgOpen", kImages[grade - 1][2]);
}

void QuestResultTreasureChest::setTreasureIconImg(GameObjectType objectType, long objectId, int, bool isNew) {
    const std::string path = PelmoraResourceUtil::getObjectImagePath(objectType, objectId);
    // The master table is read only when isNew holds and the type matches, so an id is looked up
    // in its own table.
    const bool hidden =
        isNew &&
        ((objectType == GameObjectType::Card && MCardDao::selectById(objectId).deckAssignType == 1) ||
         (objectType == GameObjectType::MemoryPiece &&
          MMemoryPieceDao::selectById(objectId).deckAssignType == 1));
    if (hidden) {
        pendingItemImage = path;
        setItemImage(kHiddenImage);
    } else {
        setItemImage(path);
    }
}

void QuestResultTreasureChest::setTreasureCountText(int count) {
    setText("_txtNum", longToStringWithComma(count, true));
}

void QuestResultTreasureChest::startOpenAnimation() {
    runOpen("13014");
}

void QuestResultTreasureChest::startFinishAnimation() {
    runFinish();
    // Empty unless the icon was hidden, so a chest that showed its reward from the start keeps its
    // picture.
    if (!pendingItemImage.empty()) setItemImage(pendingItemImage);
}
