#pragma once
// The full-size picture of a prince or of one of his styles over the screen, pinch to zoom;
// a tap closes it. A loading cover stays until the picture's files are in.
#include <cstdint>

#include "Classes/pelmora/parts/common/AbstractPopupBase.h"

class EmotionalPrince;
class PinchScrollView;
class ResourcePreloader;

class PrinceFullPopup : public AbstractPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/PrinceFullPopup";
    static constexpr float kMaxZoom = 2.25f;

    static const char* getPopupName() { return "pelmora-popup-PrinceFullPopup"; }
    // Read from its layout, named, its files asked for; not opened. Null when unreadable.
    static PrinceFullPopup* createFromId(std::int64_t id);
    static PrinceFullPopup* create();
    // The full-size picture of a card or style id: animated (and handed back in animated) for
    // a style or a deck prince, the plain picture otherwise; with a sparkle under effects from
    // rarity 4. Shown in a new zoom view of the window's size, its bounce off.
    static PinchScrollView* createPictureView(std::int64_t id, int situation, float maxZoom,
                                              engine::Node* effects, EmotionalPrince*& animated);
    PrinceFullPopup();
    ~PrinceFullPopup() override;
    const char* getTypeName() const override { return "PrinceFullPopup"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded() override {}
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchedOutOfFrame() override {}
    void onCompletedOpen() override {}
    void onCompletedClose() override;
    void onKeyBackClicked(engine::Event* event) override;

    void loadResource(std::int64_t id);
    void finishLoadResource();
    void onClickBackButton(engine::Ref* sender, unsigned int event);

    std::int64_t getId() const { return _id; }
    EmotionalPrince* getEmotionalPrince() const { return _emotionalPrince; }

private:
    std::int64_t _id = -1;
    ResourcePreloader* _preloader = nullptr;     // owned
    engine::Node* _loading = nullptr;            // retained
    engine::Node* _layerCharacter = nullptr;     // retained
    engine::Node* _layerEffect = nullptr;        // retained
    engine::Node* _buttonLoupe = nullptr;        // retained
    EmotionalPrince* _emotionalPrince = nullptr; // in the zoom view
    engine::Vec2 _touchStart;
    bool _isMultiTouch = false;
};
