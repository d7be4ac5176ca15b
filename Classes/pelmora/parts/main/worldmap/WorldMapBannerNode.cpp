/*
 * Connects a banner layout to code: the layout reader hands over the two sprites and asks for the
 * button's handler by name, and a tap then runs the callback the owner has set. The sprites are
 * raw pointers with a manual reference count, taken in bindSprite and given back in the
 * destructor.
 */
#include "Classes/pelmora/parts/main/worldmap/WorldMapBannerNode.h"

#include <cstring>

#include "Classes/pelmora/core/ResourceNames.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/utils/Retained.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/base/Selectors.h"

namespace {

// Takes the node offered for a slot. A node that is no sprite is reported with the caller's line,
// yet the result is still true, because the name was recognised and only the kind was wrong. Users
// of the slot must therefore expect null.
bool bindSprite(engine::Sprite*& slot, engine::Node* node, int line) {
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    if (!sprite)
        layoutmembers::reportAssertion("Classes/pelmora/parts/main/worldmap/WorldMapBannerNode", line);
    retained::hold(slot, sprite);
    return true;
}

} // namespace

WorldMapBannerNode* WorldMapBannerNode::create() {
    return engine::createAutoreleased<WorldMapBannerNode>();
}

// Balances the retained::hold calls made while the layout was read.
WorldMapBannerNode::~WorldMapBannerNode() {
    retained::letGo(_bannerImage);
    retained::letGo(_decImage);
}

engine::SEL_CCControlHandler WorldMapBannerNode::onResolveCCBCCControlSelector(engine::Ref*,
                                                                               const char* name) {
    // The handler name is accepted with and without the trailing colon, so a layout may use either
    // spelling.
    static constexpr handlertable::Button<WorldMapBannerNode> kButtons[] = {
        {"onClickedBannerButton", &WorldMapBannerNode::onClickedBannerButton},
        {"onClickedBannerButton:", &WorldMapBannerNode::onClickedBannerButton},
    };
    return handlertable::find(kButtons, name);
}

// False tells the caller that the name is not one of this class's members.
bool WorldMapBannerNode::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    if (!name) return false;
    if (std::strcmp(name, "_bannerImage") == 0) return bindSprite(_bannerImage, node, __LINE__);
    if (std::strcmp(name, "_decImage") == 0) return bindSprite(_decImage, node, __LINE__);
    return false;
}

void WorldMapBannerNode::onClickedBannerButton(engine::Ref*, unsigned int) {
    if (_callbackOnBannerTap) _callbackOnBannerTap();
}

void WorldMapBannerNode::setBannerImage(const std::string& path) {
    // The banner row names the picture: an absolute name or a ".." would read a file outside
    // the resources as the banner, so the picture stays as it was.
    if (!_bannerImage || !resourcenames::isPlainName(path)) return;
    _bannerImage->setTexture(path);
}
