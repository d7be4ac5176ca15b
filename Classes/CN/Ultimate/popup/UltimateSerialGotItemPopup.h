#pragma once
#include <string_view>
// What was just received: up to three reward icons, one line per reward with its count and
// unit, and the player's rank. Takes the score challenge's rewards and a gift code's alike;
// only the names and units differ. The OK button only calls its owner back.
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigScoreUltimate.h"
#include "Classes/pelmora/Config/ConfigSerial.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PrinceRarityStars.h"
#include "Classes/zelklib/layer/CoreCCBNode.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Ref.h"

class UltimateSerialPopupItem : public CoreCCBNode {
public:
    static UltimateSerialPopupItem* create() { return engine::createAutoreleased<UltimateSerialPopupItem>(); }
    const char* getTypeName() const override { return "UltimateSerialPopupItem"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    // Each member the layout left out, or gave as a node of another kind, is reported once it
    // is read.
    void reportMissingMembers() const;
    void setItem(ConfigScoreUltimate::ItemInfo item) { show(item.objectType, item.master); }
    void setItem(ConfigSerial::ItemInfo item) { show(item.objectType, item.master); }

private:
    void show(int objectType, const engine::ValueMap& master);
    // Runs f on the field a member name binds; false for a name of none.
    template <class Self, class F> static bool withField(Self& self, std::string_view name, F&& f);

    engine::RefPtr<engine::Sprite> _itemSprite;
    engine::RefPtr<engine::Sprite> _attrSprite;
    engine::RefPtr<PrinceRarityStars> _rarityStars;
};

class UltimateSerialGotItemPopup : public PelmoraPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/cn/parts/Ultimate/UltimateSerialGotItemPopup";
    static constexpr const char* kSourcePath = "Classes/CN/Ultimate/popup/UltimateSerialGotItemPopup";
    static constexpr int kSlotCount = 3;
    using Callback = std::function<void(UltimateSerialGotItemPopup*)>;

    static UltimateSerialGotItemPopup* create() {
        return engine::createAutoreleased<UltimateSerialGotItemPopup>();
    }
    // Closed and hidden, removed from its parent once closed; null (logged) when the layout
    // does not load as this popup.
    static UltimateSerialGotItemPopup* createPopup();
    const char* getTypeName() const override { return "UltimateSerialGotItemPopup"; }

    void onEnter() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    // Each member the layout left out, or gave as a node of another kind, is reported once it
    // is read.
    void reportMissingMembers() const;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void setCallbackOnOk(Callback f) { callbackOnOk = std::move(f); }
    void setItemList(const std::vector<ConfigScoreUltimate::ItemInfo>& items);
    void setItemList(const std::vector<ConfigSerial::ItemInfo>& items);
    void setRank_CN(int rank);
    void resetMyRank();
    void onClickedOkButton(engine::Ref* sender, unsigned int event);

    // One reward line: name, count with thousands separators, unit.
    static std::string lineOf(int objectType, int count, const engine::ValueMap& master, bool serial);

private:
    template <class Item> void fill(const std::vector<Item>& items, bool serial);
    template <class Self, class F> static bool withField(Self& self, std::string_view name, F&& f);

    int slotCount = kSlotCount;
    Callback callbackOnOk;
    engine::RefPtr<UltimateSerialPopupItem> _itemNode[kSlotCount];
    engine::RefPtr<engine::Label> _itemNames;
    engine::RefPtr<engine::Label> titleLabel2;
    int rank = 0;
};
