#pragma once
// One member figure of the guild top: a small animated figure of the member's leader
// prince, an emotion icon and a speech button.
#include <functional>

#include "Classes/pelmora/data/guild/GuildMemberDto.h"
#include "Classes/zelklib/layer/CoreCCBNode.h"
#include "engine/base/Ref.h"

class ChibiSelfy;

class GuildTopSelfyNode : public CoreCCBNode {
public:
    static GuildTopSelfyNode* create();
    ~GuildTopSelfyNode() override;
    const char* getTypeName() const override { return "GuildTopSelfyNode"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void setDispData(const GuildMemberDto& member);
    const GuildMemberDto& getDispData() const { return _member; }
    void setEmotionVisible(bool visible);
    void pauseAnimation();
    void startAnimation();
    void setCallbackOnClickedSerifButton(const std::function<void(GuildTopSelfyNode*)>& callback) {
        _onSerif = callback;
    }
    void onClickedSerifButton(engine::Ref* sender, unsigned int event);

private:
    engine::Node* _selfyBase = nullptr;  // retained
    engine::Node* _emoionIcon = nullptr; // retained
    engine::RefPtr<ChibiSelfy> _selfy;   // a child of _selfyBase
    GuildMemberDto _member;
    std::function<void(GuildTopSelfyNode*)> _onSerif;
};
