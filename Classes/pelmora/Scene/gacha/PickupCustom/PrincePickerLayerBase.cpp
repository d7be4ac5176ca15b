/*
 * Runs the shared part of screens on which the player picks princes from attribute tabs and
 * registers the choice. _screen supplies what differs between them, such as the search button's
 * name, the request path and the back key's behaviour. The tab and the search together decide what
 * currentCandidates returns, and the table draws its rows from that. Leaving works in two steps:
 * _leaveAction is set first, then the caption is hidden, and the end of the hide runs the action.
 * The registration flags can hold that last step back, so code that sends, fails or leaves must
 * keep them in step with the request.
 */
#include "Classes/pelmora/Scene/gacha/PickupCustom/PrincePickerLayerBase.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Classes/pelmora/Config/ConfigCommonSimpleApi.h"
#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/gacha/GachaScreenReader.h"
#include "Classes/pelmora/constants/PaletteConstants.h"
#include "Classes/pelmora/data/MGachaDao.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/logic/PickupCustomGachaLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/gacha/GachaPartsUtil.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupBase.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupRules.h"
#include "Classes/pelmora/parts/gacha/pickup/PickupCustomGachaPopup.h"
#include "Classes/pelmora/parts/prince/PrinceEvolutionProfilePopup.h"
#include "Classes/pelmora/parts/prince/PrinceSkillPopup.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySelectPopup.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySerchPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using R = PartsBaseReader;
using gachaparts::lang;
using gachaparts::playSE;

namespace {
// Popups get these names when opened, and keyBackClicked finds or recognises them by the same
// names, so both sides have to use the constants.
constexpr const char* kResetConfirmName = "PickupPrinceReselectionConfirmPopup";
constexpr const char* kWarningName = "prince-select-warning-popup";
constexpr const char* kRulesName = "GachaPopupRules";
constexpr const char* kSearchName = "popup-search";

// Ties an attribute to the layout names of its button and picture. The button name is also the key
// by which setAttrButton finds the attribute of a press.
struct AttrTab {
    CardAttr attr;
    const char* button;
    const char* image;
};
// The order counts in applySearch, which takes the first other tab with a match: from an empty
// Passion tab, with matches in Cool and Cute, it goes to Cool.
constexpr AttrTab kTabs[] = {{CardAttr::Passion, "btn_attr_passion", "img_attr_passion"},
                             {CardAttr::Cool, "btn_attr_cool", "img_attr_cool"},
                             {CardAttr::Gentle, "btn_attr_gentle", "img_attr_gentle"},
                             {CardAttr::Cute, "btn_attr_cute", "img_attr_cute"},
                             {CardAttr::Sexy, "btn_attr_sexy", "img_attr_sexy"}};

// Searches depth first, each child before its own children and its whole subtree before the next
// sibling. It reaches popups nested in other nodes, which a lookup among direct children would
// miss. The root itself is not compared and must not be null.
engine::Node* findBelow(engine::Node* root, const std::string& name) {
    for (engine::Node* child : root->getChildren()) {
        if (child->getName() == name) return child;
        if (engine::Node* found = findBelow(child, name)) return found;
    }
    return nullptr;
}
} // namespace

PrincePickerLayerBase::~PrincePickerLayerBase() {
    // Null if enterPicker was not called. The delegate and the callback lead back to this layer,
    // so both are cut before the reference is given up.
    if (_registerApi) {
        _registerApi->setDelegate(nullptr);
        _registerApi->setCallback(nullptr);
        _registerApi->release();
    }
}

void PrincePickerLayerBase::setSceneParameter(PickupPrinceSelectLayerParameter* parameter) {
    // Null keeps what was set before. Otherwise the fields are copied, so the screen does not
    // depend on how long the caller's object lives.
    if (!parameter) return;
    _sceneParameter =
        PickupPrinceSelectLayerParameter(parameter->gachaId, parameter->gachaRewardDto,
                                         parameter->pickupCustomGachaDto, parameter->hasStampCard);
}

