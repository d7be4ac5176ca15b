#pragma once
// The raffle top's own nodes: the background panel with the two closing dates (its layout
// may come from the server), the apply button with its five faces, and the prize reception
// animation, one timeline per receive effect.
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/zelklib/layer/CoreCCBNode.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

class RaffleTopParts : public CoreCCBNode {
public:
    static RaffleTopParts* create();
    // Null when the file does not give a RaffleTopParts root.
    static RaffleTopParts* createFromCcbFile(const std::string& path);
    ~RaffleTopParts() override;
    const char* getTypeName() const override { return "RaffleTopParts"; }

    void setupDateText(const std::string& applyEndDate, const std::string& showEndDate);
    void onEnter() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

private:
    engine::Sprite* img_background = nullptr;  // retained
    engine::Label* txt_date_apply = nullptr;   // retained
    engine::Label* txt_date_receive = nullptr; // retained
};

class RaffleApplyButton : public CoreCCBNode {
public:
    static RaffleApplyButton* create();
    ~RaffleApplyButton() override;
    const char* getTypeName() const override { return "RaffleApplyButton"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    // The face and type for the application period and the player's status of the box part.
    void setupButton(bool doubleChanceEnabled, const std::string& applyEndDate, std::int64_t activeBoxPartId,
                     const std::string& activeBoxPartStartDate);
    void setCallbackOnApply(std::function<void()> f) { _onApply = std::move(f); }
    // 0 may apply, 1 may apply for the double chance, 2 applied (a result face), 3 period over.
    virtual int getButtonType() const { return _buttonType; }
    void onClickedApplyButton(engine::Ref* sender, unsigned int event);

private:
    void show(engine::Node* face);

    int _buttonType = 0;
    std::function<void()> _onApply;
    engine::Node* node_apply = nullptr;           // retained
    engine::Node* node_apply_w_chance = nullptr;  // retained
    engine::Node* node_result_tomorrow = nullptr; // retained
    engine::Node* node_result_today = nullptr;    // retained
    engine::Node* node_campaign_finish = nullptr; // retained
};

class RafflePrizeReceiveAnim : public CoreCCBNode {
public:
    static RafflePrizeReceiveAnim* create();
    const char* getTypeName() const override { return "RafflePrizeReceiveAnim"; }

    void setCallbackOnAnimFinish(std::function<void()> f) { _onFinish = std::move(f); }
    // The timeline of the receive effect: 0 "rainbow", 1 "gold", anything else "silver".
    void runAnimation(int effectType);
    // Whatever timeline ended.
    void completedAnimationSequenceNamed(const char* name) override;

private:
    std::function<void()> _onFinish;
};
