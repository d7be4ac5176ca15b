/*
 * Shows a search as rows of labels and pictures, and edits its own copy of it. A row button opens
 * a PrinceGallerySelectPopup; its answer is an index into the list built for that opening, which
 * choose turns into a condition in _searchParameter before setCondition redraws the rows.
 * setDispData comes first, because the display type decides which of three state conditions is
 * shown and edited. Closing by btn_dummy leaves the stored search alone; OK stores it for two
 * types and then calls the opener.
 */
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySerchPopup.h"

#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySelectPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr const char* kPrinceChoiceLayout = "ccbi/parts/prince/gallery/PrinceChoiceSearchPopup";

} // namespace

namespace {
constexpr const char* kUnsetImage = "images/ui/btn_00255.png";
constexpr const char* kSetImage = "images/ui/btn_00254.png";

void play(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

using cnlang::lang;

// The caption doubles as the label of an unset condition, so comparing the text is enough to pick
// the picture.
const char* image(const std::string& label, const char* caption) {
    return label == caption ? kUnsetImage : kSetImage;
}

// Keeps the order of the list, so a position among the labels is also a position among the
// conditions.
template <class Condition> std::vector<std::string> labelsOf(const std::vector<Condition>& list) {
    std::vector<std::string> out;
    for (const Condition& c : list)
        out.push_back(c.label);
    return out;
}

// Puts the chosen entry of the list, or the kind's caption, into the condition.
template <class Condition, class MakeDefault>
void choose(Condition& slot, const std::vector<Condition>& list, long index, bool selected,
            MakeDefault makeDefault) {
    // The flag is needed beside the index: with no mark the list reports 0 and false, and the
    // index alone would pick the first entry. An index past the end falls back to the default too.
    if (selected && index >= 0 && static_cast<std::size_t>(index) < list.size())
        slot = list[static_cast<std::size_t>(index)];
    else
        slot = makeDefault();
}
} // namespace

PrinceGallerySerchPopup* PrinceGallerySerchPopup::create() {
    return engine::createAutoreleased<PrinceGallerySerchPopup>();
}

PrinceGallerySerchPopup* PrinceGallerySerchPopup::createFromFile() {
    return dynamic_cast<PrinceGallerySerchPopup*>(PartsBase::loadUI(kLayout));
}

PrinceGallerySerchPopup* PrinceGallerySerchPopup::createForPrinceChoice() {
    return dynamic_cast<PrinceGallerySerchPopup*>(PartsBase::loadUI(kPrinceChoiceLayout));
}

void PrinceGallerySerchPopup::completedAnimationSequenceNamed(const char* sequence) {
    PartsBase::completedAnimationSequenceNamed(sequence);
    if (!sequence || std::string(sequence) != "end") return;
    // The close callback may take the popup off its parent, and removeFromParent may drop the last
    // reference; this one keeps the object alive to the end of the method.
    engine::RefPtr<engine::Node> keep(this);
    if (_callbackClose) _callbackClose();
    removeFromParent();
}

void PrinceGallerySerchPopup::setDispData(DispType type, const SearchParameter& parameter) {
    _dispType = type;
    _searchParameter = parameter;
    const bool picker = type == DISP_GACHA_PICKER;
    setNodeVisible("node_frame", !picker);
    setNodeVisible("node_attr", !picker);
    for (const char* name : {"node_frame_2", "node_main_2", "node_button_2", "node_leader", "node_battle"})
        setNodeVisible(name, picker);
    if (picker) {
        auto move = [this](const char* what, const char* into) {
            engine::Node* node = getObject(what);
            engine::Node* target = getObject(into);
            if (!node || !target) return;
            // Detaching gives up the old parent's reference, so this one holds the node until the
            // new parent has it. Passing false leaves its actions and timers in place.
            engine::RefPtr<engine::Node> keep(node);
            node->removeFromParentAndCleanup(false);
            target->addChild(node);
        };
        move("node_main", "node_main_2");
        move("node_button", "node_button_2");
        setBtnEnable("btn_attr", false);
        // The age row's height is read before that row moves. With attr at 300, age at 260 and
        // state at 220, state goes to 260 and age to 300, filling the place of the hidden
        // attribute row; in the other order both would land on 300.
        setNodePositionY("node_state", getNodePositionY("node_age"));
        setNodePositionY("node_age", getNodePositionY("node_attr"));
    }
    // The prince choice keeps the title already in its layout.
    if (type != DISP_PRINCE_CHOICE) setText("txt_title", lang("02328"));
    setCondition();
}

// dispConditionPopup picks its state slot by the same split, so the label shown belongs to the
// condition being edited; a new display type has to be placed in both. The returned reference
// points into _searchParameter.
const std::string& PrinceGallerySerchPopup::stateLabel() const {
    switch (_dispType) {
    case DISP_PRINCE_STORY:
        return _searchParameter.princeStatusCondition.label;
    case DISP_PRINCE_CHOICE:
        return _searchParameter.galleryStatusCondition.label;
    default:
        return _searchParameter.statusCondition.label;
    }
}

void PrinceGallerySerchPopup::setCondition() {
    const SearchParameter& p = _searchParameter;
    setText("txt_attr", p.attributeCondition.label);
    setText("txt_rarity", p.rarityCondition.label);
    setText("txt_age", p.ageCondition.label);
    setText("txt_act", p.voiceActorCondition.label);
    setText("txt_prince", p.princeNameCondition.label);
    setText("txt_battle", p.battleSkillCondition.label);
    setText("txt_leader", p.leaderSkillCondition.label);
    setText("txt_state", stateLabel());
    setBtnimg("btn_state", image(stateLabel(), CardSelectLogic::kStoryStateCaption));
    setBtnimg("btn_attr", image(p.attributeCondition.label, CardSelectLogic::kAttrCaption));
    setBtnimg("btn_rarity", image(p.rarityCondition.label, CardSelectLogic::kRarityCaption));
    setBtnimg("btn_age", image(p.ageCondition.label, CardSelectLogic::kAgeCaption));
    setBtnimg("btn_act", image(p.voiceActorCondition.label, CardSelectLogic::kCvNameCaption));
    setBtnimg("btn_prince", image(p.princeNameCondition.label, CardSelectLogic::kPrinceNameCaption));
    setBtnimg("btn_battle", image(p.battleSkillCondition.label, CardSelectLogic::kBattleSkillCaption));
    setBtnimg("btn_leader", image(p.leaderSkillCondition.label, CardSelectLogic::kLeaderSkillCaption));
}

// Changes this popup's copy alone; the stored search stays as it was until OK. The loop sets the
// unset picture without comparing labels.
void PrinceGallerySerchPopup::resetCondition() {
    _searchParameter.reset();
    setCondition();
    for (const char* name : {"btn_attr", "btn_rarity", "btn_age", "btn_act", "btn_prince", "btn_state",
                             "btn_battle", "btn_leader"})
        setBtnimg(name, kUnsetImage);
}

void PrinceGallerySerchPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    // The flag is raised when btn_dummy closes the popup, so further taps during that hide are
    // dropped.
    if (getIsMovePage()) return;
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    const std::string name = button->getName();
    static const std::pair<const char*, SelectType> kRows[] = {
        {"btn_attr", SELECT_ATTR},     {"btn_rarity", SELECT_RARITY}, {"btn_age", SELECT_AGE},
        {"btn_act", SELECT_CV},        {"btn_prince", SELECT_PRINCE}, {"btn_state", SELECT_STATE},
        {"btn_battle", SELECT_BATTLE}, {"btn_leader", SELECT_LEADER}};
    if (name == "btn_dummy_flame") return;
    if (name == "btn_dummy") {
        play("11002");
        setIsMovePage(true);
        hide(0);
        return;
    }
    if (name == "btn_left") {
        play("11001");
        resetCondition();
        return;
    }
    if (name == "btn_right") {
        play("11001");
        // Another condition can give a shorter result, where the old page may not exist. The index
        // is reset before the search is stored or handed on, so both start at page 0.
        _searchParameter.pageIndex = 0;
        if (_dispType == DISP_PRINCE_STORY)
            ConfigPrinceStory::getInstance()->setSearchParamPrince(_searchParameter);
        if (_dispType == DISP_PRINCE_CHOICE)
            ConfigPrinceStory::getInstance()->setSearchParamStoryPrinceChoice(_searchParameter);
        // Runs after the search is stored, so for the two types that store it an opener reading
        // ConfigPrinceStory finds the new one. The popup's copy is there through
        // getSearchParameter.
        if (_callbackOnClick) _callbackOnClick(this);
        hide(0);
        return;
    }
    for (const auto& [row, type] : kRows) {
        if (name != row) continue;
        play("11001");
        dispConditionPopup(type);
        return;
    }
}

