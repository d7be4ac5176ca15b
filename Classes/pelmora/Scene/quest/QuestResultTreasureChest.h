#pragma once
// The treasure chest: its picture by the reward's grade, the reward (a new prince or
// memory piece stays hidden behind a placeholder until the chest has opened) and count.
#include <string>

#include "Classes/pelmora/Scene/quest/AbstractQuestResultChest.h"

enum class GameObjectType : int;

class QuestResultTreasureChest : public AbstractQuestResultChest {
public:
    static constexpr const char* kLayout = "ccbi/parts/quest/resultTreasure/QuestResultTreasureChest";
    static QuestResultTreasureChest* create();
    static QuestResultTreasureChest* createFromCcb();
    const char* getTypeName() const override { return "QuestResultTreasureChest"; }

    void onEnter() override;
    void setDispData(int objectType, long objectId, int count, bool isNew) override;
    void startOpenAnimation() override;
    void startFinishAnimation() override;
    void setTreasureBoxImg(GameObjectType objectType, long objectId, int count);
    void setTreasureIconImg(GameObjectType objectType, long objectId, int count, bool isNew);
    void setTreasureCountText(int count);
    using AbstractQuestResultChest::setItemImage;

    std::string pendingItemImage;
};
