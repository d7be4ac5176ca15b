#pragma once
// The dressed prince figure of the hideout's screens and popups: a small skeleton that
// plays the motions its screen's timeline triggers name, and reacts to a tap with one of a
// given set of motions before it idles again.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Classes/pelmora/hideout/HideoutSpineLoadDataFactory.h"
#include "engine/base/Value.h"
#include "engine/scene/Node.h"

namespace engine {
class Event;
struct SkeletonEvent;
class Touch;
} // namespace engine

class HideoutUICharacterViewController : public engine::Node {
public:
    // The prince as he is dressed now; null when no figure can be made.
    static HideoutUICharacterViewController* create(const std::string& characterId);
    // The prince in those clothes (0: his body alone); null when no figure can be made.
    static HideoutUICharacterViewController* createSelectedClothes(const std::string& characterId,
                                                                   std::int64_t hideoutClothesId);
    HideoutUICharacterViewController(std::string characterId, std::int64_t hideoutClothesId);
    ~HideoutUICharacterViewController() override;
    const char* getTypeName() const override { return "HideoutUICharacterViewController"; }

    bool init() override;
    bool initSelectedClothes();

    void playMotion(int trackIndex, const std::string& motionName, bool loop);
    // "animation", "loop", "tap" (comma-separated) and "touchEnable".
    void playMotionByTriggerNode(const std::map<std::string, engine::Value>& properties);
    void tap();
    void pauseMotion();
    void handleAnimationEvent(int trackIndex, CustomSkeletonAnimationEventType type,
                              const engine::SkeletonEvent* event, int loopCount);
    void setupCostumeAttachment();
    bool hasHairAcce(const std::string& atlasPath) const;
    engine::Rect getCharacterRect() const;
    // True while the touch stays within 1 % of the window.
    bool isMoveDelta(engine::Touch* touch) const;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    CustomSkeletonAnimation* getSkeletonAnimation() const { return _skeletonAnimation; }
    bool isTouchEnabled() const { return _isTouchEnabled; }

private:
    bool build();

    std::string _characterId;
    std::int64_t _hideoutClothesId = 0;
    CustomSkeletonAnimation* _skeletonAnimation = nullptr; // a child: owned by the node tree
    HideoutSpineDressUpData _dressUpData;
    engine::Vec2 _touchStartLocation;
    int _touchState = 0;
    bool _isTouchEnabled = false;
    bool _isLoopMotion = false;
    std::vector<std::string> _tapMotionNames;
    std::function<void()> _motionEndCallback;
};
