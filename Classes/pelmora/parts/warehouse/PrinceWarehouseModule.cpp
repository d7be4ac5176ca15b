/*
 * Chains the popups of the box list on the host layer: a button usually stores the next step as a
 * close callback, starts closing its popup, and the next one opens from that callback. Purchases
 * and renames go out with the module as the request's delegate; their replies come back through
 * eventConnectionEnd, which leads to the following popup. _dispType carries the list's mode across
 * these steps and picks the result popup after a purchase. Popups are added under fixed node
 * names, by which keyBackClicked finds them again. Without m_layer the openers return before
 * building anything.
 */
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseModule.h"

#include <algorithm>
#include <vector>

#include "Classes/pelmora/Config/ConfigWarehouse.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/constants/PaletteConstants.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/constants/SharedConstants.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseDao.h"
#include "Classes/pelmora/logic/PrinceWarehouseLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/WarehouseLayerParameters.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseAddPopup.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseNameEditPopup.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehousePopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"

namespace {
// The node names of the module's popups on the host; the back key looks for them in this
// order.
constexpr const char* POPUP_SELECT_WAREHOUSE = "PrinceWarehouseModule::POPUP_SELECT_WAREHOUSE";
constexpr const char* POPUP_EDIT_WAREHOUSE_NAME = "PrinceWarehouseModule::POPUP_EDIT_WAREHOUSE_NAME";
constexpr const char* POPUP_EXPAND_WAREHOUSE = "PrinceWarehouseModule::POPUP_EXPAND_WAREHOUSE";
constexpr const char* POPUP_WAREHOUSE_ADDED_1ST = "PrinceWarehouseModule::POPUP_WAREHOUSE_ADDED_1ST";
constexpr const char* POPUP_WAREHOUSE_ADDED_2ND = "PrinceWarehouseModule::POPUP_WAREHOUSE_ADDED_2ND";
constexpr const char* POPUP_WAREHOUSE_ADDED_PRESENT_1ST =
    "PrinceWarehouseModule::POPUP_WAREHOUSE_ADDED_PRESENT_1ST";
constexpr const char* POPUP_WAREHOUSE_ADDED_PRESENT_2ND =
    "PrinceWarehouseModule::POPUP_WAREHOUSE_ADDED_PRESENT_2ND";
constexpr const char* POPUP_NOT_ENOUGH_COIN = "PrinceWarehouseModule::POPUP_NOT_ENOUGH_COIN";
constexpr const char* POPUP_WAREHOUSE_NAME_EMPTY = "PrinceWarehouseModule::POPUP_WAREHOUSE_NAME_EMPTY";
constexpr const char* POPUP_WAREHOUSE_NO_EMPTY_SPACE =
    "PrinceWarehouseModule::POPUP_WAREHOUSE_NO_EMPTY_SPACE";

// One below the largest 32-bit int, so a popup is drawn over the host's children of lower order.
constexpr int kPopupZOrder = 2147483646;
constexpr const char* kFont = "fonts/ModeMinAStd-B.ttf";

using cnlang::lang;
void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

} // namespace

// A second call hands back the module stored by the first, so callbacks already set on it stay. An
// entry of another class under the name is left in place and gives null, so the result needs a
// check even when layer is valid.
PrinceWarehouseModule* PrinceWarehouseModule::installOn(PelmoraCoreLayer* layer) {
    if (!layer) return nullptr;
    auto it = layer->layerModules.find(kModuleName);
    if (it != layer->layerModules.end()) return dynamic_cast<PrinceWarehouseModule*>(it->second);
    auto* module = new PrinceWarehouseModule();
    module->init(layer);
    // Entered in the map after init, so findOn meets a module that has already been through it.
    layer->layerModules[kModuleName] = module;
    return module;
}

// requestExpand and requestRename leave this module as delegate on shared request objects, so both
// are listed here. A further request type sent by the module needs its own entry in the list.
PrinceWarehouseModule::~PrinceWarehouseModule() {
    // A reply after the host is gone must not reach it through this module.
    replytable::unhook(this, {ConfigWarehouseExpand::peekInstance(), ConfigWarehouseRename::peekInstance()});
}

