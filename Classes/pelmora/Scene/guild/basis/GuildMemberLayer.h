#pragma once
// The members of the player's guild (116), read from the last guild state: another member's
// favourite princes from the info button, member management for masters and sub-masters.
// Every way out waits for the caption to slide out.
#include <functional>

#include "Classes/pelmora/Scene/guild/GuildScreenBase.h"
#include "Classes/pelmora/data/guild/GuildMemberDto.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "engine/base/Ref.h"

namespace engine {
class Label;
}

class GuildMemberLayer : public GuildScreenBase {
public:
    static constexpr const char* kLayout = "ccbi/scene/guild/basis/GuildMemberLayer";
    static constexpr const char* kSourcePath = "Classes/pelmora/Scene/guild/basis/GuildMemberLayer";

    ~GuildMemberLayer() override;
    static GuildMemberLayer* create();
    const char* getTypeName() const override { return "GuildMemberLayer"; }

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void buildViews() override {}
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void pressedBack(Caption* caption) override;

    void onClickedManageButton(engine::Ref* sender, unsigned int event);
    void movePrinceDetailScene(const GuildMemberDto& member);
    ListboxView<GuildMemberDto>* getMemberList() const { return _memberList.get(); }
    bool hasPendingChange() const { return hasSceneChange(); }

private:
    void leave(std::function<void()> change);

    engine::Node* _headerArea = nullptr;        // retained
    engine::Node* _memberListArea = nullptr;    // retained
    engine::Label* _memberCountLabel = nullptr; // retained
    engine::Node* _manageButtonNode = nullptr;  // retained
    engine::RefPtr<ListboxView<GuildMemberDto>> _memberList;
};
