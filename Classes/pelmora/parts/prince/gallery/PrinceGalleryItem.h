#pragma once
// One still thumbnail: the still's small picture when the player has it, a grey placeholder
// otherwise. A tap (released inside its button) is reported with the item; a drag that
// starts on it goes on to the page view it sits in.
#include <functional>

#include "Classes/pelmora/data/story/MStill.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/prince/SelectButtonTouches.h"

class PrinceGalleryItem : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/gallery/PrinceGalleryItem";
    static constexpr const char* kPlaceholder = "images/prince/pri_00000_still_s.png";
    static constexpr float kMoveThreshold = 10.0f;
    using Callback = std::function<void(PrinceGalleryItem*)>;

    static PrinceGalleryItem* create();
    const char* getTypeName() const override { return "PrinceGalleryItem"; }

    void setDispData(const MStill& still, bool acquired);
    // The same, with whether the player has the still looked up.
    void setDispData(const MStill& still);
    void setStillImg();
    const MStill& getMStill() const { return _still; }
    bool isAcquired() const { return _acquired; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBeganButton(engine::Touch* touch, engine::Event* event);
    void onTouchMovedButton(engine::Touch* touch, engine::Event* event);
    void onTouchEndedButton(engine::Touch* touch, engine::Event* event);
    void onTouchCancelledButton(engine::Touch* touch, engine::Event* event);
    void btnEvent(engine::Ref* sender, unsigned int event) override;
    virtual Callback getCallbackOnClick() const { return _onClick; }
    virtual void setCallbackOnClick(Callback f) { _onClick = std::move(f); }

private:
    bool _acquired = false;
    MStill _still;
    Callback _onClick;
    selectbutton::PageDrag _drag{kMoveThreshold};
    selectbutton::Listener _listener;

    // The page view around the item, if any (not owned).
    engine::PageView* pageView() const;
    engine::ControlButton* button() const;
};