PrinceWarehouseModule* PrinceWarehouseModule::findOn(PelmoraCoreLayer* layer) {
    if (!layer) return nullptr;
    auto it = layer->layerModules.find(kModuleName);
    return it == layer->layerModules.end() ? nullptr : dynamic_cast<PrinceWarehouseModule*>(it->second);
}

// Null when the popup was not opened or has left the host, and also when there is no layer.
// Callers pass the result straight to dynamic_cast, which turns null into null.
engine::Node* PrinceWarehouseModule::popupOnHost(const char* name) const {
    return m_layer ? m_layer->getChildByName(name) : nullptr;
}

// The first popup found takes the key and ends the search, so one press answers one popup. A match
// needs both the node name and the class: a node of another class under the name is passed over
// and the search goes on.
bool PrinceWarehouseModule::keyBackClicked(engine::Event*) {
    // Each popup answers as its cancel or left button would.
    static constexpr const char* kPlainPopups[] = {POPUP_WAREHOUSE_ADDED_PRESENT_2ND, POPUP_NOT_ENOUGH_COIN,
                                                   POPUP_WAREHOUSE_NAME_EMPTY,
                                                   POPUP_WAREHOUSE_NO_EMPTY_SPACE};
    if (auto* list = dynamic_cast<PrinceWarehousePopup*>(popupOnHost(POPUP_SELECT_WAREHOUSE))) {
        list->invokeButtonEventCancel();
        return true;
    }
    if (auto* edit = dynamic_cast<PartsBase*>(popupOnHost(POPUP_EDIT_WAREHOUSE_NAME))) {
        // PrinceWarehouseNameEditPopup::btnEvent tests for the same control name, so the two
        // strings have to change together.
        edit->invokeButtonEvent("_cancelButton");
        return true;
    }
    if (auto* expand = dynamic_cast<PrinceWarehouseAddPopup*>(popupOnHost(POPUP_EXPAND_WAREHOUSE))) {
        expand->invokeButtonEventCancel();
        return true;
    }
    if (auto* added = dynamic_cast<PrinceWarehouseAddedPopup*>(popupOnHost(POPUP_WAREHOUSE_ADDED_1ST))) {
        added->invokeButtonEventCancel();
        return true;
    }
    if (auto* popup = dynamic_cast<PelmoraPopupBase*>(popupOnHost(POPUP_WAREHOUSE_ADDED_2ND))) {
        popup->execSingleButtonPressed();
        return true;
    }
    if (auto* added = dynamic_cast<PrinceWarehouseAddedPresentGetPopup*>(
            popupOnHost(POPUP_WAREHOUSE_ADDED_PRESENT_1ST))) {
        added->invokeButtonEventCancel();
        return true;
    }
    // All four are built by openMessagePopup, so one cast fits them. A new message popup has to be
    // added to the array or to the tests above, or the back key passes it by.
    for (const char* name : kPlainPopups) {
        if (auto* popup = dynamic_cast<PelmoraPopupBase*>(popupOnHost(name))) {
            popup->execSingleButtonPressed();
            return true;
        }
    }
    return false;
}

// The delegate is set before the request leaves, so that the reply finds this module; it ends in
// warehouseExpandReply. Coins are not checked here: openExpandPopup does that before it calls.
void PrinceWarehouseModule::requestExpand() {
    ConfigWarehouseExpand* expand = ConfigWarehouseExpand::getInstance();
    expand->setDelegate(this);
    expand->request();
}

// Takes the row's houseId, not a list position; openNameEditPopup translates one into the other.
// Nothing is tested here, the empty name being turned away by the editor's closed callback.
void PrinceWarehouseModule::requestRename(int houseId, const std::string& name) {
    ConfigWarehouseRename* rename = ConfigWarehouseRename::getInstance();
    rename->setDelegate(this);
    rename->request(houseId, name);
}