engine::SEL_CCControlHandler PrincePickerLayerBase::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                  const char* name) {
    // One selector name serves the layout's buttons; btnEvent then tells them apart by node name.
    static constexpr handlertable::Button<PrincePickerLayerBase> kButtons[] = {
        {"btnEvent:", &PrincePickerLayerBase::btnEvent},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

bool PrincePickerLayerBase::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    if (!name || !node) return false;
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

// Needs the scene parameter to be set already, since the music is looked up by its gacha id.
void PrincePickerLayerBase::enterPicker() {
    _registerApi = new ConfigCommonSimpleApi();
    _registerApi->setDelegate(this);
    const MGacha& gacha = MGachaDao::selectById(_sceneParameter.gachaId);
    PelmoraSoundManager* sound = PelmoraSoundManager::getInstance();
    // A gacha's own tune is used only if it names one and the sound data exists; otherwise "00002"
    // plays.
    const bool own = !gacha.playBgmId.empty() && sound->isExistSoundData(gacha.playBgmId);
    sound->playBGM(own ? gacha.playBgmId.c_str() : "00002", true);
}

// --- the candidates ---

const std::vector<MPickupCustomGachaPrince>& PrincePickerLayerBase::currentCandidates() {
    // Indexing the map adds an empty list for an attribute that has no entry, so a tab without
    // candidates simply counts 0 rows. This is also why the method cannot be const.
    return _candidatesByAttr[_currentAttr];
}

engine::Size PrincePickerLayerBase::listSize() {
    engine::Node* scroll = getObject("node_scroll");
    return scroll ? scroll->getContentSize() : engine::Size();
}

void PrincePickerLayerBase::createTableView() {
    // The table is built once; later changes of tab or search reload it.
    if (_tableView) return;
    engine::Node* scroll = getObject("node_scroll");
    if (!scroll) {
        engine::log(engine::LogLevel::Error, "%s: the layout has no node_scroll", getTypeName());
        return;
    }
    _tableView = gachascreen::createList(this, this, listSize(), "pickup_table");
    _tableView->setBounceable(true);
    scroll->addChild(_tableView);
    // A negative type leaves the table's own setting alone. It is set before reloadData so that
    // the first layout of the rows already uses it.
    if (_screen.cellOriginType >= 0) _tableView->setCellOriginType(_screen.cellOriginType);
    _tableView->reloadData();
    createScrollBar();
}

void PrincePickerLayerBase::createScrollBar() {
    if (!_tableView) return;
    // The bar is replaced after each reload, since the number of rows and so the content height
    // may have changed. The pointer is cleared because removing the bar may free it, and
    // scrollViewDidScroll would otherwise use it.
    if (_scrollBar) {
        _scrollBar->setVisible(false);
        _scrollBar->removeFromParent();
        _scrollBar = nullptr;
    }
    _scrollBar = gachascreen::addScrollBar(
        _tableView, getObject("node_position"),
        engine::Vec2(getNodeContentSizeWidth("node_position") + 5, getNodePositionY("node_scroll")));
}

void PrincePickerLayerBase::scrollViewDidScroll(engine::ScrollView* view) {
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}

ssize_t PrincePickerLayerBase::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(currentCandidates().size());
}

engine::TableViewCell* PrincePickerLayerBase::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    // The callbacks receive a card id and not a row index, so they stay right after a tab change
    // or a search has put other candidates into the rows.
    engine::TableViewCell* cell = PickupPrinceCell::rowOf(
        table, getNodeContentSizeWidth("node_scroll") * 0.5f,
        [this](std::int64_t cardId) { openProfile(cardId); },
        [this](std::int64_t cardId) { playVoice(cardId); });
    const auto& list = currentCandidates();
    auto* part = PickupPrinceCell::inRow(cell);
    if (part && idx >= 0 && static_cast<std::size_t>(idx) < list.size())
        showCandidate(part, list[static_cast<std::size_t>(idx)].cardId);
    return cell;
}

