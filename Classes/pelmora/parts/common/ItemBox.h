#pragma once
// The reward box of an item, prince or memory piece: its picture, a frame, a box
// background, a style label and a sparkle.
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class ItemBox : public PartsBase {
public:
    static ItemBox* create();
    const char* getTypeName() const override { return "ItemBox"; }
    void onEnter() override;

    void setDispData(GameObjectType type, long objectId, bool showFrame, bool showBox);
    void setKirakiraParticle(bool visible);
    void setFrameImage(const char* path, const engine::Vec2& scale);
};
