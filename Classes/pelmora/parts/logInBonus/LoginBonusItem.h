#pragma once
// One reward of a login bonus: its picture, "×count", and the picture again on the
// effect layer, with an appearing animation that ends in a flash.
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"

namespace engine {
class Label;
class Scale9Sprite;
class Sprite;
} // namespace engine

class LoginBonusItem : public PartsBase, public engine::LayoutNodeLoaderListener {
public:
    static constexpr const char* kLayout = "ccbi/parts/loginbouns/LoginBonusItem";
    static constexpr const char* kTabImage = "images/ui/tab_00154.png";
    static constexpr const char* kFrameImage = "images/ui/fra_00012.png";

    static LoginBonusItem* create();
    // Null when the layout cannot be read or its root is another class.
    static LoginBonusItem* createFromCcb();
    const char* getTypeName() const override { return "LoginBonusItem"; }

    // Out of line: the RefPtr members hold Label, Scale9Sprite and Sprite, declared only here.
    LoginBonusItem();
    ~LoginBonusItem() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

    void setData(const std::string& imagePath, int count, bool withEffect);
    void setItemGraph(const std::string& imagePath, bool withEffect);
    void runInAnimation();
    void runDefaultAnimation();

    engine::Sprite* getItemSprite() const;

    // Draws a small icon ("_s") framed on the tab: the sprite takes the tab, the icon and
    // the frame go over it in its parent. Shared with the series wait view.
    static void frameSmallIcon(engine::Sprite* sprite, const std::string& imagePath, float iconScale,
                               float tabScale);

private:
    // Held while bound, released with the item.
    engine::RefPtr<engine::Sprite> _itemSprite;
    engine::RefPtr<engine::Sprite> _itemEffectSprite;
    engine::RefPtr<engine::Sprite> _iconGetSprite;
    engine::RefPtr<engine::Sprite> _iconNextSprite;
    engine::RefPtr<engine::Scale9Sprite> _itemCountSprite;
    engine::RefPtr<engine::Label> _itemCountLabel;

    engine::Sprite* getItemEffectSprite() const;
    engine::Label* getItemCountLabel() const;
};