void PrincePickerLayerBase::tableViewReload() {
    // Refreshes the rows the table holds, each with the card id it already shows, so nothing is
    // rebuilt and the scroll position stays. It does not read the candidate list; when that has
    // changed, reloadData is needed.
    if (!_tableView) return;
    for (engine::TableViewCell* cell : _tableView->getCellList())
        if (auto* part = PickupPrinceCell::inRow(cell)) showCandidate(part, part->getCardId());
}

void PrincePickerLayerBase::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    auto* part = PickupPrinceCell::inRow(cell);
    // Once the choice is on its way the slots stay as they were sent.
    if (!part || _leaveAction) return;
    candidateTouched(part->getCardId());
}

void PrincePickerLayerBase::openProfile(std::int64_t cardId) {
    // A set _leaveAction means that a registration has been sent or a back leave has begun, so no
    // new popup is opened over the screen.
    if (_leaveAction) return;
    // One profile at a time; the pickup picker opens none over a skill popup either.
    if ((_screen.pickupBackKey && dynamic_cast<PrinceSkillPopup*>(getChildByName(kSkillPopupName))) ||
        dynamic_cast<PrinceEvolutionProfilePopup*>(
            getChildByName(PrinceEvolutionProfilePopup::getPopupName())))
        return;
    PrinceEvolutionProfilePopup* popup = PrinceEvolutionProfilePopup::createFromId(static_cast<long>(cardId));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "%s: no profile for card %lld", getTypeName(),
                    static_cast<long long>(cardId));
        return;
    }
    addChild(popup, kProfileZOrder);
    popup->open();
}

void PrincePickerLayerBase::playVoice(std::int64_t cardId) {
    gachascreen::playCardVoice(this, static_cast<long>(cardId), gachascreen::kPrinceVoiceType);
}

void PrincePickerLayerBase::setAttrButton(engine::Ref* sender) {
    // applySearch calls this too, with whatever the layout has under the tab's name. A null or a
    // node that is not a button ends here with nothing changed.
    auto* pressed = dynamic_cast<engine::ControlButton*>(sender);
    if (!pressed) return;
    const AttrTab* chosen = nullptr;
    // btnEvent sends every name it does not know here, so a button that is no tab must be turned
    // away before the state is touched.
    for (const AttrTab& tab : kTabs)
        if (pressed->getName() == tab.button) chosen = &tab;
    if (!chosen) return;
    engine::Vec2 holder;
    // All five tabs are set each time, so the previous one need not be remembered. The chosen
    // button stays off and cannot be pressed again, while the others come back on, including the
    // one btnEvent switched off at an earlier press.
    for (const AttrTab& tab : kTabs) {
        const bool on = &tab == chosen;
        setBtnEnable(tab.button, !on);
        setBtnimg(tab.button, on ? "images/ui/tab_00218_on.png" : "images/ui/tab_00218_off.png");
        setNodeScale(tab.image, on ? 1.0f : 0.8f, on ? 1.0f : 0.8f);
        if (on && pressed->getParent()) holder = pressed->getParent()->getPosition();
    }
    // Has to change before the empty check and the reload below, which both go through
    // currentCandidates.
    _currentAttr = chosen->attr;
    const float w = pressed->getContentSize().width;
    const float x =
        pressed->getParent() ? pressed->getParent()->convertToWorldSpace(pressed->getPosition()).x : 0;
    const float win = engine::Director::getInstance()->getWinSize().width;
    // The bars start at the two edges of the tab: with holder.x 200 and w 100, the left one is
    // placed at 150 and the right one at 250. Their widths come from the button's world x: with x
    // 180 in a window 640 wide they are 180 and 460, together the window's width.
    if (engine::Node* left = getObject("img_barLeft")) {
        left->setPositionX(holder.x - 0.5f * w);
        left->setContentSize(engine::Size(x, left->getContentSize().height));
    }
    if (engine::Node* right = getObject("img_barRight")) {
        right->setPositionX(holder.x + 0.5f * w);
        right->setContentSize(engine::Size(win - x, right->getContentSize().height));
    }
    if (engine::Node* background = getObject("_tabBackground"))
        background->setContentSize(engine::Director::getInstance()->getWinSize());
    setNodeVisible("node_no_prince", currentCandidates().empty());
    if (!_tableView) return;
    _tableView->reloadData();
    // A scroll still running from the previous list would otherwise carry the new one away from
    // the offset set below.
    _tableView->forceStopScrolling(false);
    // The wanted offset is deliberately out of range, so the clamp yields the lower limit. With a
    // view 400 high and content of 1000 the offsets run from -600 to 0; wanted is -1100 and the
    // result -600.
    const float wanted = -_tableView->getContentSize().height - 100;
    const float y =
        std::max(_tableView->minContainerOffset().y, std::min(_tableView->maxContainerOffset().y, wanted));
    _tableView->setContentOffset(engine::Vec2(0, y), false);
    createScrollBar();
}

