#pragma once
// The series login bonus of a repeating ten-day cycle: the In scene, then Out (days 1 to
// 9) or OutReturn (day 10); finished when that scene's timeline ends.
#include <cstdint>
#include <string>

#include "Classes/pelmora/parts/logInBonus/LogInBonusBaseNode.h"
#include "Classes/pelmora/parts/logInBonus/normal/NormalLogInBonusViews.h"

class NormalLogInBonus : public LogInBonusBaseNode {
public:
    ~NormalLogInBonus() override;
    const char* getTypeName() const override { return "NormalLogInBonus"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void setDate(int count) override;

private:
    void setPrince();
    void setItemGraph();
    void setItemList();
    void setNextMessage(const std::string& text);
    void setFinishCallbackOfChildren();

    std::uint32_t _cycleDays = 10;
    NormalLogInBonusIn* _in = nullptr;
    NormalLogInBonusOut* _out = nullptr;
    NormalLogInBonusOutReturn* _outReturn = nullptr;
    int _dateIndex = 0;
};
