/*
 * Edits a copy of the story list's search setting and hands it back only on OK. initialize copies
 * the parameter into the fields, onEnter draws them, and the filter and sort buttons change a
 * field and then call updateButtons, so the nodes follow the fields. The three list filters go
 * through openTextSearch and createTextSearchPopup, which builds the choices from the stories the
 * screen holds at that moment. While a list or message lies over this popup its own input is
 * paused, and the answer or the leaving of that node resumes it.
 */
#include "Classes/pelmora/parts/prince/story/PrinceNewStorySearchTypePopup.h"

#include <string>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatusInfo.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/prince/PrinceNameSearchPopup.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySelectPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/utils/StrUtil.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"

namespace {
using cnlang::lang;
void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}
// Indexed by TextSearchPopupType, so the order must stay prince 0, cv 1, event 2. updateButtons
// uses the same indexes to tell a chosen filter from an unset one.
const char* const kDefaults[] = {kStoryDefaultPrinceName, kStoryDefaultActorName, kStoryDefaultEventName};
} // namespace

PrinceNewStorySearchTypePopup* PrinceNewStorySearchTypePopup::create() {
    return engine::createAutoreleased<PrinceNewStorySearchTypePopup>();
}

// The three conditions start as their defaults, so a popup made by create() can be drawn even
// before initialize gives it a parameter.
PrinceNewStorySearchTypePopup::PrinceNewStorySearchTypePopup()
    : princeCondition(CardSelectLogic::createStoryDefaultCondition(kStoryDefaultPrinceName)),
      cvCondition(CardSelectLogic::createStoryDefaultCondition(kStoryDefaultActorName)),
      eventCondition(CardSelectLogic::createStoryDefaultCondition(kStoryDefaultEventName)) {}

PrinceNewStorySearchTypePopup*
PrinceNewStorySearchTypePopup::createFromFile(INewStorySearchPopupScene* s,
                                              const CardStorySearchParameter& p) {
    auto* popup = dynamic_cast<PrinceNewStorySearchTypePopup*>(PartsBase::loadUI(kLayout));
    if (!popup) return nullptr;
    popup->setName(kNodeName);
    popup->initialize(s, p);
    return popup;
}

// Only stores the values. The nodes are drawn in onEnter, so a call on a popup already on screen
// needs updateButtons after it.
void PrinceNewStorySearchTypePopup::initialize(INewStorySearchPopupScene* s,
                                               const CardStorySearchParameter& p) {
    scene = s;
    princeCondition = p.princeCondition;
    cvCondition = p.actorCondition;
    eventCondition = p.eventCondition;
    sortType = p.sortType;
    conditionType = p.conditionType;
    // Despite its name, descendOrder carries the same value as sortOrder: 1 is ascending, 0
    // descending.
    sortOrder = p.descendOrder;
}

// The exact reverse of initialize: a setting added to one has to be added to the other, or it is
// lost between opening the popup and OK.
CardStorySearchParameter PrinceNewStorySearchTypePopup::currentParameter() const {
    CardStorySearchParameter p;
    p.princeCondition = princeCondition;
    p.actorCondition = cvCondition;
    p.eventCondition = eventCondition;
    p.sortType = sortType;
    p.conditionType = conditionType;
    p.descendOrder = sortOrder;
    return p;
}