// Copies and sorts the rows on each call, so the position of a box can change between calls when
// rows come or go. House ids 7, 2, 5 sort to 2, 5, 7: index 1 gives the box with id 5, while 3 and
// -1 are logged and give NullObject.
TUserCardWarehouse PrinceWarehouseModule::getTUserCardWarehouseByIndex(int boxIndex) const {
    auto [first, last] = TUserCardWarehouseDao::selectAll();
    std::vector<TUserCardWarehouse> boxes;
    for (auto it = first; it != last; ++it)
        boxes.push_back(it->second);
    std::stable_sort(
        boxes.begin(), boxes.end(),
        [](const TUserCardWarehouse& a, const TUserCardWarehouse& b) { return a.houseId < b.houseId; });
    if (boxIndex < 0 || static_cast<std::size_t>(boxIndex) >= boxes.size()) {
        engine::log(engine::LogLevel::Error,
                    "PrinceWarehouseModule::getTUserCardWarehouseByIndex: index %d outside the %zu boxes",
                    boxIndex, boxes.size());
        return TUserCardWarehouseDao::NullObject;
    }
    return boxes[static_cast<std::size_t>(boxIndex)];
}

// The mode is stored before the layer test, so it is remembered even if no list appears. The
// callbacks capture this and run later, so the module has to live as long as the list does.
void PrinceWarehouseModule::openWarehousePopup(PrinceWarehouseItem::DispType dispType, int currentIndex) {
    _dispType = dispType;
    if (!m_layer) return;
    PrinceWarehousePopup* list = PrinceWarehousePopup::createPopup();
    if (!list) return;
    list->setName(POPUP_SELECT_WAREHOUSE);
    list->setCallbackOnCancel([](PrinceWarehousePopup* p) {
        playSE("11002");
        p->hide(0);
    });
    list->setCallbackOnJump([this](PrinceWarehousePopup* p, int i) {
        playSE("11001");
        // With a scroll callback the host keeps its screen and gets the index as it is; without
        // one the scene changes and the parameter is one higher. Index 2 goes to the callback as 2
        // and to the member screen as 3.
        if (_callbackWarehouseScrollPage) {
            p->hide(0);
            _callbackWarehouseScrollPage(i);
            return;
        }
        // The scene change takes the list away with the screen.
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(
            SCENE_WAREHOUSE_MEMBER_REPLACE,
            MemberReplaceLayerParameter::create(i + 1, MemberReplaceLayerParameter::kTabHouses)));
    });
    list->setCallbackOnReplace([this](PrinceWarehousePopup* p, int i) {
        playSE("11001");
        // Calling an unset check would throw std::bad_function_call: without one the box counts
        // as full, and the host's omission is logged.
        if (!_callbackRequestCheckCapacity)
            engine::log(engine::LogLevel::Error,
                        "PrinceWarehouseModule: replace mode without a capacity check");
        // The box is taken when the host's check returns true for it, and the replace callback
        // then runs while the list is still on the host. In the other case the message popup waits
        // until the list has closed.
        if (_callbackRequestCheckCapacity && _callbackRequestCheckCapacity(i)) {
            if (_callbackWarehouseReplace) _callbackWarehouseReplace(i);
        } else {
            // Copied now, so the closed callback needs nothing from the list any more; the message
            // popup uses the value to reopen the list on the same box.
            const int current = p->_currentIndex;
            p->setCallbackOnClosed(
                [this, current](PrinceWarehousePopup*) { openNoEmptySpacePopup(current); });
        }
        p->hide(0);
    });
    // The host hears of the choice before the list starts to hide. No popup of the module follows,
    // so no closed callback is set.
    list->setCallbackOnGetPresent([this](PrinceWarehousePopup* p, int i) {
        playSE("11001");
        if (_callbackWarehouseGetPresent) _callbackWarehouseGetPresent(i);
        p->hide(0);
    });
    list->setCallbackOnEdit([this](PrinceWarehousePopup* p, int i) {
        playSE("11001");
        // Set before hide, so the callback is in place whenever the closing ends. The same order
        // holds for the other buttons that open something after the list.
        p->setCallbackOnClosed([this, i](PrinceWarehousePopup*) { openNameEditPopup(i); });
        p->hide(0);
    });
    list->setCallbackOnExpand([this, currentIndex](PrinceWarehousePopup* p) {
        playSE("11001");
        p->setCallbackOnClosed([this, currentIndex](PrinceWarehousePopup*) {
            // Serves both ways out of the purchase, cancelling it and declining the coin shop. It
            // reopens in jump mode whatever the mode was: a list opened with mode 2 and cancelled
            // here comes back with 0, while a confirmed purchase leaves 2 in place for
            // warehouseExpandReply.
            auto reopen = [this, currentIndex] {
                openWarehousePopup(PrinceWarehouseItem::DISP_TYPE_JUMP, currentIndex);
            };
            openExpandPopup(reopen, reopen);
        });
        p->hide(0);
    });
    list->setCallbackOnMemberAll([this](PrinceWarehousePopup* p) {
        playSE("11001");
        // One button with two meanings, decided by the mode at the moment of the press. In replace
        // and present mode the host's take-out callback runs at once; in jump mode the scene
        // changes after the list has closed.
        if (_dispType != PrinceWarehouseItem::DISP_TYPE_JUMP) {
            if (_callbackWarehouseTakeOut) _callbackWarehouseTakeOut();
        } else {
            p->setCallbackOnClosed([](PrinceWarehousePopup*) {
                ApplicationManager::getInstance()->backToParentSceneExec(
                    SceneBuildInfo(SCENE_PRINCE_LIST_ALL, nullptr));
            });
        }
        p->hide(0);
    });
    // Mode and current box are given before addChild, so the list has them by the time it enters a
    // running host.
    list->_dispType = static_cast<PrinceWarehouseItem::DispType>(dispType);
    list->_currentIndex = currentIndex;
    m_layer->addChild(list, kPopupZOrder);
}

