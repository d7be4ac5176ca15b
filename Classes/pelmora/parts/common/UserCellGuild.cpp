/*
 * Binds three layout nodes by name and passes the row's values on to them. The loader must assign
 * the members before onNodeLoaded runs, because that step builds the long-tap area inside the
 * assigned placeholder. Afterwards the setters forward to the base cell or the rank label, and do
 * nothing when their target is null.
 */
#include "Classes/pelmora/parts/common/UserCellGuild.h"

#include <cstring>

#include "Classes/pelmora/parts/common/LongTapCheckArea.h"
#include "Classes/pelmora/parts/common/UserCell.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"

namespace {
void reportMember() {
    layoutmembers::reportAssertion("Classes/pelmora/parts/common/UserCellGuild", __LINE__);
}
} // namespace

UserCellGuild* UserCellGuild::create() {
    return engine::createAutoreleased<UserCellGuild>();
}

UserCellGuild::~UserCellGuild() = default;

bool UserCellGuild::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    if (!name) return false;
    if (std::strcmp(name, "_userCellBase") == 0) {
        auto* cell = dynamic_cast<UserCell*>(node);
        // A failed cast is reported, the member becomes null, and the method still returns true
        // because the name was recognised.
        if (!cell) reportMember();
        m_userCellBase = cell;
    } else if (std::strcmp(name, "_rankLabel") == 0) {
        auto* label = dynamic_cast<engine::Label*>(node);
        if (!label) reportMember();
        m_rankLabel = label;
    } else if (std::strcmp(name, "_longTapCheckArea") == 0) {
        // Any node class will do as the placeholder, so only a null node is reported here.
        if (!node) reportMember();
        m_longTapCheckArea = node;
    } else {
        // An unknown name is left to the caller: false tells it that nothing was assigned.
        return false;
    }
    return true;
}

void UserCellGuild::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (!m_longTapCheckArea) return;
    LongTapCheckArea* area = LongTapCheckArea::create();
    if (!area) return;
    // The new area copies the placeholder's size, so it covers the region that the layout reserved
    // for it.
    area->setContentSize(m_longTapCheckArea->getContentSize());
    m_longTapCheckArea->addChild(area);
    m_longTapArea = area;
}

void UserCellGuild::setCardId(std::int64_t cardId, bool, bool) {
    if (m_userCellBase) m_userCellBase->setCardId(cardId);
}

void UserCellGuild::setRank(int rank) {
    if (m_rankLabel) m_rankLabel->setString(std::to_string(rank));
}

void UserCellGuild::applyStyle(std::int64_t styleId) {
    if (m_userCellBase) m_userCellBase->setStyle(styleId);
}

void UserCellGuild::setStyleImgVisible(bool visible) {
    // "_imgStyle" is looked up in the base cell, not in this row.
    if (m_userCellBase) m_userCellBase->setNodeVisible("_imgStyle", visible);
}

void UserCellGuild::setBackgroundImage(const std::string& path) {
    if (m_userCellBase) m_userCellBase->setBackgroundImage(path);
}
