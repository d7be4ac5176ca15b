#pragma once
// Gives dreams, the prince's own gift item or both to the hideout prince: previews the
// level and gauge the gift reaches (never past his cap) and sends "hideout/information/send".
#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "Classes/pelmora/Scene/hideout/popup/HideoutChoicePopupBase.h"
#include "engine/base/Ref.h"

class CommonPressButton;
class HideoutUICharacterViewController;
class PelmoraTriggerNode;
namespace engine {
class EventListenerCustom;
}

namespace testsupport {
struct TestAccess;
}

class HideoutGiveDreamPopup : public HideoutChoicePopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/popup/HideoutGiveDreamPopup";
    static HideoutGiveDreamPopup* create();
    static HideoutGiveDreamPopup* createFromCcb();
    ~HideoutGiveDreamPopup() override;
    const char* getTypeName() const override { return "HideoutGiveDreamPopup"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    using AbstractPopupBase::onAssignCCBMemberVariable;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded() override;
    void onKeyBackClicked(engine::Event* event) override;

    void pressedDecision(engine::Ref* sender, unsigned int event);
    void pressedReset(engine::Ref* sender, unsigned int event);

    // What is still free and needed to reach the level.
    std::int64_t getRequiredDreamToLevel(int level) const;
    std::int64_t getRequiredItemToLevel(int level) const;
    void updateView();
    void countUpOrDownDreamButtonAction(int step);
    void countUpOrDownItemButtonAction(int step);
    void setupCommonPressButton(CommonPressButton* button, const std::string& label, int tapStep,
                                int holdStep, std::function<void(int)> action);
    void setupSpine();

    int getAfterLevel() const { return _afterLevel; }
    bool isSending() const { return _isSending; }

private:
    friend struct testsupport::TestAccess;

    void pressedNextLevelDream(engine::Ref* sender, unsigned int event);
    void pressedAllDream(engine::Ref* sender, unsigned int event);
    void pressedNextLevelItem(engine::Ref* sender, unsigned int event);
    void pressedAllItem(engine::Ref* sender, unsigned int event);
    std::int64_t addedPoints() const;
    // The planned count moved by a step, kept within 0 and what reaches the cap.
    void stepCount(std::int64_t& count, std::int64_t required, int step);
    void setButtonState(const char* button, const char* label, bool enabled);
    void stopListeningForErrorClose();

    HideoutUICharacterViewController* _princeView = nullptr; // owned by the tree
    engine::RefPtr<PelmoraTriggerNode> _triggerNode;
    std::set<std::string> _offeredMembers; // a "_triggerNode" the layout leaves out is reported once read
    int _beforeLevel = 0;
    int _afterLevel = 0;
    std::int64_t _currentPoint = 0;
    std::int64_t _useDreamCount = 0;
    std::int64_t _ownedDreamCount = 0;
    std::int64_t _useItemCount = 0;
    std::int64_t _ownedItemCount = 0;
    std::string _pointFormat;
    std::string _dreamCountFormat;
    std::string _useDreamCountFormat;
    std::string _convertedCountFormat;
    std::string _useItemCountFormat;
    // A send is on its way or its error is still shown: the decision waits. A failed send
    // keeps _isDecided (the back key stays off) but frees the decision once its error closes.
    bool _isSending = false;
    // The gift's error popup closed frees the decision, so the player can press it again
    // (held by the dispatcher).
    engine::EventListenerCustom* _errorClosedListener = nullptr;
};