// Shared builder of the text popups. An empty title or message adds no item. A press plays the
// button's cue, runs atOnce, and then, if closes is set, closes the popup and runs afterClose;
// either function may be empty.
void PrinceWarehouseModule::openMessagePopup(const char* name, const std::string& title,
                                             const std::string& message, std::vector<PopupButton> buttons) {
    if (!m_layer) return;
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::getInstance();
    // The library is shared, so the loader is added just when it is absent. It has to be there
    // before the reader meets the class in the layout.
    if (!library->hasNodeLoader("PelmoraPopupBase"))
        library->registerNodeLoader("PelmoraPopupBase", PelmoraPopupBaseLoader::loader());
    auto* reader = new engine::LayoutReader(library);
    auto* popup =
        dynamic_cast<PelmoraPopupBase*>(reader->readNodeGraphFromFile(PelmoraCoreLayer::kPopupLayout));
    // The reader came from new, so this reference is given up here, also on the path where no
    // popup was found.
    reader->release();
    if (!popup) {
        engine::log(engine::LogLevel::Error, "PrinceWarehouseModule: no popup layout for %s", name);
        return;
    }
    popup->initPopup();
    popup->setName(name);
    if (!title.empty()) popup->addTitleString(title, palette::PartsBaseObj::_color3BMain, kFont, 16);
    if (!message.empty()) popup->addItemString(message, palette::PartsBaseObj::_color3BMain, kFont, 12);
    std::vector<PopupCustomBtnSetting> settings;
    // A lone button gets the positive image, since two is false for it. With two buttons, index 0
    // gets the negative image and index 1 the positive one, so callers list the declining choice
    // first.
    const bool two = buttons.size() > 1;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // A copy, because the action runs after this function has returned and the vector is gone;
        // a captured reference would dangle.
        PopupButton button = buttons[i];
        const char* image =
            two && i == 0 ? PelmoraCoreLayer::kNegativeButtonImage : PelmoraCoreLayer::kPositiveButtonImage;
        settings.push_back({button.label, image, engine::CallFunc::create([popup, button] {
                                playSE(button.cue);
                                if (button.atOnce) button.atOnce();
                                // Leaves the popup standing and afterClose unused, for a button
                                // whose atOnce already leads away from the screen.
                                if (!button.closes) return;
                                std::function<void()> next = button.afterClose;
                                // Installed before close() so it is there when the closing ends.
                                // The popup leaves the host before next runs, so a follow-up opens
                                // on a host that no longer holds this node.
                                popup->setCallback(nullptr, engine::CallFunc::create([popup, next] {
                                                       popup->removeFromParent();
                                                       if (next) next();
                                                   }));
                                popup->close();
                            })});
    }
    popup->addItemButtonGroupSettings(settings, shared::kDefaultPopupButtonSize);
    m_layer->addChild(popup, kPopupZOrder);
    popup->open();
}

