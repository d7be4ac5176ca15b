#pragma once
// The raffle's own popups, opened by the raffle top: the application with its period and
// apply animation, its completion (also shown by the double chance), the completion with the
// double chance offered, one won prize, and a win that needs the winner form. Their buttons
// turn themselves off when pressed; the actions play the sounds.
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

// What the family shares: the layout's "txt_date", the result-day pictures and the actions.
class RafflePopupBase : public PelmoraPopupBase {
public:
    using Action = std::function<void()>;

    ~RafflePopupBase() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

protected:
    // Which of the family's shared members this class's layout binds; other classes pass
    // those names on to the base popup.
    enum SharedMembers : unsigned { kNoSharedMembers = 0, kDateLabel = 1, kDayPictures = 2 };
    virtual unsigned sharedMembers() const { return kNoSharedMembers; }
    // The source a member of another kind is reported under: the class's own path.
    std::string memberSource() const;
    // "txt_date" and the tomorrow / today pictures for a result day.
    void showResultDay(const std::string& startDate, const char* tomorrowText, const char* todayText);

    engine::Label* txt_date = nullptr;      // retained
    engine::Sprite* img_tomorrow = nullptr; // retained
    engine::Sprite* img_today = nullptr;    // retained
};

class RaffleApplyPopup : public RafflePopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/event/raffle/EventRaffleApplyPopup";
    static constexpr const char* kApplyTimeline = "Apply";

    static RaffleApplyPopup* createPopup();
    const char* getTypeName() const override { return "RaffleApplyPopup"; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void completedAnimationSequenceNamed(const char* sequence) override;
    void onClickedApplyButton(engine::Ref* sender, unsigned int event);
    void onClickedBackButton(engine::Ref* sender, unsigned int event);

    void setCallbackOnApply(Action f) { _onApply = std::move(f); }
    void setCallbackAfterApplyAnim(Action f) { _afterApplyAnim = std::move(f); }
    void setCallbackOnBack(Action f) { _onBack = std::move(f); }
    void setupDateText(const std::string& startDate, const std::string& endDate);
    void runApplyAnimation();
    bool isRunnningAnim() const { return _runningAnim; }

protected:
    unsigned sharedMembers() const override { return kDateLabel; }

private:
    Action _onApply, _afterApplyAnim, _onBack;
    bool _runningAnim = false;
};

class RaffleApplyCompPopup : public RafflePopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/event/raffle/EventRaffleApplyCompPopup";

    static RaffleApplyCompPopup* createPopup();
    ~RaffleApplyCompPopup() override;
    const char* getTypeName() const override { return "RaffleApplyCompPopup"; }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onClickedOkButton(engine::Ref* sender, unsigned int event);

    void setCallbackOnOk(Action f) { _onOk = std::move(f); }
    void setupDateText(const std::string& startDate);
    // Without the double chance: the Twitter notice goes and the frame shrinks around the rest.
    void setupDoubleChanceDisabled();

protected:
    unsigned sharedMembers() const override { return kDateLabel | kDayPictures; }

private:
    Action _onOk;
    engine::Node* node_common = nullptr;         // retained
    engine::Node* node_twitter_notify = nullptr; // retained
    engine::Node* node_button = nullptr;         // retained
};

class RaffleApplyCompDoublePopup : public RafflePopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/event/raffle/EventRaffleApplyCompDoublePopup";

    static RaffleApplyCompDoublePopup* createPopup();
    const char* getTypeName() const override { return "RaffleApplyCompDoublePopup"; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onClickedApplyButton(engine::Ref* sender, unsigned int event);
    void onClickedLaterButton(engine::Ref* sender, unsigned int event);

    void setCallbackOnApply(Action f) { _onApply = std::move(f); }
    void setCallbackOnLater(Action f) { _onLater = std::move(f); }
    void setupDispData(const std::string& startDate);

protected:
    unsigned sharedMembers() const override { return kDateLabel | kDayPictures; }

private:
    Action _onApply, _onLater;
};

class RaffleResultPopup : public RafflePopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/event/raffle/EventRaffleResultPopup";

    static RaffleResultPopup* createPopup();
    ~RaffleResultPopup() override;
    const char* getTypeName() const override { return "RaffleResultPopup"; }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onClickedOkButton(engine::Ref* sender, unsigned int event);

    void setCallbackOnOk(Action f) { _onOk = std::move(f); }
    void setDispInfo(const std::string& applyStartDate, const std::string& applyEndDate,
                     std::int64_t objectId, int objectType, int count, bool outsideOfApp, bool isDouble,
                     const std::string& itemImageFile);

protected:
    unsigned sharedMembers() const override { return kDateLabel; }

private:
    Action _onOk;
    engine::Sprite* img_title_normal = nullptr; // retained
    engine::Sprite* img_title_double = nullptr; // retained
    engine::Sprite* img_item = nullptr;         // retained
    engine::Label* txt_item = nullptr;          // retained
    engine::Label* txt_receive_type = nullptr;  // retained
};

class RaffleWinningPopup : public RafflePopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/event/raffle/EventRaffleWinningPopup";

    static RaffleWinningPopup* createPopup();
    const char* getTypeName() const override { return "RaffleWinningPopup"; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onClickedBackButton(engine::Ref* sender, unsigned int event);

    void setCallbackOnInput(Action f) { _onInput = std::move(f); }
    void setCallbackOnBack(Action f) { _onBack = std::move(f); }

private:
    void onClickedInputButton(engine::Ref* sender, unsigned int event);
    Action _onInput, _onBack;
};
