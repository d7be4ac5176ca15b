/*
 * Fills a page of fixed slots with card cells and passes taps upwards. setDispData on the page
 * finds or creates one cell per entry and gives it its data; a tap goes from the cell's btnEvent
 * through the cell's callback to the page's own callback, carrying the card id. A slot's index
 * doubles as its cell's tag, which is how a later fill finds the cell again.
 */
#include "Classes/pelmora/parts/event/AwardEventNominatedListPage.h"

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

AwardEventNominatedCellNode* AwardEventNominatedCellNode::createFromFile(VotingType votingType) {
    const char* layout = votingType == VotingType::Main ? kMainLayout : kCategoryLayout;
    auto* cell = dynamic_cast<AwardEventNominatedCellNode*>(PartsBase::loadUI(layout));
    if (!cell) engine::log(engine::LogLevel::Error, "AwardEventNominatedCellNode: %s does not load", layout);
    return cell;
}

engine::SEL_CCControlHandler AwardEventNominatedCellNode::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                        const char* name) {
    static constexpr handlertable::Button<AwardEventNominatedCellNode> kButtons[] = {
        {"btnEvent:", &AwardEventNominatedCellNode::btnEvent},
    };
    // The cell's own table is searched first, whatever the target is; the base class gets the
    // names it lacks.
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

float AwardEventNominatedCellNode::nameScaleFor(float width, float current) {
    // From 60 up the name is always drawn 42 wide: 60 gives 0.7 and 84 gives 0.5. Widths from 46
    // to below 60 get a fixed 0.8, so 50 is drawn 40 wide; anything narrower keeps the current
    // scale.
    if (width >= 60) return 42.f / width;
    if (width >= 46) return 0.8f;
    return current;
}

void AwardEventNominatedCellNode::setDispData(const NominatedCardDto& entry) {
    const MCard& card = MCardDao::selectById(entry.cardId);
    // Taken from the card record that was looked up, so a tap reports the same card whose picture
    // and name are shown.
    cardId = card.cardId;
    setImg("_nodeIcon", PelmoraResourceUtil::getCardImagePath(cardId, PelmoraResourceUtil::CARD_IMAGE_SMALL));
    setText("_nodeName", card.name);
    // Must follow setText, because the scale is worked out from the width of the new name.
    if (engine::Node* name = getObject("_nodeName"))
        name->setScaleX(nameScaleFor(name->getContentSize().width, name->getScaleX()));
}

void AwardEventNominatedCellNode::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    // Reacts only to a touch released inside "_selectPageButton"; other senders, other events and
    // a cell without a callback are ignored.
    if (!button || event != kTouchUpInside || button->getName() != "_selectPageButton" || !callbackOnClicked)
        return;
    callbackOnClicked(static_cast<long>(cardId));
}

AwardEventNominatedListPage* AwardEventNominatedListPage::createFromFile() {
    auto* page = dynamic_cast<AwardEventNominatedListPage*>(PartsBase::loadUI(kLayout));
    if (!page) engine::log(engine::LogLevel::Error, "AwardEventNominatedListPage: %s does not load", kLayout);
    return page;
}

void AwardEventNominatedListPage::setDispData(VotingType votingType,
                                              const std::vector<NominatedCardDto>& entries) {
    // Walks all the slots rather than the entries, so a shorter list clears what a longer one
    // left: with 5 entries, slots 0 to 4 are filled and 5 to 19 hidden.
    for (int i = 0; i < getMaxItemCount(); ++i) {
        engine::Node* slot = getObject((PelmoraFormat::format("_pageItem[%d]", i)).c_str());
        if (!slot) continue;
        if (static_cast<std::size_t>(i) >= entries.size()) {
            slot->setVisible(false);
            continue;
        }
        slot->setVisible(true);
        auto* cell = dynamic_cast<AwardEventNominatedCellNode*>(slot->getChildByTag(i));
        if (!cell) {
            // The voting type matters only here, on creation; a reused cell keeps the layout it
            // was loaded with.
            cell = AwardEventNominatedCellNode::createFromFile(votingType);
            if (!cell) continue;
            slot->addChild(cell);
        }
        // The next fill looks the cell up by this tag; without it, a second cell could be added to
        // the slot.
        cell->setTag(i);
        cell->setDispData(entries[static_cast<std::size_t>(i)]);
        // The page's callback is read at the time of the tap, so it may be set or changed after
        // the page is filled.
        cell->setCallbackOnClicked([this](long id) {
            if (callbackOnClicked) callbackOnClicked(id);
        });
    }
}