void PrinceWarehouseModule::openNameEditPopup(int boxIndex) {
    if (!m_layer) return;
    const TUserCardWarehouse box = getTUserCardWarehouseByIndex(boxIndex);
    PrinceWarehouseNameEditPopup* popup = PrinceWarehouseNameEditPopup::createPopup();
    if (!popup) return;
    popup->setName(POPUP_EDIT_WAREHOUSE_NAME);
    popup->setText(box.houseName);
    // The position is resolved once, when the editor opens, and the callbacks keep the id. Boxes
    // added or reordered while the player types therefore cannot turn the rename to another box.
    const int houseId = box.houseId;
    popup->setCallbackOnOk([this, houseId](PrinceWarehouseNameEditPopup* edit) {
        // The text is read after the closing sequence but while the editor still exists: it holds
        // an extra reference to itself around this callback.
        edit->setCallbackOnClosed([this, houseId](PrinceWarehouseNameEditPopup* closed) {
            // An unchanged name is sent as well; only an empty one is refused.
            const std::string text = closed->getText();
            if (text.empty())
                openNameEmptyPopup();
            else
                requestRename(houseId, text);
        });
        edit->hide(0);
    });
    popup->setCallbackOnCancel([this](PrinceWarehouseNameEditPopup* edit) {
        // Cancelling leads back to the list in jump mode with -1, not to the box that was being
        // edited.
        edit->setCallbackOnClosed([this](PrinceWarehouseNameEditPopup*) {
            openWarehousePopup(PrinceWarehouseItem::DISP_TYPE_JUMP, -1);
        });
        edit->hide(0);
    });
    m_layer->addChild(popup, kPopupZOrder);
    popup->show(0);
}

// OK leads back to the list rather than to the editor, so the player chooses the box again before
// another try.
void PrinceWarehouseModule::openNameEmptyPopup() {
    openMessagePopup(POPUP_WAREHOUSE_NAME_EMPTY, lang("02562"), "",
                     {{lang("10001"), "11001", nullptr,
                       [this] { openWarehousePopup(PrinceWarehouseItem::DISP_TYPE_JUMP, -1); }}});
}

void PrinceWarehouseModule::openNoEmptySpacePopup(int currentIndex) {
    // The list comes back in the mode it had, on the same box.
    openMessagePopup(POPUP_WAREHOUSE_NO_EMPTY_SPACE, "", lang("02573"),
                     {{lang("10001"), "11001", nullptr, [this, currentIndex] {
                           // _dispType is a plain int, read once the message has closed. DispType
                           // has int as its fixed underlying type, so the cast is defined for any
                           // value stored there.
                           openWarehousePopup(static_cast<PrinceWarehouseItem::DispType>(_dispType),
                                              currentIndex);
                       }}});
}

// Declining closes the popup and then runs onDecline, which may be empty. The shop button has
// closes set to false: it changes the scene at once and neither closes the popup nor runs a
// follow-up.
void PrinceWarehouseModule::openNotEnoughCoinPopup(std::function<void()> onDecline) {
    openMessagePopup(POPUP_NOT_ENOUGH_COIN, "", lang("02570"),
                     {{lang("02568"), "11002", nullptr, onDecline},
                      {lang("02569"), "11001",
                       [] {
                           ApplicationManager::getInstance()->changeSceneExec(
                               SceneBuildInfo(SCENE_SHOP_COIN, nullptr));
                       },
                       nullptr, false}});
}

