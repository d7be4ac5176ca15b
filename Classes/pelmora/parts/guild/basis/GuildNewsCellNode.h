#pragma once
// One row of the guild news: the message over a background that grows with it, and how
// long ago it happened. The row's height follows the message so the list stacks it.
#include <cstdint>
#include <string>

#include "Classes/zelklib/layer/CoreCCBNode.h"

namespace engine {
class Label;
class Scale9Sprite;
} // namespace engine

class GuildNewsCellNode : public CoreCCBNode {
public:
    static constexpr const char* kLayout = "ccbi/parts/guild/basis/GuildNewsCellNode";
    static constexpr const char* kSourcePath = "Classes/pelmora/parts/guild/basis/GuildNewsCellNode";

    static GuildNewsCellNode* create();
    // Null when the file gives another kind of node.
    static GuildNewsCellNode* createFromFile();
    ~GuildNewsCellNode() override;
    const char* getTypeName() const override { return "GuildNewsCellNode"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void setMessage(const std::string& text);
    // Seconds since the epoch.
    void setDate(std::int64_t date);

private:
    engine::Scale9Sprite* _backgroundImage = nullptr; // retained
    engine::Label* _messageLabel = nullptr;           // retained
    engine::Label* _dateLabel = nullptr;              // retained
};
