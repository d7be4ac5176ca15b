#pragma once
// A memory piece's still inside a frame that follows its rarity, covered with a mark when
// the player does not own the piece, and handed to a full-screen viewer and back.
#include <functional>
#include <memory>

#include "Classes/pelmora/battle/MemopiStill.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

namespace engine {
class ControlButton;
class Sprite;
} // namespace engine

class MemopiStillFrame : public PartsBase {
public:
    static constexpr const char* kLayoutFormat = "ccbi/parts/prince/memopi/MemopiStillFrame%d";

    // stillParent: where the full-screen viewer goes, or null for a framed picture only; not
    // owned, and kept alive by the owner as long as the frame. Null when the layout fails.
    static MemopiStillFrame* create(long memoryPieceId, engine::Node* stillParent, bool notOwned);
    ~MemopiStillFrame() override { *_alive = false; }
    const char* getTypeName() const override { return "MemopiStillFrame"; }

    void btnEvent(engine::Ref* sender, unsigned int event) override;
    // Typed so that no other node can be taken for a button; null does nothing.
    void btnEvent(engine::ControlButton* button);

    void createImage(long memoryPieceId, bool notOwned);
    void createImage(engine::Sprite* picture, bool notOwned);
    // The framed picture, or null.
    engine::Sprite* getImage() const;
    void createStill();
    MemopiStill* getStill() const;
    void transitionToFullScreen(const std::function<void()>& completion);
    void transitionToNormal(const std::function<void()>& completion);
    bool isFrameVisible();
    void setFrameVisible(bool visible);
    void setImageTouchEnabled(bool enabled);
    // Enables the picture's button exactly when the callback is set.
    void setCallbackOnImageTouched(const std::function<void()>& callback);

private:
    engine::Node* stillParent = nullptr; // not owned

public:
    std::function<void(bool)> callbackOnFullScreenChanged;
    std::function<void(MemopiStill::State)> callbackOnStillStateChanged;

private:
    std::function<void()> callbackOnImageTouched;
    // The still outlives the frame under its parent: unchecked, its callbacks would touch a freed frame.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
