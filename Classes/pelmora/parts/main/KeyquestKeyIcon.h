#pragma once
// The picture of the key item a key quest needs: two sprites of the layout showing the same
// image, idling from entry.
#include <string>

#include "Classes/zelklib/layer/CoreCCBNode.h"

namespace engine {
class Sprite;
}

class KeyquestKeyIcon : public CoreCCBNode {
public:
    static constexpr const char* kSource = "Classes/pelmora/parts/main/KeyquestKeyIcon";
    static KeyquestKeyIcon* create();
    ~KeyquestKeyIcon() override;
    const char* getTypeName() const override { return "KeyquestKeyIcon"; }

    void onEnter() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }

    // Both sprites keep the blending the layout gave them.
    void setIconImage(const std::string& path);

private:
    engine::Sprite* m_itemSprite1 = nullptr; // retained
    engine::Sprite* m_itemSprite2 = nullptr; // retained
};
