// The app's own layouts of the thumbnail items and the global menu, read from resources/:
// every member the classes draw with is there with its kind, and every timeline they run.
// The other tests read fixture layouts, so only this one sees what the program shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/MemopiThumbnailViewItem.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraGlobalMenu.h"
#include "Classes/pelmora/parts/common/PrinceThumbnailViewItem.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

// One row of a table that expectMembers walks. The timelines are read only when part is true, so
// names given in a plain row would go unchecked.
struct Member {
    const char* name;
    bool part;                          // a layout of its own, with timelines
    std::vector<const char*> timelines; // those it must have
    // It stands last and has a default, so most rows leave it out. With {"num_badge", false, {},
    // "node_badge"} the search runs inside node_badge and not in the item.
    const char* in = nullptr;           // the part it is a member of; none: the owner
};

class ShippedPartLayoutsTest : public AppLayoutPartsFixture {
protected:
    // An ASSERT here leaves only this helper: the rows after the first missing member go
    // unchecked, while the calling test runs on after the call.
    void expectMembers(PartsBase* owner, const std::vector<Member>& members) {
        for (const Member& m : members) {
            // The assertions below don't name the member, so the trace is what tells which row
            // failed.
            SCOPED_TRACE(m.name);
            // The cast gives null both when the holder is missing and when it is no PartsBase, and
            // the assert below stops either before the lookup.
            auto* holder = m.in ? dynamic_cast<PartsBase*>(owner->getObject(m.in)) : owner;
            ASSERT_NE(holder, nullptr);
            engine::Node* node = holder->getObject(m.name);
            ASSERT_NE(node, nullptr);
            // For a plain row being found is enough; the class of the node is not looked at.
            if (!m.part) continue;
            auto* part = dynamic_cast<PartsBase*>(node);
            ASSERT_NE(part, nullptr) << "not a part";
            engine::LayoutAnimationManager* timelines = part->getAnimationManager();
            ASSERT_NE(timelines, nullptr);
            // An empty list still demands that the part has an animation manager. With EXPECT one
            // missing timeline doesn't hide the others.
            for (const char* t : m.timelines)
                EXPECT_TRUE(timelines->hasSequenceNamed(t)) << t;
        }
    }
};

// The members both thumbnail items share; the face is the item's own.
std::vector<Member> thumbnailMembers(const char* face) {
    // Goes to the marks that need no more than this one timeline; ccb_new has to have "idle"
    // instead.
    const std::vector<const char*> marks = {"Default Timeline"};
    return {
        {"btn_select", false, {}},
        {face, true, {}},
        {"node_effect", false, {}},
        {"ccb_light", true, marks},
        {"ccb_skill1", true, marks},
        {"ccb_skill2", true, marks},
        {"ccb_limit_break", true, marks},
        {"node_member", true, marks},
        {"node_profile", true, marks},
        {"node_favorite", true, marks},
        {"node_support", true, marks},
        {"ccb_new", true, {"idle"}},
        {"node_mask", false, {}},
        {"img_base", false, {}},
        {"img_lock", false, {}},
        {"img_select", false, {}},
        {"node_select", false, {}},
        {"node_badge_base", false, {}},
        {"node_badge", true, {}},
        {"num_badge", false, {}, "node_badge"},
        {"node_name", true, {}},
        {"txt_name", false, {}, "node_name"},
        {"btnImage", false, {}, "node_name"},
        {"txt_msg", false, {}},
        {"node_selected_count_base", false, {}},
        {"node_selected_count", true, {}},
        {"txt_count", false, {}, "node_selected_count"},
        {"_defaultNode", false, {}},
        {"_extraNode", false, {}},
        {"_allResetNode", false, {}},
        {"_resetNode", false, {}},
    };
}

TEST_F(ShippedPartLayoutsTest, ThePrinceItemHasItsFaceAndMarks) {
    // The argument is null, so the members have to be there without it.
    auto* item = PrinceThumbnailViewItem::createFromFile(nullptr);
    ASSERT_NE(item, nullptr);
    scene->addChild(item);
    std::vector<Member> members = thumbnailMembers("ccb_prince");
    // Only this item has img_style, so the row is added here and not in the shared table.
    members.push_back({"img_style", false, {}});
    expectMembers(item, members);
}

TEST_F(ShippedPartLayoutsTest, TheMemoryPieceItemHasItsFaceMarksAndSetting) {
    auto* item = MemopiThumbnailViewItem::createFromFile(nullptr);
    ASSERT_NE(item, nullptr);
    scene->addChild(item);
    std::vector<Member> members = thumbnailMembers("ccb_memopi");
    // Unlike the prince item's extra image, this one is a part, so its animation manager and
    // timeline are checked too.
    members.push_back({"node_setting", true, {"Default Timeline"}});
    expectMembers(item, members);
}

TEST_F(ShippedPartLayoutsTest, TheGlobalMenuHasItsRibbonsEffectsAndModeTimelines) {
    // A failed load and a layout whose root is another class both end as null here, and the assert
    // catches either.
    auto* menu = dynamic_cast<PelmoraGlobalMenu*>(PartsBase::loadUI("ccbi/parts/common/PelmoraGlobalMenu"));
    ASSERT_NE(menu, nullptr);
    scene->addChild(menu);
    std::vector<Member> members;
    for (const char* button : {"btn_top", "btn_prince", "btn_quest", "btn_gacha", "btn_shop"})
        members.push_back({button, false, {}});
    // Each effect has to be a part with both timelines, whereas its button only has to exist.
    for (const char* effect :
         {"btn_topEffect", "btn_princeEffect", "btn_questEffect", "btn_gachaEffect", "btn_shopEffect"})
        members.push_back({effect, true, {"open", "close"}});
    // The gacha button has two ribbons and the quest and shop buttons one each; none is expected
    // for btn_top or btn_prince.
    for (const char* ribbon : {"label_gacha_limited", "label_gacha_event", "label_quest", "label_shop"})
        members.push_back({ribbon, false, {}});
    expectMembers(menu, members);
    // expectMembers looks only at the timelines of members. The mode timelines belong to the menu
    // itself, so they are looked up in its own manager.
    engine::LayoutAnimationManager* timelines = menu->getAnimationManager();
    ASSERT_NE(timelines, nullptr);
    for (const char* mode : {"MemoryModeOpen", "AllModeOpen", "AllModeClose", "CutInOpen", "CutInClose"})
        EXPECT_TRUE(timelines->hasSequenceNamed(mode)) << mode;
}

} // namespace
