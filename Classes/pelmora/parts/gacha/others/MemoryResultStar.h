#pragma once
#include <cstdint>
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"

// The still frame of a drawn memory piece: a sweep wipes the default picture away to show
// the piece's own.
class MemoryResultStar : public PartsBase {
public:
    static MemoryResultStar* create();
    ~MemoryResultStar() override;
    const char* getTypeName() const override { return "MemoryResultStar"; }
    void onEnter() override;

    void setupClip(std::int64_t memoryPieceId);
    void createDefaultImgClip();
    void changeEffect(std::int64_t memoryPieceId, const std::function<void()>& callback);
    engine::Node* createChangeEffect(engine::Node* parent);
    void requestMovingMask(engine::Node* effectClip, engine::Node* defaultClip);
    float calcEffectImageMovePercent(engine::Node* effectClip);
    static engine::Vec2 calcCurrentEffectMaskPosition(float progress);
};
