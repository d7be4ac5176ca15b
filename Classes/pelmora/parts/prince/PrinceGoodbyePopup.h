#pragma once
// The question before a farewell: the rare princes chosen, one row per rarity, each icon with
// its level and the copies chosen. It sends nothing: OK and cancel call the farewell screen.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/prince/PrinceRarityIconTable.h"

class PrinceBookItem;
namespace testsupport {
struct TestAccess;
}

class PrinceGoodbyePopup : public PelmoraPopupBase, public PartsBaseObj, public PrinceRarityIconTable {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/PrinceGoodbyePopup2";
    static constexpr const char* kNodeName = "pelmora-popup-PrinceGoodbyePopup";
    using Callback = std::function<void(PrinceGoodbyePopup*)>;

    static PrinceGoodbyePopup* create();
    // From its layout, not shown; it leaves its parent once closed. Null when unreadable.
    static PrinceGoodbyePopup* createPopup();
    PrinceGoodbyePopup();
    ~PrinceGoodbyePopup() override;
    const char* getTypeName() const override { return "PrinceGoodbyePopup"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void setCardCountMap(const std::map<std::int64_t, int>& counts);
    // `showGoldRace`: the player's option; `leftOut`: some chosen princes are not listed.
    void setDispData(const std::vector<TUserCard>& cards, bool showGoldRace, bool leftOut);
    void setCallbackOnGoodbye(Callback f) { _onGoodbye = std::move(f); }
    void setCallbackOnClose(Callback f) { _onClose = std::move(f); }
    // Over everything: added to the root of `node`'s tree.
    void show(engine::Node* node);

    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedCancelButton(engine::Ref* sender, unsigned int event);

protected:
    PartsBaseObj& iconTableLayout() override { return *this; }
    engine::Node* createIcon(const TUserCard& card) override;

private:
    friend struct testsupport::TestAccess;
    void onLongClickIcon(PrinceBookItem* item);

    void setTitleLayout(const std::vector<TUserCard>& cards, bool showGoldRace, bool leftOut);

    std::map<std::int64_t, int> _counts;
    Callback _onGoodbye, _onClose;
};
