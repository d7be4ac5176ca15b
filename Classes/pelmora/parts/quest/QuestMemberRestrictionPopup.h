#pragma once
// Why the chosen deck may not start the quest: a broken member restriction (its text and
// up to five offending princes) or the cost limit. Its one button closes it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"

class QuestMemberRestrictionPopup : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/quest/QuestMemberRestrictionPopup";
    static constexpr const char* kPopupName = "pelmora-popup-QuestMemberRestrictionPopup";
    static constexpr float kThumbWidth = 48.75f;
    static constexpr int kThumbs = 5;
    using Callback = std::function<void(QuestMemberRestrictionPopup*)>;

    struct RestrictionInvalidInfo {
        int invalidType = 0; // 0 valid, 1 a member restriction, 2 the cost
        std::vector<std::int64_t> invalidCardIds;
        std::string restrictionText;
        int totalCost = 0;
        int costLimit = 0;
    };

    static QuestMemberRestrictionPopup* create();
    ~QuestMemberRestrictionPopup() override = default;
    const char* getTypeName() const override { return "QuestMemberRestrictionPopup"; }
    void completedAnimationSequenceNamed(const char* sequence) override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;
    virtual Callback getCallbackOnCenter() const { return callbackOnCenter; }
    virtual void setCallbackOnCenter(Callback f) { callbackOnCenter = std::move(f); }

    void setDispData(const RestrictionInvalidInfo& info);

    Callback callbackOnCenter;
};

// A released button of a popup part: disabled at once and named back; empty otherwise.
std::string takeReleasedButton(PartsBase* popup, engine::Ref* sender, unsigned int event,
                               std::initializer_list<const char*> names);
