#pragma once
// The standing picture of one prince: a body with a face laid over it, both from the
// card's sprite sheets, placed per card and display situation, idling with a blink.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/zelklib/layer/CCBInterfaceHandler.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Ref.h"
#include "engine/layout/WidgetLoaders.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {
class EventListenerCustom;
class FiniteTimeAction;
} // namespace engine
class CompactSpriteFrame;
class CompactSpriteFrameAccessor;
class ResourceBinder;

namespace testsupport {
struct TestAccess;
}

class EmotionalPrince : public engine::Node {
public:
    enum SizeType : int {
        SIZE_TYPE_FULL = 0,
        SIZE_TYPE_UPPER = 1,
        SIZE_TYPE_ZOOM = 2,
    };

    // Autoreleased; null when the init fails.
    static EmotionalPrince* create(CardViewSituationType situation = CardViewSituationType(0));
    EmotionalPrince();
    ~EmotionalPrince() override;

    void onEnter() override;
    void onExit() override;
    engine::Rect getBoundingBox() const override;
    unsigned char getOpacity() const override;
    void setOpacity(unsigned char opacity) override;
    const engine::Color3B& getColor() const override;
    void setColor(const engine::Color3B& color) override;
    bool init() override;
    virtual bool initWithSituation(CardViewSituationType situation);
    const char* getTypeName() const override { return "EmotionalPrince"; }

    // Settings: they take effect at the next reload.
    void setCardId(long cardId);
    void setSizeType(SizeType type);
    void setFaceId(int faceId);
    void setTextureScale(float factor);
    void setViewSituation(CardViewSituationType situation) { _viewSituation = situation; }
    void addPreloadFaceId(int faceId) { _preloadFaceIds.push_back(faceId); }
    void setPreInstallBind(bool on) { _preInstallBind = on; }

    // True only when both the body and the face frame were found.
    bool reload();
    // The callback runs once the picture shows its images (or what of them was found).
    void reloadAsync(const std::function<void()>& callback);
    bool setBodySprite(const std::string& frameName);
    bool setFaceSprite(const std::string& frameName);
    void buildContent();
    void reloadBody(bool async, const std::function<void()>& callback);
    void reloadFace(bool async, const std::function<void()>& callback);

    long getCardId() const { return static_cast<long>(_cardId); }
    int getFaceId() const { return _faceId; }
    SizeType getSizeType() const { return _sizeType; }
    static bool isZoom(SizeType type) { return type == SIZE_TYPE_ZOOM; }
    engine::Vec2 getFaceCenterPosition() const { return _faceCenterPosition; }
    engine::Vec2 getFaceCenterAnchorPoint() const { return _faceCenterAnchorPoint; }
    void setAnchorPointToFaceCenter();
    void setAnchorPointToFootCenter();

    void startBlinking();
    void stopBlinking();
    void closeEye();
    void blink();
    void blinkRepeatedly();
    // Autoreleased: count blinks of 0.1 s closed, 0.1 s open.
    engine::FiniteTimeAction* createBlinkingAnimation(int count);

    void setBlendFunc(const engine::BlendFunc& blend);

    void setDebugVisible(bool visible);
    bool isDebugVisible() const;

private:
    friend struct testsupport::TestAccess;
    // The frame names the picture asks its sheets for.
    std::string bodyFrameName() const;
    std::string faceFrameName(int faceId, bool blink) const;

    static int defaultFaceId(SizeType type) { return isZoom(type) ? 5 : 1; }
    void bindResources();
    void loadSheet(CompactSpriteFrameAccessor* accessor, bool async, const std::function<void()>& callback);
    engine::Rect visibleRect(engine::Sprite* sprite, CompactSpriteFrame* frame) const;
    void onAppStateChange(void* userData);
    void finishAsync(const std::function<void()>& callback);
    void addDebugOverlay(engine::Node* content);

    engine::RefPtr<CompactSpriteFrameAccessor> _bodyFrameAccessor;
    engine::RefPtr<CompactSpriteFrameAccessor> _faceFrameAccessor;
    engine::RefPtr<CompactSpriteFrame> _bodyFrame;
    engine::RefPtr<CompactSpriteFrame> _faceFrame;
    engine::RefPtr<engine::Sprite> _bodySprite;
    engine::RefPtr<engine::Sprite> _faceSprite;
    engine::Node* _container = nullptr;                       // our child
    engine::Node* _contentNode = nullptr;                     // child of _container
    engine::Node* _debugRectNode = nullptr;                   // child of _container
    engine::Node* _debugCrossNode = nullptr;                  // child of _container
    engine::EventListenerCustom* _appStateListener = nullptr; // held by the dispatcher
    float _textureScale = 1.f;
    CardViewSituationType _viewSituation{};
    std::int64_t _cardId = -1;
    SizeType _sizeType = SIZE_TYPE_FULL;
    int _faceId = 1;
    std::vector<int> _preloadFaceIds;
    bool _needsNewSheets = false;
    engine::Vec2 _faceCenterPosition;
    engine::Vec2 _faceCenterAnchorPoint;
    bool _blinking = false;
    bool _preInstallBind = false;
    std::unique_ptr<ResourceBinder> _resourceBinder;
    // reloadAsync calls not yet complete; the shared rebuild and unbinding wait for 0.
    int _asyncCallsOut = 0;
};

// A sprite of layout files whose opacity (set by a timeline) goes on to its children.
class OpacityAnimationTranslator : public engine::Sprite, public CCBInterfaceHandler {
public:
    static OpacityAnimationTranslator* create();
    void setOpacity(unsigned char opacity) override;
    const char* getTypeName() const override { return "OpacityAnimationTranslator"; }
};

PELMORA_NAMED_NODE_LOADER(OpacityAnimationTranslatorLoader, OpacityAnimationTranslator, engine::SpriteLoader);