engine::SEL_CCControlHandler PrinceNewStorySearchTypePopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                          const char* name) {
    using P = PrinceNewStorySearchTypePopup;
    // The strings are the handler names the layout asks for, so renaming one here without the
    // layout leaves its button without a handler.
    static constexpr handlertable::Button<P> kButtons[] = {
        {"onClickFilterPrince", &P::onClickFilterPrince},
        {"onClickFilterCv", &P::onClickFilterCv},
        {"onClickFilterEvent", &P::onClickFilterEvent},
        {"onClickFilterEvolutionLevel", &P::onClickFilterEvolutionLevel},
        {"onClickFilterLastStory", &P::onClickFilterLastStory},
        {"onClickSortOrderAsc", &P::onClickSortOrderAsc},
        {"onClickSortOrderDesc", &P::onClickSortOrderDesc},
        {"onClickSortTypeNew", &P::onClickSortTypeNew},
        {"onClickSortTypeRelease", &P::onClickSortTypeRelease},
        {"onClickSortTypeLevel", &P::onClickSortTypeLevel},
        {"onClickReset", &P::onClickReset},
        {"onClickOk", &P::onClickOk},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// The base runs first, then the buttons are drawn from whatever initialize stored before the popup
// was added.
void PrinceNewStorySearchTypePopup::onEnter() {
    AbstractPopupBase::onEnter();
    updateButtons();
}

void PrinceNewStorySearchTypePopup::updateButtons() {
    // A filter counts as set when its label differs from the default label. The label is the only
    // thing compared, not the predicate, so a default condition must carry exactly the text in
    // kDefaults.
    auto image = [](const CardStorySelectCondition& c, const char* defaultLabel) {
        return c.label != defaultLabel ? kSetImage : kUnsetImage;
    };
    setText("labelFilterPrince", princeCondition.label);
    setBtnimg("buttonFilterPrince", image(princeCondition, kDefaults[0]));
    setText("labelFilterCv", cvCondition.label);
    setBtnimg("buttonFilterCv", image(cvCondition, kDefaults[1]));
    setText("labelFilterEvent", StrUtil::toShortNameString(eventCondition.label, 9));
    setBtnimg("buttonFilterEvent", image(eventCondition, kDefaults[2]));
    // Both level buttons read the one conditionType, so at most one of them can look set; 0 leaves
    // both unset.
    setBtnimg("buttonFilterEvolutionLevel", conditionType == 1 ? kSetImage : kUnsetImage);
    setBtnimg("buttonFilterLastStory", conditionType == 2 ? kSetImage : kUnsetImage);
    // Every value but 1 ticks the descending mark, so exactly one of the two order marks shows. A
    // sortType outside 0 to 2 would tick none of the three below.
    setNodeVisible("radioSortOrderAscCheck", sortOrder == 1);
    setNodeVisible("radioSortOrderDescCheck", sortOrder != 1);
    setNodeVisible("radioSortTypeNewCheck", sortType == 0);
    setNodeVisible("radioSortTypeReleaseCheck", sortType == 1);
    setNodeVisible("radioSortTypeLevelCheck", sortType == 2);
}

void PrinceNewStorySearchTypePopup::setListening(bool on) {
    engine::EventDispatcher* dispatcher = getEventDispatcher();
    if (!dispatcher) return;
    if (on)
        dispatcher->resumeEventListenersForTarget(this, false);
    else
        dispatcher->pauseEventListenersForTarget(this, false);
}

// What opens over this popup may go without its answer (the screen's back key hides a list or
// closes a message): its leaving gives the input back too, or this popup would stay deaf
// until the screen is left.
void PrinceNewStorySearchTypePopup::listenAgainWhenGone(engine::Node* over) {
    if (!over) return;
    // The callback holds a reference to this popup, so it still exists if the other node leaves
    // later. isRunning then tells whether it is still on screen; if it has left too, its input
    // stays as it is.
    const engine::RefPtr<PrinceNewStorySearchTypePopup> self(this);
    over->setOnExitCallback([self] {
        if (self->isRunning()) self->setListening(true);
    });
}

// Builds the list popup for one filter without adding it to the screen; openTextSearch does that.
// A null return covers a missing scene, an unreadable layout and an empty list, and in the last
// case input may already be paused under the message.
PartsBase* PrinceNewStorySearchTypePopup::createTextSearchPopup(TextSearchPopupType type) {
    if (!scene) return nullptr;
    const std::vector<TUserCardStoryStatusInfo> entries = scene->getStoryStatusInfoList();
    std::vector<CardStorySelectCondition> list;
    if (type == TEXT_SEARCH_PRINCE)
        list = CardSelectLogic::createPrinceNameConditionListByStoryStautsInfo(entries, false, {});
    else if (type == TEXT_SEARCH_CV)
        list = CardSelectLogic::createCvNameConditionListByStoryStautsInfo(entries, false, {});
    else if (type == TEXT_SEARCH_EVENT)
        list = CardSelectLogic::createEventNameConditionListByStoryStautsInfo(entries, false, {});
    PelmoraCoreLayer* layer = scene->getCoreLayer();
    if (list.empty()) {
        // Paused only under the message whose button gives the touches back: without a core
        // layer to show it, the popup would stay deaf for good.
        if (!layer) {
            engine::log(engine::LogLevel::Warn,
                        "PrinceNewStorySearchTypePopup: nothing to choose, no layer to say so");
            return nullptr;
        }
        setListening(false);
        layer->viewSingleButtonPopup(lang("02805"), lang("02806"), lang("10001"),
                                     engine::CallFunc::create([this, layer] {
                                         // The message is hidden before input comes back. The exit
                                         // hook set below may ask for the same resume, which
                                         // covers the message leaving without this button.
                                         playSE("11001");
                                         layer->hidePopup(false);
                                         setListening(true);
                                     }),
                                     "", PartsBaseObj::_color3BMain);
        // Has to follow viewSingleButtonPopup, because it takes the message from the layer as the
        // current popup.
        listenAgainWhenGone(layer->getCurrentPopup());
        return nullptr;
    }
    // Points at the member the answer will replace, so one choose callback serves all three
    // filters.
    CardStorySelectCondition* slot = type == TEXT_SEARCH_PRINCE ? &princeCondition
                                     : type == TEXT_SEARCH_CV   ? &cvCondition
                                                                : &eventCondition;
    const char* defaultLabel = kDefaults[type];
    // The list is captured by copy, so the index still fits the entries shown even if the screen's
    // stories change meanwhile. With 3 entries, a chosen index 2 takes the last one and 3 changes
    // nothing; chosen false puts the default back. Every case redraws and resumes input.
    auto choose = [this, list, slot, defaultLabel](std::int64_t index, bool chosen) {
        if (chosen && index >= 0 && index < static_cast<std::int64_t>(list.size()))
            *slot = list[static_cast<std::size_t>(index)];
        else if (!chosen)
            *slot = CardSelectLogic::createStoryDefaultCondition(defaultLabel);
        updateButtons();
        setListening(true);
    };
    if (type == TEXT_SEARCH_PRINCE) {
        PrinceNameSearchPopup* popup = PrinceNameSearchPopup::createFromFile();
        if (!popup) return nullptr;
        popup->setName(PrinceNameSearchPopup::kNodeName);
        popup->setDispDataByCardStorySelectCondition(kStoryDefaultPrinceName, list, princeCondition.label);
        popup->setTextbox();
        popup->setCallbackOnClick(
            [choose](std::int64_t index, bool chosen) { choose(static_cast<long>(index), chosen); });
        return popup;
    }
    PrinceGallerySelectPopup* popup = PrinceGallerySelectPopup::createFromFile();
    if (!popup) return nullptr;
    popup->setName(kListPopupName);
    // Without a core layer there is nowhere to show the empty keyword message, so no callback is
    // set. The message leaves this popup's input paused, since the list popup is still open
    // beneath it.
    if (layer)
        popup->setCallbackOnEmptyKeyWord([layer] {
            layer->viewSingleButtonPopup(lang("10515"), lang("10516"), lang("10001"),
                                         engine::CallFunc::create([layer] {
                                             playSE("11001");
                                             layer->hidePopup(false);
                                         }),
                                         "", PartsBaseObj::_color3BMain);
        });
    std::vector<std::string> labels = CardSelectLogic::convertToLabelList(list);
    if (type == TEXT_SEARCH_CV)
        popup->setDispData(kStoryDefaultActorName, labels, cvCondition.label);
    else
        popup->setDispData(lang("02877"), labels, eventCondition.label);
    popup->setCallbackOnClick(choose);
    return popup;
}

// Input is paused only once there is a popup and a layer to put it on. Pausing earlier would leave
// this popup without input when nothing opens over it. The z-order of one above its own keeps the
// list in front.
void PrinceNewStorySearchTypePopup::openTextSearch(unsigned int event, TextSearchPopupType type) {
    if (!isAllowInput(event)) return;
    playSE("11001");
    PartsBase* popup = createTextSearchPopup(type);
    if (!popup || !scene || !scene->getCoreLayer()) return;
    setListening(false);
    listenAgainWhenGone(popup);
    scene->getCoreLayer()->addChild(popup, getLocalZOrder() + 1);
}

// Shared path of the sort and level buttons: edit runs only for an allowed input, and the redraw
// comes after it so the marks show the new values.
void PrinceNewStorySearchTypePopup::change(unsigned int event, const std::function<void()>& edit) {
    if (!isAllowInput(event)) return;
    playSE("11001");
    edit();
    updateButtons();
}

void PrinceNewStorySearchTypePopup::onClickFilterPrince(engine::Ref*, unsigned int e) {
    openTextSearch(e, TEXT_SEARCH_PRINCE);
}
void PrinceNewStorySearchTypePopup::onClickFilterCv(engine::Ref*, unsigned int e) {
    openTextSearch(e, TEXT_SEARCH_CV);
}
void PrinceNewStorySearchTypePopup::onClickFilterEvent(engine::Ref*, unsigned int e) {
    openTextSearch(e, TEXT_SEARCH_EVENT);
}
void PrinceNewStorySearchTypePopup::onClickFilterEvolutionLevel(engine::Ref*, unsigned int e) {
    // A second tap switches the restriction off. From 0 or 2 it becomes 1, so choosing this one
    // also drops the last-story restriction; from 1 it goes back to 0.
    change(e, [this] { conditionType = conditionType == 1 ? 0 : 1; });
}
void PrinceNewStorySearchTypePopup::onClickFilterLastStory(engine::Ref*, unsigned int e) {
    change(e, [this] { conditionType = conditionType == 2 ? 0 : 2; });
}
void PrinceNewStorySearchTypePopup::onClickSortOrderAsc(engine::Ref*, unsigned int e) {
    change(e, [this] { sortOrder = 1; });
}
void PrinceNewStorySearchTypePopup::onClickSortOrderDesc(engine::Ref*, unsigned int e) {
    change(e, [this] { sortOrder = 0; });
}
void PrinceNewStorySearchTypePopup::onClickSortTypeNew(engine::Ref*, unsigned int e) {
    // Choosing a sort key also returns the direction to descending. With sortType 0 and sortOrder
    // 1, a tap on the level key gives 2 and 0, so ascending has to be picked after the key.
    change(e, [this] { sortType = 0, sortOrder = 0; });
}
void PrinceNewStorySearchTypePopup::onClickSortTypeRelease(engine::Ref*, unsigned int e) {
    change(e, [this] { sortType = 1, sortOrder = 0; });
}
void PrinceNewStorySearchTypePopup::onClickSortTypeLevel(engine::Ref*, unsigned int e) {
    change(e, [this] { sortType = 2, sortOrder = 0; });
}

void PrinceNewStorySearchTypePopup::onClickReset(engine::Ref*, unsigned int event) {
    if (!isAllowInput(event)) return;
    playSE("11002");
    princeCondition = CardSelectLogic::createStoryDefaultCondition(kStoryDefaultPrinceName);
    cvCondition = CardSelectLogic::createStoryDefaultCondition(kStoryDefaultActorName);
    eventCondition = CardSelectLogic::createStoryDefaultCondition(kStoryDefaultEventName);
    // Zero is also the starting value of these fields in the header: first sort key, no
    // restriction, descending.
    sortType = conditionType = sortOrder = 0;
    updateButtons();
}

void PrinceNewStorySearchTypePopup::onClickOk(engine::Ref*, unsigned int event) {
    if (!isAllowInput(event)) return;
    playSE("11001");
    // The setting is handed over before close() starts, while the popup still holds it.
    if (scene) scene->applySearchParameter(currentParameter());
    close();
}

// Leaves without calling applySearchParameter, so edits made here are dropped. A touch outside the
// frame takes this path as well.
void PrinceNewStorySearchTypePopup::onKeyBackClicked(engine::Event*) {
    playSE("11002");
    close();
}
