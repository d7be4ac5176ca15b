/*
 * Shows one story with its card's picture, title, summary and count, and offers to read it now or
 * later. createFromFile loads the layout, whose nodes are bound by name through the member
 * contract registered here, and setDispData then fills those nodes. The two button handlers only
 * run the stored callbacks and leave closing the popup to them.
 */
#include "Classes/pelmora/parts/prince/story/PrinceNewStoryPopup.h"

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"

namespace {

// About 70 percent of the full 255.
constexpr int kCountOpacity = 178;

} // namespace

PrinceNewStoryPopup* PrinceNewStoryPopup::createFromFile() {
    auto* popup = dynamic_cast<PrinceNewStoryPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "PrinceNewStoryPopup: %s cannot be read", kLayout);
        return nullptr;
    }
    popup->initPopup();
    // Two empty actions to begin with; an opener that needs to react to the buttons has to set its
    // own after this.
    popup->setCallback(engine::CallFunc::create([] {}), engine::CallFunc::create([] {}));
    return popup;
}

bool PrinceNewStoryPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                    engine::Node* node) {
    // The base class gets the name first; only what it does not take is looked up in this popup's
    // own list.
    if (PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node)) return true;
    return name && assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

// Lists name and kind of the nodes that setDispData writes, so the two have to be changed
// together. The contract is a function static, built at the first call, so it does not depend on
// the order in which static objects are set up.
static const layoutmembers::Contract* membersOfPrinceNewStoryPopup() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("txt_story_title", engine::Label),
        LAYOUT_MEMBER("txt_story_summary", engine::Label),
        LAYOUT_MEMBER("txt_story_count", engine::Label),
        LAYOUT_MEMBER("img_prince", engine::Sprite),
        LAYOUT_MEMBER("img_story_count", engine::Scale9Sprite),
        LAYOUT_MEMBER("node_new", engine::Node),
        LAYOUT_MEMBER("node_title_scenario", engine::Node),
        LAYOUT_MEMBER("node_title_training", engine::Node),
    };
    static const layoutmembers::Contract kContract("Classes/pelmora/parts/prince/story/PrinceNewStoryPopup",
                                                   kMembers, true);
    return &kContract;
}
// The flag exists for its initialiser, which registers the contract while static objects are set
// up.
[[maybe_unused]] const bool kPrinceNewStoryPopupRegistered =
    registerMemberContract<PrinceNewStoryPopup>(&membersOfPrinceNewStoryPopup);

engine::SEL_CCControlHandler PrinceNewStoryPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const char* name) {
    static constexpr handlertable::Button<PrinceNewStoryPopup> kButtons[] = {
        {"onClickedReadNow", &PrinceNewStoryPopup::onClickedReadNow},
        {"onClickedReadAfter", &PrinceNewStoryPopup::onClickedReadAfter},
    };
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void PrinceNewStoryPopup::setDispData(std::int64_t cardId, const std::string& title,
                                      const std::string& summary, const std::string& countText, bool isNew,
                                      bool isFromStory) {
    setImg("img_prince", PelmoraResourceUtil::getCardImagePath(cardId, 1));
    setText("txt_story_title", title);
    setText("txt_story_summary", summary);
    setText("txt_story_count", countText);
    setNodeVisible("node_new", isNew);
    if (engine::Node* count = getObject("img_story_count")) count->setOpacity(kCountOpacity);
    // Exactly one of the two headings is shown, chosen by isFromStory.
    setNodeVisible("node_title_scenario", isFromStory);
    setNodeVisible("node_title_training", !isFromStory);
}

void PrinceNewStoryPopup::onClickedReadNow(engine::Ref*, unsigned int event) {
    if (event != PartsBase::kTouchUpInside) return;
    // A copy: the callback may close and remove the popup with it.
    if (Callback ok = onOk) ok();
}

void PrinceNewStoryPopup::onClickedReadAfter(engine::Ref*, unsigned int event) {
    if (event != PartsBase::kTouchUpInside) return;
    // Copied for the same reason as in onClickedReadNow; an empty callback is skipped.
    if (Callback cancel = onCancel) cancel();
}
