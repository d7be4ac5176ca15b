#pragma once
// What a redeemed gift code granted: up to three icons side by side and one line per
// present (name, count with thousands separators, unit). The rank line is never shown.
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigSerial.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/zelklib/layer/CoreCCBNode.h"

class PrinceRarityStars;
namespace engine {
class Label;
class Sprite;
} // namespace engine

// One present's icon: a card with its attribute and stars, an item, or a fixed picture.
class SerialPopupItem : public CoreCCBNode {
public:
    static SerialPopupItem* create();
    ~SerialPopupItem() override;
    const char* getTypeName() const override { return "SerialPopupItem"; }

    void setItem(const ConfigSerial::ItemInfo& entry);
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

private:
    engine::Sprite* _itemSprite = nullptr;     // retained
    engine::Sprite* _attrSprite = nullptr;     // retained
    PrinceRarityStars* _rarityStars = nullptr; // retained
};

class SerialGotItemPopup : public PelmoraPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/serial/SerialGotItemPopup";
    static constexpr int kItemNodeCount = 3;
    using Callback = std::function<void(SerialGotItemPopup*)>;

    // How one object type reads: its name (a key of the present's row, or a text id), its unit
    // (a text id) and its fixed icon. Types the table does not know read as the empty entry.
    struct ObjectType {
        const char* dataKey = "";
        const char* nameId = "";
        const char* unitId = "";
        const char* icon = "";
    };
    static const ObjectType& objectType(int type);
    // 1234567 reads 1,234,567.
    static std::string countText(long long count);
    // One present's line: name, count and unit, without separators.
    static std::string lineOf(const ConfigSerial::ItemInfo& entry);

    // Not yet open nor added; it removes itself once closed. Null when the layout fails.
    static SerialGotItemPopup* createPopup();
    ~SerialGotItemPopup() override;
    const char* getTypeName() const override { return "SerialGotItemPopup"; }

    void setCallbackOnOk(Callback f) { _onOk = std::move(f); }
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void setItemList(const std::vector<ConfigSerial::ItemInfo>& items);
    void onEnter() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

private:
    // The unit of an item (object type 2) by its "itemType"; "" outside the table.
    static const char* itemTypeUnit(int itemType);
    int _itemNodeCount = kItemNodeCount;
    Callback _onOk;
    SerialPopupItem* _itemNodes[kItemNodeCount] = {}; // retained
    engine::Label* _itemNames = nullptr;              // retained
    engine::Label* titleLabel2 = nullptr;             // retained
};
