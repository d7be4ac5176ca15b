#pragma once
// After a quest of a jewel-exchange event: each jewel dropped with the count got, the count
// after the party's bonus and the count now held, the bonus rate and its limit. The bonus
// variant counts the bonus numbers up, ticking. Its OK answers once; the caller closes it.
#include <cstdint>
#include <functional>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

namespace testsupport {
struct TestAccess;
}

struct JewelRewardRow {
    std::int64_t itemId = 0;
    int baseCount = 0;
    int buffCount = 0;
    int seq = 0;
    int ownedNum = 0;
};

class JewelRewardPopup : public PelmoraPopupBase, private PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/parts/jewelExchange/JewelRewardPopup";
    static constexpr int kMaxCountUpSteps = 8;
    using Callback = std::function<void(JewelRewardPopup*)>;
    static JewelRewardPopup* create() { return engine::createAutoreleased<JewelRewardPopup>(); }
    // Closed; null (logged) when the layout does not load as this popup.
    static JewelRewardPopup* createPopup(bool bonus);
    const char* getTypeName() const override { return "JewelRewardPopup"; }

    void onEnter() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    virtual Callback getCallbackOnOk() const { return callbackOnOk; }
    virtual void setCallbackOnOk(Callback f) { callbackOnOk = std::move(f); }
    virtual bool getBonusFlg() const { return bonusFlg; }
    virtual void setBonusFlg(bool bonus) { bonusFlg = bonus; }

    void onClickedOk(engine::Ref* sender, unsigned int event);
    void keyBackClicked();

    const std::vector<JewelRewardRow>& getRows() const { return rows; }
    using PartsBaseObj::getObject;

private:
    friend struct testsupport::TestAccess;
    void setDispInfo();
    void setDispJewelResultInfo(int step);
    void tick();

    int countUpStep = 0;
    int countUpSteps = kMaxCountUpSteps;
    std::vector<JewelRewardRow> rows;
    Callback callbackOnOk;
    bool bonusFlg = false;
    bool filled = false;

    // The digits of the largest count got, as the offset of the arrow: 7 a digit past the
    // first, at most 28.
    static float arrowOffset(const std::vector<JewelRewardRow>& rows);
    // The bonus count shown at step `step` of `steps`: from the count got to the boosted one.
    static int countAt(const JewelRewardRow& row, int step, int steps);
};