// --- buttons ---

void PrincePickerLayerBase::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    // A release outside the button counts as a press just like one inside; other events are
    // dropped before the sound.
    if (!button || (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside)) return;
    playSE("11001");
    // Switched off before its action starts, so a quick second press cannot start it twice. Each
    // road has to switch its button on again: the warning popup does it for btn_ok, the close
    // callbacks for the rules and the search, and the choice of another tab for a tab.
    button->setEnabled(false);
    const std::string& name = button->getName();
    if (name == "btn_ok") {
        onClickedOk(button);
    } else if (name == "btn_prob") {
        openRules(button);
    } else if (name == _screen.searchButton) {
        openSearch(button);
    } else {
        setAttrButton(button);
    }
}

void PrincePickerLayerBase::openRules(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button) return;
    GachaPopupBase* popup = GachaPopupBase::createFromFile();
    auto* rules = dynamic_cast<GachaPopupRules*>(PartsBase::loadUI(GachaPopupRules::kLayout));
    // Both halves are created before either is used, so a failure of one only gives the button
    // back and leaves no half-filled popup on the screen.
    if (!popup || !rules) {
        button->setEnabled(true);
        return;
    }
    popup->setName(kRulesName);
    rules->setDispDataPrince(_sceneParameter.gachaId, _sceneParameter.gachaRewardDto,
                             _sceneParameter.pickupCustomGachaDto,
                             static_cast<PelmoraSceneType>(_screen.sceneType), false);
    ValueMap disp;
    disp[paramGachaPopupBase[GachaPopupBase::kDispType]] = Value(9);
    popup->setDispData(disp, rules);
    addChild(popup, kPopupZOrder);
    popup->setCloseCallback([this] { setBtnEnable("btn_prob", true); });
    // The back inside the rules hides the outer popup.
    rules->setCallbackOnBack([popup](GachaPopupRules*) { popup->hide(0); });
}

// --- the search ---

