/*
 * Declares a layout node that also listens for the end of its own loading, so it can finish its
 * set-up once its members are bound.
 */
#pragma once
// The guild-list row: the base cell plus a rank label and a long-tap area.
#include <cstdint>
#include <string>

#include "Classes/zelklib/layer/CoreCCBNode.h"
#include "engine/base/Ref.h"
#include "engine/layout/LayoutInterfaces.h"

class LongTapCheckArea;
class UserCell;
namespace engine {
class Label;
}

class UserCellGuild : public CoreCCBNode, public engine::LayoutNodeLoaderListener {
public:
    static UserCellGuild* create();
    // Defined in the .cpp, where the classes held through RefPtr are complete.
    ~UserCellGuild() override;
    const char* getTypeName() const override { return "UserCellGuild"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void setCardId(std::int64_t cardId, bool, bool);
    void setRank(int rank);
    void applyStyle(std::int64_t styleId);
    void setStyleImgVisible(bool visible);
    void setBackgroundImage(const std::string& path);

private:
    engine::RefPtr<UserCell> m_userCellBase;
    engine::RefPtr<engine::Label> m_rankLabel;
    // The placeholder from the layout; m_longTapArea below is the node created in code and added
    // as its child.
    engine::RefPtr<engine::Node> m_longTapCheckArea;
    engine::RefPtr<LongTapCheckArea> m_longTapArea;
};