// Neither button acts until the confirmation has closed. OK then goes on to the request or to the
// coin message, and onNotEnoughCoinDecline is merely handed through to the latter.
void PrinceWarehouseModule::openExpandPopup(std::function<void()> onCancel,
                                            std::function<void()> onNotEnoughCoinDecline) {
    if (!m_layer) return;
    PrinceWarehouseAddPopup* popup = PrinceWarehouseAddPopup::createPopup();
    if (!popup) return;
    popup->setName(POPUP_EXPAND_WAREHOUSE);
    popup->setCallbackOnOk([this, onNotEnoughCoinDecline](PrinceWarehouseAddPopup* confirm) {
        confirm->setCallback(nullptr, engine::CallFunc::create([this, confirm, onNotEnoughCoinDecline] {
                                 // removeFromParent below drops the host's reference; this one
                                 // keeps confirm valid until autorelease gives it up.
                                 confirm->retain();
                                 // Coins are looked at after the confirmation has closed, so the
                                 // answer reflects the balance at that moment and not the one when
                                 // the popup opened.
                                 if (PrinceWarehouseLogic::isEnoughCoins())
                                     requestExpand();
                                 else
                                     openNotEnoughCoinPopup(onNotEnoughCoinDecline);
                                 confirm->removeFromParent();
                                 confirm->autorelease();
                             }));
        confirm->close();
    });
    popup->setCallbackOnCancel([onCancel](PrinceWarehouseAddPopup* confirm) {
        confirm->setCallback(nullptr, engine::CallFunc::create([confirm, onCancel] {
                                 // Removed before onCancel runs, because onCancel may open the
                                 // list again on the same host.
                                 confirm->removeFromParent();
                                 if (onCancel) onCancel();
                             }));
        confirm->close();
    });
    m_layer->addChild(popup, kPopupZOrder);
    popup->open();
}

// Common to both first-box popups; Popup must be a node type offering createPopup, open, close,
// setCallback and the OK and cancel setters. A null host is accepted and does nothing. OK removes
// the popup and then runs onOk, while cancel removes it with no follow-up.
template <class Popup>
static void openFirstResult(PelmoraCoreLayer* host, const char* name, std::function<void()> onOk) {
    if (!host) return;
    Popup* popup = Popup::createPopup();
    if (!popup) return;
    popup->setName(name);
    popup->setCallbackOnOk([onOk](Popup* result) {
        result->setCallback(nullptr, engine::CallFunc::create([result, onOk] {
                                result->removeFromParent();
                                if (onOk) onOk();
                            }));
        result->close();
    });
    popup->setCallbackOnCancel([](Popup* result) {
        // Gone once closed, so a later back key reaches the screen.
        result->setCallback(nullptr, engine::CallFunc::create([result] { result->removeFromParent(); }));
        result->close();
    });
    host->addChild(popup, kPopupZOrder);
    popup->open();
}

void PrinceWarehouseModule::openExpandResultPopup1st() {
    openFirstResult<PrinceWarehouseAddedPopup>(m_layer, POPUP_WAREHOUSE_ADDED_1ST, [this] {
        openWarehousePopup(PrinceWarehouseItem::DISP_TYPE_JUMP, -1);
    });
}

// OK stores present mode again through openWarehousePopup, so another purchase started from that
// list is answered by the present popups too.
void PrinceWarehouseModule::openExpandResultPresentGetPopup1st() {
    openFirstResult<PrinceWarehouseAddedPresentGetPopup>(m_layer, POPUP_WAREHOUSE_ADDED_PRESENT_1ST, [this] {
        openWarehousePopup(PrinceWarehouseItem::DISP_TYPE_GET_PRESENT, -1);
    });
}

// Either button has the host reload at the press, before the popup closes. The right one then
// opens the list in jump mode, after the popup has left the host.
void PrinceWarehouseModule::openExpandResultPopup2nd() {
    openMessagePopup(POPUP_WAREHOUSE_ADDED_2ND, lang("02563"), "",
                     {{lang("02564"), "11002", nullptr,
                       [this] {
                           if (_callbackWarehouseReload) _callbackWarehouseReload();
                       }},
                      {lang("02565"), "11001",
                       [this] {
                           if (_callbackWarehouseReload) _callbackWarehouseReload();
                       },
                       [this] { openWarehousePopup(PrinceWarehouseItem::DISP_TYPE_JUMP, -1); }}});
}