void PrincePickerLayerBase::openSearch(engine::Ref* sender) {
    if (!sender) return;
    PrinceGallerySerchPopup* popup = PrinceGallerySerchPopup::createFromFile();
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!popup) {
        if (button) button->setEnabled(true);
        return;
    }
    popup->setName(kSearchName);
    // Hands over the conditions that applySearch kept, so a search opened again starts from the
    // last one.
    popup->setDispData(PrinceGallerySerchPopup::DISP_GACHA_PICKER, _searchParameter);
    // Filled at the first search and then kept. Cards 11 and 12 of rarity 4 and card 13 of rarity
    // 5 give 4: [11, 12] and 5: [13], and the rarity filter then accepts only 4 and 5. Entries
    // that are not maps are skipped; an id text that does not start with a number is read as 0.
    if (_candidateIdsByRarity.empty()) {
        for (const Value& v :
             R::getDataVec(_sceneParameter.pickupCustomGachaDto, "mPickupCustomGachaPrinceList")) {
            if (v.getType() != Value::Type::MAP) continue;
            const std::int64_t id =
                std::strtoll(R::getDataStr(v.asValueMap(), "cardId").c_str(), nullptr, 10);
            _candidateIdsByRarity[MCardDao::selectById(id).rare].push_back(id);
        }
    }
    // The prince filter and the voice name filter share this test, which admits only cards that
    // this gacha offers. It reads the member map at each call, so the map has to be filled before
    // the popup uses it.
    auto candidate = [this](const MCard& card) {
        for (const auto& [rare, ids] : _candidateIdsByRarity)
            if (std::find(ids.begin(), ids.end(), card.cardId) != ids.end()) return true;
        return false;
    };
    popup->setPrinceDispFilter(candidate);
    popup->setArchiveViewTypeCheck(false);
    popup->setCvNameDispFilter(candidate);
    popup->setRarityFilter([this](int rare) { return _candidateIdsByRarity.count(rare) != 0; });
    popup->setCallbackOnClick([this](PrinceGallerySerchPopup* shown) { applySearch(shown); });
    const std::string searchButton = _screen.searchButton;
    popup->setCallbackClose([this, searchButton] { setBtnEnable(searchButton, true); });
    addChild(popup, kProfileZOrder);
}

void PrincePickerLayerBase::applySearch(PrinceGallerySerchPopup* popup) {
    if (!popup) return;
    _searchParameter = popup->getSearchParameter();
    const ValueMap& pickup = _sceneParameter.pickupCustomGachaDto;
    // The leader skill effects are gathered only when a search first sets a leader skill
    // condition, that is, when the label differs from the plain caption. Later searches reuse the
    // map; until then an empty one is passed on.
    if (_leaderSkillEffects.empty() &&
        _searchParameter.leaderSkillCondition.label != CardSelectLogic::kLeaderSkillCaption)
        _leaderSkillEffects = PickupCustomGachaLogic::getCardLeaderSkillEffectMap(pickup);
    _candidatesByAttr =
        PickupCustomGachaLogic::getMPickupCustomGachaPrinceMap(pickup, _searchParameter, _leaderSkillEffects);
    // If the search empties the current tab, the first other tab with a match is opened through
    // setAttrButton, as if it had been pressed. If none has a match the tab stays and
    // node_no_prince is shown.
    if (currentCandidates().empty()) {
        for (const AttrTab& tab : kTabs) {
            if (tab.attr == _currentAttr || _candidatesByAttr[tab.attr].empty()) continue;
            setAttrButton(getObject(tab.button));
            break;
        }
    }
    // Asked again instead of reusing the check above, because the current tab may have changed in
    // between.
    setNodeVisible("node_no_prince", currentCandidates().empty());
    if (!_tableView) return;
    _tableView->reloadData();
    createScrollBar();
}

// --- registering ---

std::string PrincePickerLayerBase::decimal(std::int64_t n) {
    // Large enough for the longest value: -9223372036854775808 takes 20 characters and the
    // terminator one more.
    char text[32];
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(n));
    return text;
}

void PrincePickerLayerBase::warn(const std::string& message, const std::string& button) {
    // The popup's button does the same as the back key on this popup: it hides it and switches
    // btn_ok on again, which btnEvent had switched off. Without that the player could not press OK
    // after correcting the choice.
    viewSingleButtonPopupNegative("", message, button, engine::CallFunc::create([this] {
                                      playSE("11002");
                                      hidePopup(false);
                                      setBtnEnable("btn_ok", true);
                                  }),
                                  palette::DreamPrinceSelectLayer::NOTICE_COLOR, kWarningName);
}

