/*
 * Owns its two sprites and the tap callback; the sprites arrive while the layout is read, so a
 * picture can be set only after that.
 */
#pragma once
// A banner button of a quest map: its picture, a decoration and what a tap does.
#include <functional>
#include <string>

#include "Classes/zelklib/layer/CoreCCBNode.h"

namespace engine {
class Sprite;
}

class WorldMapBannerNode : public CoreCCBNode {
public:
    static WorldMapBannerNode* create();
    ~WorldMapBannerNode() override;
    const char* getTypeName() const override { return "WorldMapBannerNode"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void onClickedBannerButton(engine::Ref* sender, unsigned int event);
    // Does nothing when the sprite was not bound or the path is not a plain name.
    void setBannerImage(const std::string& path);
    // Replaces the earlier callback; with an empty one a tap does nothing.
    void setCallbackOnBannerTap(std::function<void()> f) { _callbackOnBannerTap = std::move(f); }

private:
    engine::Sprite* _bannerImage = nullptr; // retained
    engine::Sprite* _decImage = nullptr;    // retained
    std::function<void()> _callbackOnBannerTap;
};
