#pragma once
// After a pack purchase: the pack's name, the coins it added and one row per reward (and a
// mission-pass row for mission-pass packs); the layout grows with the rows. OK goes back to
// the opener, once, and the opener closes it.
#include <functional>

#include "Classes/pelmora/data/MPack.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/zelklib/layer/CoreCCBNode.h"
#include "engine/base/Value.h"

namespace testsupport {
struct TestAccess;
}

class ShopCoinPackBuyPopup : public PelmoraPopupBase, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/parts/shop/ShopCoinPackBuyPopup";
    static ShopCoinPackBuyPopup* create();
    static ShopCoinPackBuyPopup* createFromFile();
    const char* getTypeName() const override { return "ShopCoinPackBuyPopup"; }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    // Rewards are maps of "o" (kind), "i" (id, 0 when absent) and "c" (count).
    void setDispData(const MPack& pack, int coinCount, const engine::ValueVector& rewards);
    void setCallbackOnOkButton(std::function<void()> f) { _onOk = std::move(f); }
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void invokeClickOkButton() { onClickedOkButton(nullptr, PartsBase::kTouchUpInside); }
    using PartsBaseObj::getObject;

private:
    std::function<void()> _onOk;
};

// One reward row: the object's name, and its count with the unit.
class ShopCoinPackBuyItems : public CoreCCBNode {
public:
    static constexpr const char* kLayout = "ccbi/parts/shop/ShopCoinPackBuyItems";
    static ShopCoinPackBuyItems* create();
    static ShopCoinPackBuyItems* createFromFile();
    const char* getTypeName() const override { return "ShopCoinPackBuyItems"; }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void setDispData(int type, long id, long count);
    void reportMissingMembers() const;

private:
    friend struct testsupport::TestAccess;
    engine::RefPtr<engine::Label> _txtName;
    engine::RefPtr<engine::Label> _txtNum;
    unsigned _offered = 0; // one bit per member the layout gave, right or wrong
};

// The fixed row a mission-pass pack adds; all it shows is in its layout.
class ShopCoinPackBuyMissionPassInfo : public CoreCCBNode {
public:
    static constexpr const char* kLayout = "ccbi/parts/shop/ShopCoinPackBuyMissionPassInfo";
    static ShopCoinPackBuyMissionPassInfo* create();
    static ShopCoinPackBuyMissionPassInfo* createFromFile();
    const char* getTypeName() const override { return "ShopCoinPackBuyMissionPassInfo"; }
};
