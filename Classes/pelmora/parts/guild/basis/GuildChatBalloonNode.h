#pragma once
// One chat message: the sender's face and nickname, the text (the balloon grows upwards
// with it) and the time; a delete button where the guild allows deleting. The delete
// request goes out as "CNEventCustom_DeleteChat" whose data points to the balloon's chat
// id, valid only during the dispatch.
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/guild/GuildChatDao.h"
#include "Classes/zelklib/layer/CoreCCBNode.h"

class PrinceFace;
namespace engine {
class Label;
}

class GuildChatBalloonNode : public CoreCCBNode {
public:
    static constexpr const char* kLayout = "ccbi/parts/guild/basis/GuildChatBalloonNode_left";
    static constexpr const char* kSourcePath = "Classes/pelmora/parts/guild/basis/GuildChatBalloonNode";
    static constexpr const char* kDeleteEvent = "CNEventCustom_DeleteChat";

    static GuildChatBalloonNode* create();
    static GuildChatBalloonNode* createFromFile();
    ~GuildChatBalloonNode() override;
    const char* getTypeName() const override { return "GuildChatBalloonNode"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void setDispData(const GuildChatDto& chat);
    void setNickName(const std::string& nickName);
    void setMessage(const std::string& message);
    void setChatDate(std::int64_t chatDate);
    void setLeaderCardId(std::int64_t cardId, bool isLeaderLimitBreakMax, bool isLove, int dearnessLevel);
    std::int64_t getGuildChatId() const { return _guildChatId; }
    void onClickedDeleteButton(engine::Ref* sender, unsigned int event);

private:
    engine::Node* _topAlignedNode = nullptr;    // retained
    engine::Node* _bottomAlignedNode = nullptr; // retained
    engine::Label* _messageLabel = nullptr;     // retained
    engine::Label* _nickNameLabel = nullptr;    // retained
    engine::Label* _timeLabel = nullptr;        // retained
    PrinceFace* _princeFace = nullptr;          // retained
    std::int64_t _guildChatId = 0;
    engine::Node* _nodeDelete = nullptr; // retained
};
