#pragma once
// A banner image on a button; a tap opens the banner's link outside the game.
#include <functional>
#include <map>
#include <string>

#include "Classes/zelklib/layer/CoreCCBNode.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"

namespace engine {
class ControlButton;
}

class LinkBannerParts : public CoreCCBNode {
public:
    static LinkBannerParts* create();
    ~LinkBannerParts() override;
    const char* getTypeName() const override { return "LinkBannerParts"; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void initBanner(std::string link, const char* image, bool clickable);
    void setBannerImage(const char* path);
    void setClickable(bool clickable);
    void onClickedBanner(engine::Ref* sender, unsigned int event);

private:
    engine::RefPtr<engine::ControlButton> _bannerBtn;
    std::string _link;
};

// An invisible marker a layout's timeline calls code through: a keyframe that makes
// it visible runs the owner's action with the node's custom properties.
class PelmoraTriggerNode : public CoreCCBNode {
public:
    static PelmoraTriggerNode* create();
    ~PelmoraTriggerNode() override = default;
    const char* getTypeName() const override { return "PelmoraTriggerNode"; }
    void setVisible(bool visible) override;
    bool onAssignCCBCustomProperty(engine::Ref* target, const char* name,
                                   const engine::Value& value) override;
    void restartAction();

    std::map<std::string, engine::Value> properties;
    std::function<void(const std::map<std::string, engine::Value>&)> triggerAction;
};
