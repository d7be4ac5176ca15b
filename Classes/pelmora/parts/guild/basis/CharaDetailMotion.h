#pragma once
// The figure viewer laid over a screen: a prince's large picture with a line he says, his name
// and, for a guild member, the owner's name (for a prince of the quest map his country and
// role). Any touch asks the opener to close it; it never removes itself.
#include <cstdint>
#include <functional>

#include "Classes/zelklib/layer/CoreCCBLayer.h"
#include "engine/base/Ref.h"

class GuildMemberDto;
class MVoice;
namespace engine {
class Label;
}

class CharaDetailMotion : public CoreCCBLayer {
public:
    static CharaDetailMotion* create();
    static CharaDetailMotion* createFromFile();
    const char* getTypeName() const override { return "CharaDetailMotion"; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void setDispData(const GuildMemberDto& member);
    void setDispDataForOutdoor(long cardId, int voiceSeq);
    void setCallbackOnClose(const std::function<void()>& callback) { _onClose = callback; }

private:
    void showPicture(std::int64_t cardId, const MVoice& voice);

    engine::RefPtr<engine::Node> _cardAnchorNode;
    engine::RefPtr<engine::Label> _wordLabel;
    engine::RefPtr<engine::Label> _ownerNameLabel;
    engine::RefPtr<engine::Label> _cardNameLabel;
    std::function<void()> _onClose;
};
