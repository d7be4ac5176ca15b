#pragma once
// One level of the level fund: the level, the reward on its get button, and whether the level
// is reached, next, receivable, received or locked (fund not bought).
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigPrinceFundInfoStatus.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class ShopPrinceFundPageCell : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/cn/parts/shop/PrincessFundCell.ccbi";
    enum EffectStatus : int { kEffectNone = 0, kEffectNext = 1, kEffectReached = 2 };
    enum GetStatus : int { kGetNone = 0, kGetReceivable = 1, kGetReceived = 2 };
    using Callback = std::function<void(ShopPrinceFundPageCell*)>;

    static ShopPrinceFundPageCell* create();
    const char* getTypeName() const override { return "ShopPrinceFundPageCell"; }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    // `type` is not shown.
    void setDispData(int lv, int type, int state, int index, const std::vector<LvFoundInfoRewardDto>& entries,
                     bool isPurchase);
    void setCallbackOnClickedBtn(Callback callback) { _onClick = std::move(callback); }
    // The first level of the ascending list above `level`, else its last; -1 for none.
    static int findNextTargetLevel(int level, const std::vector<int>& levels);
    // The reward picture of an amount (10, 25, else the 5 picture).
    static const char* rewardImage(int amount);
    void setBtnSprite(const std::string& path);
    void setCellLockStatus();
    void setGetBtnStatus(int status);
    void setCellStatus(int status);
    void setNameLabel(const std::string& text);
    int getIndex() const { return _index; }

private:
    void onClickedBtnGet(engine::Ref*, unsigned int) {
        if (_onClick) _onClick(this);
    }
    int _index = 0;
    std::vector<LvFoundInfoRewardDto> _entries;
    Callback _onClick;
};
