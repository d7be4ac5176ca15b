/*
 * Declares a part whose owner fills it after loading and then waits for one callback. The callback
 * can be exchanged at any time, which lets an owner hold presses back until it is ready.
 */
#pragma once
// The treasure box that hands the player a reward; its button tells the owner the
// reward was taken.
#include <functional>
#include <string>

#include "Classes/pelmora/constants/TreasureBoxImgType.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class QuestRoadBonus : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/anim/country/TresureGetLayer";
    using Callback = std::function<void(QuestRoadBonus*)>;

    static QuestRoadBonus* create();
    ~QuestRoadBonus() override;
    const char* getTypeName() const override { return "QuestRoadBonus"; }

    // 1 to 3; any other design leaves the layout's pictures.
    void setTreasureBoxImg(TreasureBoxImgType type);
    void setupData(const std::string& rewardText, const std::string& rewardImage);
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::Ref* target, const char* name) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    virtual Callback getCallbackBonus() const { return callbackBonus; }
    // Replaces the previous callback; an empty function makes presses do nothing beyond their
    // sound.
    virtual void setCallbackBonus(Callback f) { callbackBonus = std::move(f); }

    void pressedBonus(engine::Ref* sender, unsigned int event);
    void playSeOpenTreasureBox(engine::Node* node);
    void playSeGetTreasureBox(engine::Node* node);

    // Empty until the owner sets it. It receives the part itself, so one function can serve
    // several boxes.
    Callback callbackBonus;
    // Filled by onAssignCCBMemberVariable, released in the destructor, and null when the layout
    // names no such node.
    engine::Node* imgBackground = nullptr; // retained
};