// Unlike the plain variant, neither button calls the reload callback. The left one just closes;
// the right one goes on to the list in present mode.
void PrinceWarehouseModule::openExpandResultPresentGetPopup2nd() {
    openMessagePopup(POPUP_WAREHOUSE_ADDED_PRESENT_2ND, lang("02563"), lang("02567"),
                     {{lang("02568"), "11002", nullptr, nullptr},
                      {lang("02569"), "11001", nullptr,
                       [this] { openWarehousePopup(PrinceWarehouseItem::DISP_TYPE_GET_PRESENT, -1); }}});
}

// A path that matches a row is answered here and does not reach the host; other paths are passed
// on. apiPath is moved after dispatch has read it, not before. A new request of the module needs a
// row here, or its reply goes to the host instead.
void PrinceWarehouseModule::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    static const replytable::Row<PrinceWarehouseModule> kRows[] = {
        {reqpath::ConfigWarehouseRename::RequestTag, &PrinceWarehouseModule::warehouseRenameReply},
        {reqpath::ConfigWarehouseExpand::RequestTag, &PrinceWarehouseModule::warehouseExpandReply},
    };
    if (replytable::dispatch(*this, kRows, apiPath)) return;
    if (m_layer) m_layer->eventConnectionEnd(std::move(apiPath), request);
}

// The host's callback runs before the list reopens, so whatever it refreshes is done by then.
void PrinceWarehouseModule::warehouseRenameReply() {
    if (_callbackWarehouseRenamed) _callbackWarehouseRenamed();
    openWarehousePopup(PrinceWarehouseItem::DISP_TYPE_JUMP, -1);
}

// The host is told and reloaded before the result popup is added on top of it. The row count is
// read after the reply, so the table must already hold the new box: a count of 1 means this
// purchase brought the first one.
void PrinceWarehouseModule::warehouseExpandReply() {
    if (_callbackWarehouseExpanded) _callbackWarehouseExpanded();
    if (m_layer) m_layer->reloadSetDispData();
    const bool first = TUserCardWarehouseDao::countAll() == 1;
    // Replace mode counts as not present and shares the popups of jump mode. One row with mode 2
    // leads to openExpandResultPresentGetPopup1st, three rows with mode 0 to
    // openExpandResultPopup2nd.
    const bool present = _dispType == PrinceWarehouseItem::DISP_TYPE_GET_PRESENT;
    if (first && present)
        openExpandResultPresentGetPopup1st();
    else if (first)
        openExpandResultPopup1st();
    else if (present)
        openExpandResultPresentGetPopup2nd();
    else
        openExpandResultPopup2nd();
}

// Everything else is the host's to report.
void PrinceWarehouseModule::eventConnectionStart(std::string apiPath) {
    if (m_layer) m_layer->eventConnectionStart(std::move(apiPath));
}
// A failed purchase or rename comes this way too: the module opens no popup for it, and _dispType
// keeps its value for the next attempt.
void PrinceWarehouseModule::eventConnectionError(std::string apiPath, engine::Ref* request) {
    if (m_layer) m_layer->eventConnectionError(std::move(apiPath), request);
}
// The notices from here on carry no request path, so they cannot be sorted by request as replies
// are and go to the host unchanged.
void PrinceWarehouseModule::eventConnectionReview() {
    if (m_layer) m_layer->eventConnectionReview();
}
void PrinceWarehouseModule::eventConnectionUpdateApplication() {
    if (m_layer) m_layer->eventConnectionUpdateApplication();
}
void PrinceWarehouseModule::eventConnectionUpdateResource() {
    if (m_layer) m_layer->eventConnectionUpdateResource();
}
void PrinceWarehouseModule::eventConnectionUpdateMaster(bool flag) {
    if (m_layer) m_layer->eventConnectionUpdateMaster(flag);
}
void PrinceWarehouseModule::eventConnectionMaintenance(const engine::ValueMap& reply) {
    if (m_layer) m_layer->eventConnectionMaintenance(reply);
}
void PrinceWarehouseModule::eventConnectionRetryNotify(engine::Ref* request, bool flag) {
    if (m_layer) m_layer->eventConnectionRetryNotify(request, flag);
}
