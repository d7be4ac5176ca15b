/*
 * Declares a face that stores its layout nodes as typed members instead of looking each one up by
 * name. The members are null until the layout has been loaded.
 */
#pragma once
// The large prince face of the welcome-party cells: the picture clipped by a mask,
// six stars, attribute, heart, dearness level and an information button.
#include <array>
#include <cstdint>
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/zelklib/layer/CoreCCBNode.h"
#include "engine/base/Ref.h"
#include "engine/layout/LayoutInterfaces.h"

namespace engine {
class ControlButton;
class Sprite;
} // namespace engine

// CoreCCBNode makes the face a scene node, PartsBaseObj gives access to nodes by name, and the
// listener interface brings the onNodeLoaded call in which the picture is clipped.
class PrinceFaceBig : public CoreCCBNode, public PartsBaseObj, public engine::LayoutNodeLoaderListener {
public:
    static constexpr const char* kLayout = "ccbi/parts/common/PrinceFaceBig";

    // Gives a bare face with no nodes bound; createFromFile also loads the layout.
    static PrinceFaceBig* create();
    static PrinceFaceBig* createFromFile();
    // Defined in the .cpp, where Sprite and ControlButton are complete types, as releasing the
    // RefPtr members requires.
    ~PrinceFaceBig() override;
    const char* getTypeName() const override { return "PrinceFaceBig"; }

    void onEnter() override;
    void onExit() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void setDispData(std::int64_t cardId, bool isMaxLimitBreak, bool isLove, int dearnessLevel,
                     bool showInfoButton);
    void setCallbackInfoButton(std::function<void()> callback) { m_callbackInfoButton = std::move(callback); }

    void onClickedInfoButton(engine::Ref* sender, unsigned int event);

private:
    engine::RefPtr<engine::Node> m_princeNode;
    engine::RefPtr<engine::Node> m_maskNode;
    // Still held on exit, when its texture is looked up for removal from the cache.
    engine::RefPtr<engine::Sprite> m_princeSprite;
    engine::RefPtr<engine::Sprite> m_attrSprite;
    engine::RefPtr<engine::Sprite> m_heartSprite;
    engine::RefPtr<engine::Node> m_rarityNode;
    engine::RefPtr<engine::ControlButton> m_infoButton;
    // Index 0 holds _raritySprite1.
    std::array<engine::RefPtr<engine::Sprite>, 6> m_raritySprites;
    std::function<void()> m_callbackInfoButton;
};
