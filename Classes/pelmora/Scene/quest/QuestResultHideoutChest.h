/*
 * Declares a chest part that overrides the base's entry, data and animation hooks, so it can be
 * driven through the base type.
 */
#pragma once
// The hideout chest: a hideout piece and its count, without chest grades.
#include "Classes/pelmora/Scene/quest/AbstractQuestResultChest.h"

class QuestResultHideoutChest : public AbstractQuestResultChest {
public:
    static constexpr const char* kLayout = "ccbi/parts/quest/resultTreasure/QuestResultHideoutChest";
    static QuestResultHideoutChest* create();
    static QuestResultHideoutChest* createFromCcb();
    const char* getTypeName() const override { return "QuestResultHideoutChest"; }

    void onEnter() override;
    void setDispData(int objectType, long objectId, int count, bool isNew) override;
    void startOpenAnimation() override;
    void startFinishAnimation() override;
    // Type and id have no effect; the count alone reaches the label.
    void setTreasureCountText(int objectType, long objectId, int count);
    using AbstractQuestResultChest::setItemImage;
};