void PrinceGallerySerchPopup::dispConditionPopup(SelectType type) {
    PrinceGallerySelectPopup* list = PrinceGallerySelectPopup::createFromFile();
    // The list becomes a sibling of this popup, so without a parent there is nothing to attach it
    // to.
    if (!list || !getParent()) return;
    SearchParameter& p = _searchParameter;
    // The callbacks below copy this reference, so the popup outlives its removal from the screen
    // as long as a list can still answer into it.
    engine::RefPtr<PrinceGallerySerchPopup> self(this);
    using Cards = std::vector<CardSelectCondtion>;
    // Serves the kinds stored as CardSelectCondtion; slot is a pointer to the member to edit. The
    // conditions are copied into the callback because the answer is a position in exactly that
    // list: index 2 with true takes conditions[2], 0 with false puts back the caption's default.
    // The caption is kept as a bare pointer, so it must outlive the list.
    auto cardRow = [&](const char* title, Cards conditions, CardSelectCondtion SearchParameter::*slot,
                       const char* caption, bool asConditions) {
        if (asConditions) {
            // Conditions carry the readings the keyword search compares; with labels alone the
            // list's filter button has nothing to search.
            list->setDispData(lang(title), conditions, (p.*slot).label);
            list->setTextbox();
        } else {
            list->setDispData(lang(title), CardSelectLogic::convertToLabelList(conditions), (p.*slot).label);
        }
        list->setCallbackOnClick([self, conditions, slot, caption](std::int64_t index, bool selected) {
            choose(self->_searchParameter.*slot, conditions, index, selected,
                   [caption] { return CardSelectLogic::createDefaultCondition(caption); });
            self->setCondition();
        });
    };
    switch (type) {
    case SELECT_ATTR:
        cardRow("02329", CardSelectLogic::createAttrConditionList(), &SearchParameter::attributeCondition,
                CardSelectLogic::kAttrCaption, false);
        break;
    case SELECT_RARITY:
        // The filters are applied as the list is built, so one set while a list is open counts
        // from the next opening.
        cardRow("02330", CardSelectLogic::createRarityConditionList(6, _rarityFilter),
                &SearchParameter::rarityCondition, CardSelectLogic::kRarityCaption, false);
        break;
    case SELECT_AGE:
        cardRow("02331", CardSelectLogic::createAgeConditionList(true), &SearchParameter::ageCondition,
                CardSelectLogic::kAgeCaption, false);
        break;
    case SELECT_CV:
        cardRow("02332", CardSelectLogic::createCvNameConditionList(true, _cvNameDispFilter),
                &SearchParameter::voiceActorCondition, CardSelectLogic::kCvNameCaption, false);
        break;
    case SELECT_PRINCE:
        cardRow(
            "02333",
            CardSelectLogic::createPrinceNameConditionList(true, _princeDispFilter, _archiveViewTypeCheck),
            &SearchParameter::princeNameCondition, CardSelectLogic::kPrinceNameCaption, true);
        break;
    case SELECT_STATE:
        if (_dispType == DISP_CARD_BOOK || _dispType == DISP_GACHA_PICKER) {
            cardRow("02334", CardSelectLogic::createCardBookStateConditionList(),
                    &SearchParameter::statusCondition, CardSelectLogic::kCardBookStateCaption, false);
            break;
        }
        if (_dispType == DISP_PRINCE_STORY) {
            cardRow("02334", CardSelectLogic::createStoryStateConditionList(),
                    &SearchParameter::princeStatusCondition, CardSelectLogic::kStoryStateCaption, false);
            break;
        }
        {
            // DISP_PRINCE_CHOICE ends up here. Its slot is a GallerySelectCondition, so it is
            // handled apart from cardRow, whose slot is a CardSelectCondtion.
            const std::vector<GallerySelectCondition> conditions =
                CardSelectLogic::createGalleryStateConditionList();
            list->setDispData(lang("02334"), labelsOf(conditions), p.galleryStatusCondition.label);
            list->setCallbackOnClick([self, conditions](std::int64_t index, bool selected) {
                choose(self->_searchParameter.galleryStatusCondition, conditions, index, selected, [] {
                    return CardSelectLogic::createGalleryDefaultCondition(
                        CardSelectLogic::kStoryStateCaption);
                });
                self->setCondition();
            });
        }
        break;
    case SELECT_BATTLE:
        cardRow("02337", CardSelectLogic::createBattleSkillConditionList(),
                &SearchParameter::battleSkillCondition, CardSelectLogic::kBattleSkillCaption, false);
        break;
    case SELECT_LEADER: {
        const std::vector<LeaderSkillSelectCondition> conditions =
            CardSelectLogic::createLeaderSkillConditionList();
        list->setDispData(lang("02338"), labelsOf(conditions), p.leaderSkillCondition.label);
        list->setCallbackOnClick([self, conditions](std::int64_t index, bool selected) {
            choose(self->_searchParameter.leaderSkillCondition, conditions, index, selected, [] {
                // The label must be the caption for image to show the row as unset.
                LeaderSkillSelectCondition none;
                none.label = CardSelectLogic::kLeaderSkillCaption;
                none.subLabel = CardSelectLogic::kLeaderSkillCaption;
                return none;
            });
            self->setCondition();
        });
        break;
    }
    default:
        // Leaves before the list is attached, so an unknown type shows nothing.
        return;
    }
    list->setName(PrinceGallerySelectPopup::kNodeName);
    // Attached beside this popup, not inside it, with an order one below the largest 32-bit int,
    // so it is drawn above siblings of lower order.
    getParent()->addChild(list, 2147483646);
}