void PrincePickerLayerBase::showResetConfirmPopup() {
    PickupCustomGachaPopup* popup =
        PickupCustomGachaPopup::createPopup(PICKUP_CUSTOM_MODE_RESELECTION_CONFIRM);
    if (!popup) return;
    addChild(popup, kPopupZOrder);
    const ValueMap& pickup = _sceneParameter.pickupCustomGachaDto;
    const MPickupCustomGacha row = PickupCustomGachaLogic::getMPickupCustomGacha(pickup);
    // Shows the play count reached so far beside the counts the two rarities need, so the player
    // sees the gauge before confirming. Nothing is registered until the confirm callback runs.
    popup->setPickupCustomGage(R::getDataInt(pickup, "playCnt"), row.highRareNeedPlayCnt,
                               row.sRareNeedPlayCnt, false, false);
    popup->callbackConfirm = [this] { registerChoice(); };
    popup->setName(kResetConfirmName);
    popup->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    popup->setPosition(engine::Vec2(getContentSize().width * 0.5f, getContentSize().height * 0.5f));
}

void PrincePickerLayerBase::sendRegister(ValueVector princes) {
    // A second confirmation of the same choice sends nothing; a pending back leave is replaced.
    if (!_registerApi || _isRegistering) return;
    // A success does not clear this flag, so nothing more can be sent while the screen is leaving;
    // an error on the register path does clear it.
    _isRegistering = true;
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 64), 0, 0);
    const MPickupCustomGacha row =
        PickupCustomGachaLogic::getMPickupCustomGacha(_sceneParameter.pickupCustomGachaDto);
    _registerApi->clearSendParam();
    _registerApi->addSendParam("pickupCustomGachaId", Value(decimal(row.pickupCustomGachaId)));
    _registerApi->addSendParam("princeList", Value(std::move(princes)));
    // The leave is set once more because leaveBack may have replaced it while the request was out.
    // The registration has gone through by now, so the gacha top must be told true and not false.
    _registerApi->setCallback([this](const ValueMap&) {
        _awaitingRegisterAnswer = false;
        _registerRefused = false;
        _leaveAction = [this] { leaveToTop(true); };
        // If a back leave has already hidden the caption, the end of that hide has passed and was
        // held back, so the leave is run directly here. Otherwise the caption is hidden now and
        // its end runs the leave.
        const bool hidden = _captionHiddenBeforeAnswer;
        _captionHiddenBeforeAnswer = false;
        if (caption && !hidden)
            hideCaption();
        else
            notifyCaptionEndComplete(nullptr);
    });
    // The action and the flags are in place before sendTo, so an answer that arrives during the
    // call finds them and is not overwritten afterwards. The set action also stops row touches and
    // profiles from here on.
    _leaveAction = [this] { leaveToTop(true); };
    _awaitingRegisterAnswer = true;
    _registerRefused = false;
    _registerApi->sendTo(_screen.registerPath, false, false);
}

