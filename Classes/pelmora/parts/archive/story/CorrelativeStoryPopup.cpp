/*
 * Shows the relation behind a story: the group's text, then the diagram that fits the number of
 * princes in the relation. setData finds the text through the same lookup as the cell and passes
 * the relation's id to dispRelation, which gathers, sorts and numbers the rows. Both ways of going
 * back end in keyBackClicked, which lets one call through to the owner.
 */
#include "Classes/pelmora/parts/archive/story/CorrelativeStoryPopup.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/story/MCorrelationStoryCardDao.h"
#include "Classes/pelmora/data/story/MCorrelationTextDao.h"
#include "Classes/pelmora/data/story/MStory.h"
#include "Classes/pelmora/parts/archive/story/CorrelativeStoryCell.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"

namespace {
// The diagram of n princes: its node and the prefixes of its images and texts.
struct Diagram {
    int princes;
    const char* node;
    const char* image;
    const char* text;
};
// The names here must match the layout's members, with the number added at the end: three princes
// use img_prince3_1 to img_prince3_3.
constexpr Diagram kDiagrams[] = {
    {2, "node_rela2", "img_prince2_", "txt_title2_"},
    {3, "node_rela3", "img_prince3_", "txt_title3_"},
    {4, "node_rela4", "img_prince4_", "txt_title4_"},
};
} // namespace

CorrelativeStoryPopup* CorrelativeStoryPopup::create() {
    return engine::createAutoreleased<CorrelativeStoryPopup>();
}

CorrelativeStoryPopup* CorrelativeStoryPopup::createPopup() {
    auto* popup = dynamic_cast<CorrelativeStoryPopup*>(PartsBase::loadUI(kLayout));
    if (popup) popup->initPopup();
    return popup;
}

bool CorrelativeStoryPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                      engine::Node* node) {
    // The popup base gets the first chance to take a member; what it leaves goes to the parts
    // lookup, and a null name is never passed on there.
    if (PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node)) return true;
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler CorrelativeStoryPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                  const char* name) {
    static constexpr handlertable::Button<CorrelativeStoryPopup> kButtons[] = {
        {"onClickedBack", &CorrelativeStoryPopup::onClickedBack},
    };
    // The popup's own button is looked up first; other names fall through to the popup base.
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void CorrelativeStoryPopup::setData(const MStory& story) {
    if (const MCorrelationStoryGroup* group = correlativestory::findGroup(story))
        setText("_textStory", group->storyText);
    dispRelation(story.correlationGroupId);
}

void CorrelativeStoryPopup::dispRelation(int correlationGroupId) {
    std::vector<MCorrelationStoryCard> princes;
    for (auto [it, end] = MCorrelationStoryCardDao::selectAll(); it != end; ++it)
        if (it->second.correlationGroupId == correlationGroupId) princes.push_back(it->second);
    // Row order decides which picture a prince lands in: cardSeqNo 3, 1, 2 in the table is shown
    // as 1, 2, 3. Rows with equal numbers keep their table order.
    std::stable_sort(princes.begin(), princes.end(),
                     [](const auto& a, const auto& b) { return a.cardSeqNo < b.cardSeqNo; });
    std::vector<MCorrelationText> texts;
    for (auto [it, end] = MCorrelationTextDao::selectAll(); it != end; ++it)
        if (it->second.correlationGroupId == correlationGroupId) texts.push_back(it->second);
    std::stable_sort(texts.begin(), texts.end(),
                     [](const auto& a, const auto& b) { return a.textSeqNo < b.textSeqNo; });

    // All diagrams are hidden first, so a second call with another number of princes does not
    // leave the earlier one showing.
    for (const char* node : {"node_rela1", "node_rela2", "node_rela3", "node_rela4"})
        setNodeVisible(node, false);
    const Diagram* diagram = nullptr;
    for (const Diagram& d : kDiagrams)
        if (d.princes == static_cast<int>(princes.size())) diagram = &d;
    // One prince or more than four: no diagram.
    if (!diagram) return;
    setNodeVisible(diagram->node, true);
    // Member names count from 1 while the vector counts from 0, hence i + 1.
    for (std::size_t i = 0; i < princes.size(); ++i)
        setImg(diagram->image + std::to_string(i + 1),
               PelmoraResourceUtil::getCardImagePath(princes[i].cardId, 1));
    // Numbers past the layout's labels name no member and change nothing.
    for (std::size_t j = 0; j < texts.size(); ++j)
        setText(diagram->text + std::to_string(j + 1), texts[j].correlationText);
}

void CorrelativeStoryPopup::onClickedBack(engine::Ref*, unsigned int) {
    keyBackClicked();
}

void CorrelativeStoryPopup::keyBackClicked() {
    // Once per popup: the owner closes it and a second press must not close it twice.
    if (getIsMovePage()) return;
    // Set before the callback runs, so a press that arrives while the owner is closing the popup
    // is already ignored.
    setIsMovePage(true);
    if (_onBack) _onBack(this);
}
