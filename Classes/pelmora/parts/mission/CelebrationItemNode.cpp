/*
 * Fills one reward's icon and marks from plain values, and loads the node from its layout. The
 * purchase form of setData forwards to the full one, so both go through the same path.
 */
#include "Classes/pelmora/parts/mission/CelebrationItemNode.h"

#include "Classes/pelmora/data/GameObjectDto.h"
#include "Classes/pelmora/parts/common/CommonItemIcon.h"
#include "Classes/pelmora/parts/mission/CelebrationLoaders.h"

CelebrationItemNode* CelebrationItemNode::create() {
    return engine::createAutoreleased<CelebrationItemNode>();
}

// The loaders must be registered before the layout is read, as it uses classes they create. The
// result is null if the layout's root is of another type.
CelebrationItemNode* CelebrationItemNode::createFromFile() {
    registerCelebrationPartLoaders();
    return dynamic_cast<CelebrationItemNode*>(PartsBase::loadUI(kLayout));
}

// A reward shown for purchase carries neither mark, so both flags are false.
void CelebrationItemNode::setData(const ConfigBpPurchase::BpQoroPucharseRewardDto& reward) {
    setData(reward.objectType, reward.objectId, reward.num, false, false);
}

void CelebrationItemNode::setData(int gameObjectType, std::int64_t objectId, int amount, bool received,
                                  bool unlocked) {
    _objectType = gameObjectType;
    _objectId = objectId;
    _amount = amount;
    if (auto* icon = getObjectAs<CommonItemIcon>("_commonItemIcon")) {
        CommonItemIcon::Parameter parameter;
        parameter.gameObject =
            GameObjectDto("", static_cast<GameObjectType>(gameObjectType), objectId, amount);
        parameter.isAmountVisible = true;
        parameter.isGrayOut = received;
        icon->setData(parameter);
    }
    // Received wins over unlocked: with both true, only img_get shows.
    setNodeVisible("img_get", received);
    setNodeVisible("img_unlock", unlocked && !received);
}