void PrincePickerLayerBase::eventConnectionError(std::string apiPath, engine::Ref* request) {
    if (apiPath == _screen.registerPath) {
        // Nothing registered. OK stays off and the leave stays set, the choice as it was sent (a
        // retry that succeeds still leaves as registered); but with the back refused as well the
        // player could not leave the screen: the back road leaves.
        _isRegistering = false;
        _awaitingRegisterAnswer = false;
        // The leave action is still set, so this flag is what keeps notifyCaptionEndComplete from
        // running it after the failure.
        _registerRefused = true;
        if (_captionHiddenBeforeAnswer) {
            _captionHiddenBeforeAnswer = false;
            showCaption();
        }
    }
    // Runs for errors of any request, and after the flags are settled, so that whatever it starts
    // meets a refused registration and not a pending one.
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

void PrincePickerLayerBase::requestSentAgain(engine::Ref* request) {
    // The registration is out again: the back waits for its answer as it did the first time.
    if (request != _registerApi) return;
    _awaitingRegisterAnswer = true;
    _registerRefused = false;
}

// --- leaving ---

void PrincePickerLayerBase::leaveBack() {
    // Lets the back leave pass the check in notifyCaptionEndComplete. The waiting flag is left
    // alone on purpose: with a registration still out, the leave is held there until the answer
    // comes.
    _registerRefused = false;
    _leaveAction = [this] { leaveToTop(false); };
    if (caption)
        hideCaption();
    else
        notifyCaptionEndComplete(nullptr);
}

void PrincePickerLayerBase::leaveToTop(bool registered) {
    // Set before the scene change, so that the gacha top can read which gacha the player comes
    // back from.
    ConfigGacha::getInstance()->setReturnGachaId(_sceneParameter.gachaId);
    auto* parameter = new GachaLayerParameter();
    parameter->backSceneType = SCENE_TOP_PAGE;
    parameter->isPickupRegistered = registered;
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_GACHA_TOP, parameter));
}

void PrincePickerLayerBase::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

void PrincePickerLayerBase::notifyCaptionEndComplete(Caption*) {
    // After a refused registration only the back road's leave runs, never the registered one.
    if (!_leaveAction || _registerRefused) return;
    // A caption hidden (for a back leave) while a registration is out: leaving now would bring
    // the gacha top a registration that may still fail. The answer runs the leave, or a failure
    // brings the caption back.
    if (_awaitingRegisterAnswer) {
        // Remembered so that the answer knows no further caption end will come: a success then
        // leaves at once, and an error shows the caption again.
        _captionHiddenBeforeAnswer = true;
        return;
    }
    // A copy is run because the scene change may destroy this layer and its member during the
    // call.
    std::function<void()> leave = _leaveAction;
    leave();
}

void PrincePickerLayerBase::keyBackClicked(engine::Event*) {
    // A press is used up by the first popup found, and each branch returns, so one key press never
    // closes two things or leaves the screen from under a popup.
    if (PelmoraPopupBase* popup = getCurrentPopup(); popup && popup->isOpen()) {
        playSE("11002");
        // The name is read before hidePopup, after which the popup may be gone. Only the warning
        // has btn_ok waiting to be switched on again.
        const bool warning = popup->getName() == kWarningName;
        hidePopup(false);
        if (warning) setBtnEnable("btn_ok", true);
        return;
    }
    if (_screen.pickupBackKey) {
        if (auto* skill = dynamic_cast<PrinceSkillPopup*>(getChildByName(kSkillPopupName))) {
            playSE("11002");
            skill->close();
            return;
        }
    }
    // A closing popup still takes the key: the screen stays.
    if (auto* reset = dynamic_cast<PickupCustomGachaPopup*>(getChildByName(kResetConfirmName))) {
        if (!reset->isClosed()) {
            if (!_screen.pickupBackKey) playSE("11002");
            reset->close();
        }
        return;
    }
    if (auto* rules = dynamic_cast<GachaPopupBase*>(getChildByName(kRulesName))) {
        playSE("11002");
        rules->hide(0);
        return;
    }
    // The search's list of names over the search popup, then the search popup itself.
    PartsBase* search =
        dynamic_cast<PrinceGallerySelectPopup*>(findBelow(this, PrinceGallerySelectPopup::kNodeName));
    // The search popup is taken only when no list of names is open: the first press closes the
    // list and the next one the search.
    if (!search) search = dynamic_cast<PrinceGallerySerchPopup*>(findBelow(this, kSearchName));
    if (search) {
        // While a page is moving the key is swallowed: the popup stays, and so does the screen.
        if (search->getIsMovePage()) return;
        playSE("11002");
        search->hide(0);
        return;
    }
    // Reached only when none of the popups above took the key.
    pressedBack(nullptr);
}
