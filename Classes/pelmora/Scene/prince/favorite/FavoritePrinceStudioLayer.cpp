/*
 * Runs the photo studio screen, where favourite princes, stamps, a frame and a background or the
 * live camera are arranged and drawn into a JPEG. Preloading reads the stored layout and fetches
 * its pictures, then setupScene builds princes and stamps and loadData puts the stored values on
 * them; saveData is the way back. FavoritePrinceStudioLogic keeps that layout, while princeInfos,
 * stampInfos and the two image ids hold what is on screen. Saving a photo is a chain of callbacks:
 * shutter, drawing, then a popup that saves or shares. Much of the work ends in later callbacks,
 * so button handlers first ask isTouchable().
 */
#include "Classes/pelmora/Scene/prince/favorite/FavoritePrinceStudioLayer.h"
#include "Classes/pelmora/constants/NameConstants.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>

#include "Classes/DefineFunc.h"
#include "Classes/pelmora/Config/ConfigCommonSimpleApi.h"
#include "Classes/pelmora/Scene/main/MyPageLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/JavaBridges.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MPhotoBackgroundDao.h"
#include "Classes/pelmora/data/MPhotoForegroundDao.h"
#include "Classes/pelmora/data/MPhotoStampDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TPhotoBackgroundDao.h"
#include "Classes/pelmora/data/TPhotoForegroundDao.h"
#include "Classes/pelmora/data/TPhotoStampDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserFavoritePrinceDao.h"
#include "Classes/pelmora/data/guild/GuildBasisDao.h"
#include "Classes/pelmora/data/guild/GuildBelongingDao.h"
#include "Classes/pelmora/download/PelmoraDownloader.h"
#include "Classes/pelmora/logic/CardStyleLogic.h"
#include "Classes/pelmora/logic/DateBoundaryLogic.h"
#include "Classes/pelmora/logic/FavoritePrinceStudioLogic.h"
#include "Classes/pelmora/navigation/FavoritePrinceTopLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/CommonDoubleButtonPopup.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraLoadingConnect.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/common/ThumbnailView.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/parts/prince/favorite/FavoritePrinceStudioBackgroundTableView.h"
#include "Classes/pelmora/parts/prince/favorite/FavoritePrinceStudioForegroundTableView.h"
#include "Classes/pelmora/parts/prince/favorite/FavoritePrinceStudioStamp.h"
#include "Classes/pelmora/parts/shop/PaidBalanceReload.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/platform/Screen.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/RenderTexture.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/ui/ControlButton.h"
#include "file-magic-pro/SafePathJoin.h"

namespace {

constexpr const char* kDateChangePopupName = "date_change_popup";
// Both lists live under node_listView; the tags are how each one is found again after it was
// built.
constexpr int kBackgroundListTag = 101;
constexpr int kForegroundListTag = 102;
constexpr const char* kShutterLayout = "ccbi/parts/anim/prince/favorite/StudioShutterAnim";
constexpr const char* kPhotoPopupLayout = "ccbi/parts/prince/favorite/ShootingCompletePopup";
constexpr const char* kPhotoNotWrittenText = "09990";
constexpr const char* kPhotoNotWrittenPopupName = "PhotoNotWrittenPopup";

} // namespace

namespace names::FavoritePrinceStudioLayer {
// Layout members that are made partly see-through while the layout is being bound; a name missing
// here keeps the opacity its layout gives it.
const std::vector<std::string> MEMBER_NAMES = {
    "img_listViewBg", "img_princeListViewBg", "img_stampListViewBg", "img_garbage_bg",
    "btn_prince",     "btn_background",       "btn_frame",           "btn_stamp",
    "btn_ok",         "btn_preview"};
} // namespace names::FavoritePrinceStudioLayer

namespace {
constexpr const char* kRotatedEvent = "ROTATED";
constexpr const char* kPermissionDeniedEvent = "PERMISSION_DENIED";
bool isTranslucentMember(const std::string& name) {
    const std::vector<std::string>& members = names::FavoritePrinceStudioLayer::MEMBER_NAMES;
    return std::find(members.begin(), members.end(), name) != members.end();
}

void play(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}
using cnlang::lang;
// Reads the offset before the reload and puts it back without animation, so the player stays at
// the scrolled place even if the reload moves the list. A null list is accepted, which lets
// callers pass a lookup result straight in.
void reloadKeepingOffset(engine::TableView* list) {
    if (!list) return;
    const engine::Vec2 offset = list->getContentOffset();
    list->reloadData();
    list->setContentOffset(offset, false);
}

// Returns a reference, possibly to the fallback itself. Where the fallback is a temporary, as in
// at(list, k, 1.0f), the result must be used or copied within the same expression. For a list of
// size 1, index 0 gives the element and index 1 gives the fallback.
template <class T> const T& at(const std::vector<T>& list, std::size_t i, const T& fallback) {
    return i < list.size() ? list[i] : fallback;
}
} // namespace

FavoritePrinceStudioLayer* FavoritePrinceStudioLayer::create() {
    return engine::createAutoreleased<FavoritePrinceStudioLayer>();
}

FavoritePrinceStudioLayer::FavoritePrinceStudioLayer() {
    // The first row is the one used, and its address is kept rather than a copy, so that entry has
    // to stay in place while this layer lives. Without a row the pointer is null, and the code
    // that builds princes checks for that.
    auto [first, end] = TUserFavoritePrinceDao::selectAll();
    favoritePrince = first != end ? &first->second : nullptr;
}

FavoritePrinceStudioLayer::~FavoritePrinceStudioLayer() {
    // Before stampDataList goes: the grid may still ask its delegate for rows while it leaves.
    stampThumbnailView.reset();
    // The delegate is cleared only if it is still this layer; one set by someone else in the
    // meantime is left alone.
    if (openApi && openApi->getDelegate() == this) openApi->setDelegate(nullptr);
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // Custom listeners belong to the dispatcher, not to this node, and those added through
    // listenFor may capture this layer. Left behind, they would call into a destroyed object.
    for (const engine::RefPtr<engine::EventListenerCustom>& listener : addedListeners)
        dispatcher->removeEventListener(listener.get());
}

// Adds a listener that the destructor takes out again; handlers that capture this layer go through
// here. The kept reference holds the listener object alive even when it has already been dropped
// by event name, so the destructor still passes a valid pointer.
engine::EventListenerCustom*
FavoritePrinceStudioLayer::listenFor(const char* event, std::function<void(engine::EventCustom*)> handler) {
    engine::EventListenerCustom* listener =
        engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(event, handler);
    if (listener) addedListeners.emplace_back(listener);
    return listener;
}

FavoritePrinceStudioLayer*
FavoritePrinceStudioLayer::setSceneParameter(FavoritePrinceStudioLayerParameter* parameter) {
    // Without a parameter the way back leads to SCENE_FAVORITE_PRINCE. Returning this lets the
    // call be chained onto create().
    returnSceneType = parameter ? parameter->returnScene : SCENE_FAVORITE_PRINCE;
    return this;
}

bool FavoritePrinceStudioLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name,
                                                          engine::Node* node) {
    if (!name) return false;
    // This member is finished here and is not passed to the base class. An opacity of 153 out of
    // 255 is 60 percent.
    if (std::strcmp(name, "transbg") == 0) {
        if (node) node->setOpacity(153);
        return true;
    }
    // Unlike transbg, these members are dimmed and then still handed to the base class, which has
    // its own handling for assigned members.
    if (node && isTranslucentMember(name)) node->setOpacity(153);
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler FavoritePrinceStudioLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                      const char* name) {
    // Ties the handler names written in the layout to methods. A new button needs a row here under
    // exactly the name its layout uses.
    static constexpr handlertable::Button<FavoritePrinceStudioLayer> kButtons[] = {
        {"onClickedBackButton", &FavoritePrinceStudioLayer::onClickedBackButton},
        {"onClickedChangeProfilePrinceButton",
         &FavoritePrinceStudioLayer::onClickedChangeProfilePrinceButton},
        {"onClickedOkButton", &FavoritePrinceStudioLayer::onClickedOkButton},
        {"onClickedPreviewButton", &FavoritePrinceStudioLayer::onClickedPreviewButton},
        {"onClickedResetButton", &FavoritePrinceStudioLayer::onClickedResetButton},
        {"onClickedSaveButton", &FavoritePrinceStudioLayer::onClickedSaveButton},
        {"onClickedFrameButton", &FavoritePrinceStudioLayer::onClickedFrameButton},
        {"onClickedBackgroundButton", &FavoritePrinceStudioLayer::onClickedBackgroundButton},
        {"onClickedPrinceButton", &FavoritePrinceStudioLayer::onClickedPrinceButton},
        {"onClickedVisibleButton", &FavoritePrinceStudioLayer::onClickedVisibleButton},
        {"onClickedFaceChangeButton", &FavoritePrinceStudioLayer::onClickedFaceChangeButton},
        {"onClickedOrderChangeButton", &FavoritePrinceStudioLayer::onClickedOrderChangeButton},
        {"onClickedStampButton", &FavoritePrinceStudioLayer::onClickedStampButton},
    };
    // Selectors meant for another target are not answered, so a name that happens to match is not
    // bound to this layer by mistake.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// ---- start

void FavoritePrinceStudioLayer::startPreloadResource() {
    ResourcePreloader* preloader = getResourcePreloader();
    FavoritePrinceStudioLogic* store = FavoritePrinceStudioLogic::getInstance();
    if (favoritePrince) {
        // The displayed card, which getDispCardId derives from the owned card, is what gets
        // registered, and setupScene asks for the same id when it builds the picture.
        for (const TUserFavoritePrinceCard& card : favoritePrince->cardJson)
            preloader->registerCard(
                static_cast<long>(CardStyleLogic::getDispCardId(TUserCardDao::selectById(card.userCardId))),
                1, false);
        store->princeCount = static_cast<int>(favoritePrince->cardJson.size());
    }
    // Everything registered below takes its ids from the store, so load() has to come first for
    // the saved layout's pictures to be part of this download.
    store->load();
    for (int id : store->stampIdList)
        preloader->registerPhotoStamp(id);
    // selectById is asked only for ids the master table knows; an id such as 0 for no frame
    // registers nothing unless a row exists for it.
    if (MPhotoForegroundDao::isById(store->foregroundId))
        preloader->registerForegroundImage(
            std::string(MPhotoForegroundDao::selectById(store->foregroundId).imageFile));
    if (MPhotoBackgroundDao::isById(store->backgroundId))
        preloader->registerBackgroundImage(
            std::string(MPhotoBackgroundDao::selectById(store->backgroundId).imageFile));
    // The completion callback is empty because the end of this download is read through
    // isFinishedPreloadResource instead.
    preloader->download([] {}, false, true);

    loadingConnect = dynamic_cast<PelmoraLoadingConnect*>(PartsBase::loadUI(PelmoraLoadingConnect::kLayout));
    // Builds the scene while the cover is still up and takes the cover away afterwards, so the
    // half-built studio is not seen. Clearing the pointer makes a second run return at once.
    auto setUp = [this] {
        if (!loadingConnect) return;
        setupScene();
        loadingConnect->removeFromParent();
        loadingConnect = nullptr;
    };
    // With no cover to show there is nothing to wait for, and the studio is set up directly.
    if (!loadingConnect) {
        setupScene();
        return;
    }
    loadingConnect->setBackGroundColor(engine::Color4B(0, 0, 0, 255));
    addChild(loadingConnect, kLoadingZOrder);
    // The spinner's action is what calls setUp later. Without that node the call has to be made
    // here, or the cover would stay for good.
    engine::Node* spinner = loadingConnect->getObject("node_loading");
    if (!spinner) {
        setUp();
        return;
    }
    spinner->setRotation(-90.f);
    // Turns from -90 to 2 degrees in half a second and only then builds the scene, which gives the
    // cover time to be drawn before the heavier work starts.
    spinner->runAction(
        engine::Sequence::create(engine::RotateTo::create(0.5f, 2.f), engine::CallFunc::create(setUp)));
}

bool FavoritePrinceStudioLayer::isFinishedPreloadResource() {
    return getResourcePreloader()->isFinished();
}

// Fills princeInfos from the favourite cards, writes the player's texts and then restores the
// layout. The list is cleared first, so running it again does not leave entries from an earlier
// run.
void FavoritePrinceStudioLayer::setupScene() {
    princeInfos.clear();
    if (favoritePrince) {
        for (const TUserFavoritePrinceCard& card : favoritePrince->cardJson) {
            char base[32], holder[32];
            // Node names follow the card's slot: slotNo 2 looks for node_princeBase_2, which is
            // moved and scaled, and node_prince_2, which holds the picture.
            std::snprintf(base, sizeof base, "node_princeBase_%d", card.slotNo);
            std::snprintf(holder, sizeof holder, "node_prince_%d", card.slotNo);
            engine::Node* baseNode = getObject(base);
            // A slot without a base node could not be placed, and a card the player no longer has
            // cannot be drawn; either way the slot gets no entry in princeInfos.
            if (!baseNode || !TUserCardDao::isById(card.userCardId)) continue;
            const std::int64_t dispCardId =
                CardStyleLogic::getDispCardId(TUserCardDao::selectById(card.userCardId));
            EmotionalPrince* picture = createEmotionalPrince(dispCardId);
            // A picture that could not be made is left off: adding none would crash.
            if (!picture) continue;
            // A layout without the slot's picture node would have it added to none (a crash):
            // it goes on the base node, which every move of the prince acts on anyway.
            if (engine::Node* pictureNode = getObject(holder))
                pictureNode->addChild(picture);
            else
                baseNode->addChild(picture);
            PrinceInfo info;
            info.prince = picture;
            info.baseNode = baseNode;
            info.faceIds = PelmoraResourceUtil::getCardFaceIdList(dispCardId);
            // The layout stores a face as its position in this list, not as an id. Sorting gives
            // that position the same meaning at every save and load, whatever order the ids came
            // in.
            std::sort(info.faceIds.begin(), info.faceIds.end());
            info.cardId = card.cardId;
            princeInfos.push_back(std::move(info));
        }
    }
    const TAccount& account = TAccountDao::selectById(PlatformUtils::getAccountId<long long>());
    setText("txt_name", account.nickname);
    setText("txt_rank", std::to_string(account.lv));
    setText("txt_accountId", std::to_string(static_cast<long long>(account.accountId)));
    // The guild row is read only for a member; for everyone else the whole community node is
    // hidden.
    if (GuildBelongingDao::getInstance()->isJoinedGuild())
        setText("txt_community", GuildBasisDao::getInstance()->find().guildName);
    else
        setNodeVisible("node_community", false);
    // Stamps have to exist before loadData, which only places the ones it finds in stampInfos and
    // creates none itself.
    setupInDisplayStampData();
    loadData(false);
    // The index is one past the last prince and so names no entry of princeInfos.
    selectPrince(princeInfos.size());
}

void FavoritePrinceStudioLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // An unlock spends items: after its lost reply their counts come from the server again.
    if (!paidReload) paidReload = std::make_unique<PaidBalanceReload>();
    paidReload->listen(this, {kStampUnlock.path, kForegroundUnlock.path, kBackgroundUnlock.path}, true);
    // Remembers the scale the sprite has on entering. setForegroundImage returns to it before each
    // new picture, so a widening done for a narrow picture does not carry over to the next; the
    // background is treated the same way.
    if (auto* sprite = dynamic_cast<engine::Sprite*>(getObject("img_foreground")))
        foregroundBaseScale = sprite->getScale();
    if (auto* sprite = dynamic_cast<engine::Sprite*>(getObject("img_background")))
        backgroundBaseScale = sprite->getScale();
}

void FavoritePrinceStudioLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    if (!DateBoundaryLogic::isDateChanged()) return;
    // Set before the popup appears, because both ways of closing it, the OK button and the back
    // key, leave through goBackToPreviousScene, which reads this value.
    returnSceneType = SCENE_APP_TOP;
    // The popup carries a name so that keyBackClicked can tell it from others and leave the studio
    // instead of merely closing it.
    viewSingleButtonPopup(lang("02918"), "OK", engine::CallFunc::create([this] { goBackToPreviousScene(); }),
                          kDateChangePopupName);
}

// ---- side menus

std::string FavoritePrinceStudioLayer::getRightSideMenuNodeNameByMenuType(MenuType type) {
    // Frame and background share one menu node. A type without a menu on the right, such as
    // Preview or StampEdit, gives an empty name, which changeLayout and slideIn read as nothing to
    // slide.
    switch (type) {
    case MenuType::Top:
        return "node_rightMenu";
    case MenuType::Prince:
        return "node_menu_prince";
    case MenuType::Background:
    case MenuType::Frame:
        return "node_menuItems";
    case MenuType::Stamp:
        return "node_menu_stamp";
    default:
        return "";
    }
}

std::string FavoritePrinceStudioLayer::getLeftSideMenuNodeNameByMenuType(MenuType type) {
    // The four editing menus share node_ok, and StampEdit shows node_garbage in its place. Preview
    // has no left node either, so in that state both sides are clear.
    switch (type) {
    case MenuType::Top:
        return "node_leftMenu";
    case MenuType::Prince:
    case MenuType::Background:
    case MenuType::Frame:
    case MenuType::Stamp:
        return "node_ok";
    case MenuType::StampEdit:
        return "node_garbage";
    default:
        return "";
    }
}

// Changes menus in two steps: the current nodes slide out, and when that ends the new ones slide
// in. From Top to Prince, node_leftMenu goes left and node_rightMenu right, then node_ok comes in
// from the left and node_menu_prince from the right. currentMenuType keeps its old value until the
// second step has ended, so code running right after this call still sees the old type.
void FavoritePrinceStudioLayer::changeLayout(MenuType type) {
    if (type == currentMenuType || !isTouchable()) return;
    isMenuSliding = true;
    const std::string oldRight = getRightSideMenuNodeNameByMenuType(currentMenuType);
    const std::string oldLeft = getLeftSideMenuNodeNameByMenuType(currentMenuType);
    const std::string newRight = getRightSideMenuNodeNameByMenuType(type);
    const std::string newLeft = getLeftSideMenuNodeNameByMenuType(type);
    // The names are captured by value because this function has returned long before the slide out
    // ends.
    auto in = [this, type, newLeft, newRight] { slideIn(type, newLeft, newRight); };
    // Two nodes may slide out together, but only one carries the continuation; giving it to both
    // would slide the new menu in twice. StampEdit has a left node only, so there the left one
    // carries it, and after Preview nothing has to leave first.
    if (!oldRight.empty()) {
        slideNode(oldLeft, SlideDirection::Left, nullptr);
        slideNode(oldRight, SlideDirection::Right, in);
    } else if (!oldLeft.empty()) {
        slideNode(oldLeft, SlideDirection::Left, in);
    } else {
        in();
    }
}

void FavoritePrinceStudioLayer::slideIn(MenuType type, const std::string& left, const std::string& right) {
    // Recorded at the very end, so the new type and the end of the sliding state take effect
    // together.
    auto finish = [this, type] {
        currentMenuType = type;
        isMenuSliding = false;
    };
    // One slide alone carries finish, as with sliding out. For Preview both names are empty and
    // the change ends at once.
    if (!left.empty()) {
        slideNode(left, SlideDirection::Right, finish);
        slideNode(right, SlideDirection::Left, nullptr);
    } else if (!right.empty()) {
        slideNode(right, SlideDirection::Left, finish);
    } else {
        finish();
    }
}

// Moves a node by its own width relative to where it stands. A slide out and a slide in therefore
// cancel exactly, so node_ok ends where it began when Prince changes to Stamp. Each menu name has
// to match a node of the layout, since the next step hangs on this slide.
void FavoritePrinceStudioLayer::slideNode(const std::string& name, SlideDirection direction,
                                          std::function<void()> done) {
    engine::Node* node = name.empty() ? nullptr : getObject(name.c_str());
    if (!node) return; // its completion never runs
    const float width = node->getContentSize().width;
    auto* move = engine::EaseOut::create(
        engine::MoveBy::create(kSlideTime,
                               engine::Vec2(direction == SlideDirection::Left ? -width : width, 0)),
        1.0f);
    // done is copied into the action and may be null, for a slide that nothing waits for.
    node->runAction(engine::Sequence::create(move, engine::CallFunc::create([done] {
                                                 if (done) done();
                                             })));
}

// Tests the current right-hand menu only. The bounding box is in the coordinates of the menu's
// parent, so the point has to be given in that space too. Without a menu node the answer is false.
bool FavoritePrinceStudioLayer::containsPointInMenu(const engine::Vec2& point) {
    engine::Node* menu = getObject((getRightSideMenuNodeNameByMenuType(currentMenuType)).c_str());
    return menu && menu->getBoundingBox().containsPoint(point);
}

// ---- buttons and leaving

engine::CallFunc* FavoritePrinceStudioLayer::cancelAction() {
    return engine::CallFunc::create([this] {
        play("11002");
        hidePopup(false);
    });
}

void FavoritePrinceStudioLayer::onClickedOkButton(engine::Ref*, unsigned int) {
    if (!isTouchable()) return;
    play("11001");
    changeLayout(MenuType::Top);
}

void FavoritePrinceStudioLayer::onClickedPreviewButton(engine::Ref*, unsigned int) {
    if (!isTouchable()) return;
    play("11001");
    selectStamp(selectedStampIndex);
    changeLayout(MenuType::Preview);
}

void FavoritePrinceStudioLayer::onClickedBackButton(engine::Ref*, unsigned int) {
    if (!isTouchable()) return;
    play("11002");
    // Nothing is left yet at this point: the way out starts only from the confirming button, and
    // cancelling just hides the popup.
    viewDoubleButtonPopup(lang("03105"), lang("03106"), lang("01016"), cancelAction(), lang("03107"),
                          engine::CallFunc::create([this] {
                              play("11001");
                              goBackToPreviousScene();
                          }),
                          "", PartsBaseObj::_color3BMain);
}

void FavoritePrinceStudioLayer::onClickedChangeProfilePrinceButton(engine::Ref*, unsigned int) {
    if (!isTouchable()) return;
    play("11001");
    showChangeProfileConfirmPopup();
}

void FavoritePrinceStudioLayer::showChangeProfileConfirmPopup() {
    viewDoubleButtonPopup(lang("03111"), lang("03109"), lang("01016"), cancelAction(), lang("03110"),
                          engine::CallFunc::create([this] {
                              play("11001");
                              moveToFavoritePrinceSelectScene();
                          }),
                          "", PartsBaseObj::_color3BMain);
}

// Hides the studio, asks for the portrait orientation and runs change when the rotation is
// reported. The listener goes straight to the dispatcher, not through listenFor, so the destructor
// does not remove it; change must therefore not use this layer. Both callers keep to that,
// capturing a scene number or nothing.
void FavoritePrinceStudioLayer::turnToPortraitThen(std::function<void()> change, bool dropPermissionDenied) {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    setVisible(false);
    // One-shot: an earlier listener of the event goes first.
    dispatcher->removeCustomEventListeners(kRotatedEvent);
    // Registered before the orientation is asked for, so a rotation reported quickly is not
    // missed. The handler takes its listener off before it runs change, so a second report does
    // not change the scene twice.
    dispatcher->addCustomEventListener(kRotatedEvent, [change](engine::EventCustom*) {
        engine::Director::getInstance()->getEventDispatcher()->removeCustomEventListeners(kRotatedEvent);
        change();
    });
    if (dropPermissionDenied) dispatcher->removeCustomEventListeners(kPermissionDeniedEvent);
    // The short delay lets the hidden studio go off screen before the turn, and the permitted mask
    // is set ahead of the orientation that has to fit it.
    runAction(engine::Sequence::create(engine::DelayTime::create(0.1f), engine::CallFunc::create([] {
                                           Screen::setPermitOrientationMask(2);
                                           Screen::setOrientation(1);
                                       })));
}

// Leaves by one of three routes: a fresh top scene after a date change, the parent page with a
// note that the player comes from the studio, or any other parent scene with the favourite prince
// parameter.
void FavoritePrinceStudioLayer::goBackToPreviousScene() {
    // The screen turns only once the camera has let go of its surface.
    if (isCameraOn) {
        CameraUtil::stopBGCamera();
        isCameraOn = false;
        isCameraBusy = true;
        // Comes back into this same method once the surface is gone. isCameraOn is already false
        // by then, so the second pass skips this block and really leaves.
        awaitSurfaceGone([this] { goBackToPreviousScene(); });
        return;
    }
    // Copied into a local so that the callback below carries the number itself and needs nothing
    // from the layer.
    const int target = returnSceneType;
    turnToPortraitThen(
        [target] {
            if (engine::Application* app = engine::Application::getInstance()) app->setClearFrameBuffer();
            ApplicationManager* manager = ApplicationManager::getInstance();
            if (target == SCENE_APP_TOP) {
                manager->changeSceneExec(SceneBuildInfo(SCENE_APP_TOP, nullptr));
            } else if (target == SCENE_TOP_PAGE) {
                auto* parameter = new MyPageLayerParameter();
                parameter->isFromFavoritePrinceStudio = true;
                manager->backToParentSceneExec(SceneBuildInfo(SCENE_TOP_PAGE, parameter));
            } else {
                manager->backToParentSceneExec(
                    SceneBuildInfo(target, new FavoritePrinceTopLayerParameter(false, true)));
            }
        },
        true);
}

void FavoritePrinceStudioLayer::moveToFavoritePrinceSelectScene() {
    // Keeps the permission listeners, unlike goBackToPreviousScene, and opens the selection as a
    // scene change rather than a return to the parent.
    turnToPortraitThen(
        [] {
            ApplicationManager::getInstance()->changeSceneExec(
                SceneBuildInfo(SCENE_FAVORITE_PRINCE_SELECT, nullptr));
        },
        false);
}

// Handles one thing per press, in a fixed order: a pending camera wait, then an open popup, then
// the photo popup, and last the question whether to leave. The waits come before the isTouchable()
// check, so they can be given up even while other input is blocked.
void FavoritePrinceStudioLayer::keyBackClicked(engine::Event*) {
    // A camera answer that does not come would hold the studio for good: the back key gives up
    // waiting, as if nothing was taken or started (nothing is spent).
    if (awaitingPhoto) {
        endPhotoWait();
        return;
    }
    if (awaitingPreview) {
        endPreviewWait();
        return;
    }
    // A camera that never reports its surface gone would keep the studio from being left.
    if (awaitingSurface) {
        endSurfaceWait();
        return;
    }
    if (!isTouchable()) return;
    if (currentPopup && currentPopup->isOpen()) {
        play("11002");
        // The name is read before hidePopup, since the popup may be gone afterwards.
        const bool dateChange = currentPopup->getName() == kDateChangePopupName;
        hidePopup(true);
        if (dateChange)
            goBackToPreviousScene();
        else
            setNodeVisible("_uiNode", true);
        return;
    }
    // The photo popup is not held in currentPopup and is found by its tag. Closing it with the
    // back key has to show the buttons and resume the camera preview, just as its own close
    // callback does.
    if (auto* popup = dynamic_cast<PelmoraPopupBase*>(getChildByTag(kPopupTag))) {
        popup->close();
        setNodeVisible("_uiNode", true);
        if (isCameraOn) CameraUtil::resumePreview();
        return;
    }
    onClickedBackButton(nullptr, 0);
}

void FavoritePrinceStudioLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    using L = FavoritePrinceStudioLayer;
    static const replytable::Row<L, const std::string&, engine::Ref*> kRows[] = {
        {kStampUnlock.path, &L::stampUnlockReply},
        {kForegroundUnlock.path, &L::foregroundUnlockReply},
        {kBackgroundUnlock.path, &L::backgroundUnlockReply},
    };
    // apiPath goes in twice: first as the key looked up in the table, then as the argument handed
    // to the reply method.
    replytable::dispatch(*this, kRows, apiPath, apiPath, request);
}

// The unlock replies: the member's list shows the unlocked decoration.
void FavoritePrinceStudioLayer::stampUnlockReply(const std::string& apiPath, engine::Ref* request) {
    // The refusal check comes first in all three replies. It also does the clean-up for a refused
    // unlock, so the method can simply return.
    if (unlockRefused(apiPath, request)) return;
    if (stampThumbnailView) stampThumbnailView->reloadData();
    unlockAnswered();
}

void FavoritePrinceStudioLayer::foregroundUnlockReply(const std::string& apiPath, engine::Ref* request) {
    if (unlockRefused(apiPath, request)) return;
    // The list may not have been built yet; the lookup then gives null and the reload does
    // nothing.
    reloadKeepingOffset(retrieveTableViewForeground());
    unlockAnswered();
}

void FavoritePrinceStudioLayer::backgroundUnlockReply(const std::string& apiPath, engine::Ref* request) {
    if (unlockRefused(apiPath, request)) return;
    reloadKeepingOffset(retrieveTableViewBackground());
    unlockAnswered();
}

// A refused unlock unlocked nothing: said as the failure it is, and the player may decide again.
bool FavoritePrinceStudioLayer::unlockRefused(const std::string& apiPath, engine::Ref* request) {
    auto* config = dynamic_cast<ConfigBase*>(request);
    // A request that is not a ConfigBase has no result code to read and counts as answered, as
    // does a code of 0.
    if (!config || config->getResultCode() == 0) return false;
    // Goes down the same path as a failed connection, which clears isUnlockSending and hides the
    // loading part.
    eventConnectionError(apiPath, request);
    return true;
}

// The clean-up after a successful unlock: the sending mark and the loading part have to go
// together, or the studio would stay covered or still count a request as under way.
void FavoritePrinceStudioLayer::unlockAnswered() {
    isUnlockSending = false;
    hideLoadingConnect();
}

void FavoritePrinceStudioLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    using L = FavoritePrinceStudioLayer;
    static const replytable::Row<L> kRows[] = {
        {kStampUnlock.path, &L::unlockError},
        {kForegroundUnlock.path, &L::unlockError},
        {kBackgroundUnlock.path, &L::unlockError},
    };
    // Only the unlock paths clear isUnlockSending; the base handling and the hiding of the loading
    // part below run for every path. The mark is cleared first, so the studio's state is already
    // settled when the base class reports the error.
    replytable::dispatch(*this, kRows, apiPath);
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
    hideLoadingConnect();
}

void FavoritePrinceStudioLayer::unlockError() {
    isUnlockSending = false;
}

std::string FavoritePrinceStudioLayer::getBackgroundImagePath(const std::string& file) {
    // A master row's name stays inside the folder; one that would leave it shows nothing.
    std::string path;
    if (SafePathJoin::join("images/backgrounds/", file, path)) return path;
    engine::log(engine::LogLevel::Warn, "FavoritePrinceStudioLayer: background image refused: %s",
                file.c_str());
    return "";
}

// Frames come from the download cache, while backgrounds use a relative image folder. The rule for
// names is the same: a refused one is logged and gives an empty path.
std::string FavoritePrinceStudioLayer::getForegroundImagePath(const std::string& file) {
    std::string path;
    if (SafePathJoin::join(PelmoraDownloader::getCachePath() + "pelmora/foregrounds/", file, path))
        return path;
    engine::log(engine::LogLevel::Warn, "FavoritePrinceStudioLayer: frame image refused: %s", file.c_str());
    return "";
}

// ---- layout save and restore

void FavoritePrinceStudioLayer::setupInDisplayStampData() {
    stampInfos.clear();
    FavoritePrinceStudioLogic* store = FavoritePrinceStudioLogic::getInstance();
    engine::Node* holder = getObject("node_stamp");
    const std::size_t n = store->stampIdList.size();
    if (!store->hasSavedData() || !holder || store->stampPositionList.size() != n ||
        store->stampScaleList.size() != n || store->stampRotationList.size() != n ||
        store->stampOrderList.size() != n)
        return;
    // The limit falls back to 0, so without the setting no stamp is restored.
    const int limit = PelmoraAppConfig::getAsInt(APP_CONFIG_MAX_PHOTO_STAMP_NUM, 0);
    // The limit counts stamps made, not ids looked at. With a limit of 3 and five ids of which the
    // second is unknown, those at 0, 2 and 3 are made and the last is left out. The signed
    // comparison makes a negative limit end the loop at once.
    for (std::size_t i = 0; i < n && static_cast<long long>(stampInfos.size()) < limit; ++i) {
        const int id = store->stampIdList[i];
        if (!MPhotoStampDao::isById(id)) continue;
        FavoritePrinceStudioStamp* stamp = createStamp(id);
        if (!stamp) continue;
        holder->addChild(stamp);
        StampInfo info;
        info.stamp = stamp;
        info.position = store->stampPositionList[i];
        info.rotation = store->stampRotationList[i];
        info.scale = store->stampScaleList[i];
        info.stampId = id;
        info.order = store->stampOrderList[i];
        stampInfos.push_back(info);
    }
}

// Puts the stored layout on the screen. The reset passes true, which keeps the player information
// as the player has it now; the first setup passes false and takes it from the store.
void FavoritePrinceStudioLayer::loadData(bool keepPlayerInformation) {
    FavoritePrinceStudioLogic* store = FavoritePrinceStudioLogic::getInstance();
    if (!keepPlayerInformation) {
        isPlayerInformationVisible = store->playerInfoFlag;
        setVisiblePlayerInformation(isPlayerInformationVisible);
    }
    foregroundId = store->foregroundId;
    // An id of 0 means no frame. For a known frame, setForegroundImage shows the sprite again by
    // itself.
    setNodeVisible("img_foreground", foregroundId > 0);
    if (MPhotoForegroundDao::isById(foregroundId))
        setForegroundImage(
            getForegroundImagePath(std::string(MPhotoForegroundDao::selectById(foregroundId).imageFile)));
    backgroundId = store->backgroundId;
    if (MPhotoBackgroundDao::isById(backgroundId))
        setBackgroundImage(
            getBackgroundImagePath(std::string(MPhotoBackgroundDao::selectById(backgroundId).imageFile)));
    for (std::size_t i = 0; i < princeInfos.size(); ++i) {
        PrinceInfo& info = princeInfos[i];
        // Prince i uses entry i + 1 of the stored lists, so the first prince reads entry 1.
        // saveData uses the same shift, and the two must change together. A missing entry falls
        // back to a default instead of reading past the end.
        const std::size_t k = i + 1;
        const long f = at(store->princeFaceIndexList, k, 0L);
        const int faceCount = static_cast<int>(info.faceIds.size());
        // A stored index outside the face list, negative ones too, falls back to the first face.
        if (info.prince && faceCount > 0)
            info.prince->setFaceId(f >= 0 && f < faceCount ? info.faceIds[f] : info.faceIds[0]);
        if (!info.baseNode) continue;
        info.baseNode->setScale(at(store->princeScaleList, k, 1.0f));
        info.order = at(store->princeOrderList, k, 0);
        // A lower order stands in front: order 0 gives 500, order 1 gives 400 and order 2 gives
        // 300.
        info.baseNode->setLocalZOrder(500 - 100 * info.order);
        // Without a stored position the prince stays where the layout has put it.
        info.baseNode->setPosition(at(store->princePositionList, k, info.baseNode->getPosition()));
        info.baseNode->setRotation(at(store->princeRotationList, k, 0.0f));
        info.baseNode->setVisible(at(store->princeVisibleList, k, 1) != 0);
        // Done last, after the face was set above, so the redrawn picture shows that face.
        if (info.prince) info.prince->reload();
    }
    const std::size_t n = store->stampIdList.size();
    // stampInfos and the stored lists are matched by index. That holds only when every stored
    // stamp was made, so with any difference in size no value is applied.
    if (stampInfos.size() != n || store->stampPositionList.size() != n || store->stampScaleList.size() != n ||
        store->stampRotationList.size() != n || store->stampOrderList.size() != n)
        return;
    for (std::size_t i = 0; i < stampInfos.size(); ++i) {
        StampInfo& info = stampInfos[i];
        if (!info.stamp || !MPhotoStampDao::isById(info.stampId)) continue;
        // A stamp of open type 1 needs a row of its own for this account; without one it is passed
        // over and gets none of the stored values. Other open types need no such row.
        if (MPhotoStampDao::selectById(info.stampId).stampOpenType == 1 &&
            !TPhotoStampDao::isById(static_cast<std::int64_t>(PlatformUtils::getAccountId<long long>()),
                                    info.stampId))
            continue;
        info.stamp->setPosition(store->stampPositionList[i]);
        info.stamp->setRotation(store->stampRotationList[i]);
        // The stamp's scale goes through its own setter rather than the node's, and saveData
        // accordingly reads it back from the img_stamp picture.
        info.stamp->setStampScale(store->stampScaleList[i]);
        info.stamp->setLocalZOrder(store->stampOrderList[i]);
    }
}

// Copies the state on screen into the store and then saves it. Princes and stamps are read from
// their nodes, because moving and turning changes the nodes and not the stored lists.
void FavoritePrinceStudioLayer::saveData() {
    FavoritePrinceStudioLogic* store = FavoritePrinceStudioLogic::getInstance();
    store->foregroundId = foregroundId;
    store->playerInfoFlag = isPlayerInformationVisible;
    store->backgroundId = backgroundId;
    for (std::size_t i = 0; i < princeInfos.size(); ++i) {
        const PrinceInfo& info = princeInfos[i];
        const std::size_t k = i + 1;
        // Entries are overwritten but never added, so the lists must already reach this index:
        // three princes need lists of at least four entries. A prince beyond the end of any list
        // is skipped whole, so no half of its state is written.
        if (k >= store->princeVisibleList.size() || k >= store->princePositionList.size() ||
            k >= store->princeScaleList.size() || k >= store->princeOrderList.size() ||
            k >= store->princeFaceIndexList.size() || k >= store->princeRotationList.size() || !info.baseNode)
            continue;
        if (info.prince) {
            auto face = std::find(info.faceIds.begin(), info.faceIds.end(), info.prince->getFaceId());
            // Stores the position of the face: with the ids 11, 13 and 17, face 13 is stored as 1.
            // A face that is not in the list leaves the earlier value as it was.
            if (face != info.faceIds.end()) store->princeFaceIndexList[k] = face - info.faceIds.begin();
        }
        store->princeVisibleList[k] = info.baseNode->isVisible() ? 1 : 0;
        store->princeScaleList[k] = info.baseNode->getScale();
        store->princePositionList[k] = info.baseNode->getPosition();
        store->princeRotationList[k] = info.baseNode->getRotation();
        store->princeOrderList[k] = info.order;
    }
    // If the layout has no stamp node, the stored stamps are left untouched instead of being
    // wiped.
    if (getObject("node_stamp")) {
        // The five lists are emptied together and filled in step, which keeps them the same size,
        // as setupInDisplayStampData and loadData require.
        store->stampIdList.clear();
        store->stampScaleList.clear();
        store->stampPositionList.clear();
        store->stampRotationList.clear();
        store->stampOrderList.clear();
        for (const StampInfo& info : stampInfos) {
            if (!info.stamp) continue;
            engine::Node* picture = info.stamp->getObject("img_stamp");
            store->stampIdList.push_back(info.stampId);
            // Scaling acts on the picture inside the stamp, so its scale is the current one; the
            // remembered value serves only if that picture is missing.
            store->stampScaleList.push_back(picture ? picture->getScale() : info.scale);
            store->stampPositionList.push_back(info.stamp->getPosition());
            store->stampRotationList.push_back(info.stamp->getRotation());
            store->stampOrderList.push_back(info.order);
        }
        store->stampCount = static_cast<int>(stampInfos.size());
    }
    store->save();
}

void FavoritePrinceStudioLayer::onClickedResetButton(engine::Ref*, unsigned int) {
    if (!isTouchable()) return;
    play("11001");
    viewDoubleButtonPopup(lang("01014"), lang("01015"), lang("01016"), cancelAction(), lang("01017"),
                          engine::CallFunc::create([this] {
                              play("11001");
                              FavoritePrinceStudioLogic* store = FavoritePrinceStudioLogic::getInstance();
                              store->reset();
                              // The reset covers princes and stamps but not the chosen frame and
                              // background. Their ids go back into the store before loadData reads
                              // them; otherwise the reset values would replace them on screen.
                              store->foregroundId = foregroundId;
                              store->backgroundId = backgroundId;
                              loadData(true);
                              if (isPrinceSelected && selectedPrinceIndex < princeInfos.size() &&
                                  princeInfos[selectedPrinceIndex].baseNode) {
                                  // The reset may have changed whether the selected prince is
                                  // shown, so the two labels are set from its node again: a
                                  // visible prince gets the label for hiding, a hidden one the
                                  // label for showing.
                                  const bool visible = princeInfos[selectedPrinceIndex].baseNode->isVisible();
                                  setNodeVisible("txt_visibleOff", visible);
                                  setNodeVisible("txt_visibleOn", !visible);
                              }
                              // stampInfos points at the stamp nodes, so it is emptied and the
                              // selection set to none before the nodes themselves are removed.
                              stampInfos.clear();
                              selectedStampIndex = -1;
                              if (engine::Node* holder = getObject("node_stamp")) holder->removeAllChildren();
                              hidePopup(false);
                          }),
                          "", PartsBaseObj::_color3BMain);
}

// ---- the photo

void FavoritePrinceStudioLayer::onClickedSaveButton(engine::Ref*, unsigned int) {
    if (!isTouchable()) return;
    setBtnEnable("btn_save", false); // on again when the photo popup has closed
    if (isStampSelected()) selectStamp(selectedStampIndex);
    // The layout is stored before anything is drawn, so it is kept even if the photo fails later.
    saveData();
    if (isCameraOn) {
        saveWithPhoto();
        return;
    }
    play("11010");
    // While a prince is selected the others are tinted grey. White takes the tint off for the
    // photo, and openPhotoPopup puts it back afterwards.
    if (isPrinceSelected)
        for (PrinceInfo& info : princeInfos)
            if (info.prince) info.prince->setColor(PartsBaseObj::_color3BWhite);
    playShutter([this](PartsBase* part) { shutterAnimCallback(part); });
}

// Plays the shutter over everything and calls atEnd once, on a later step. atEnd receives the
// shutter part, or null if the layout could not be loaded, and has to remove it.
void FavoritePrinceStudioLayer::playShutter(std::function<void(PartsBase*)> atEnd) {
    auto* part = dynamic_cast<PartsBase*>(PartsBase::loadUI(kShutterLayout));
    // A shutter that cannot play ends on the next step, not at once: the photo would otherwise
    // be drawn before the caller has put in the camera picture and the princes' own colours.
    auto endSoon = [this, atEnd](PartsBase* shown) {
        runAction(engine::CallFunc::create([shown, atEnd] { atEnd(shown); }));
    };
    if (!part) {
        endSoon(nullptr);
        return;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    part->setPosition(engine::Vec2(window.width / 2, window.height / 2));
    part->setCallFuncCcb([this](engine::Node*, PartsBase*) { setNodeVisible("_uiNode", false); });
    // Shared rather than a plain local, because the callback outlives this function and all copies
    // of it must see the same mark. A second report from the timeline is then ignored.
    auto done = std::make_shared<bool>(false);
    part->setAnimCallback([this, part, done, atEnd](const char*) {
        if (*done) return;
        *done = true;
        // The part is removed by the photo step: not from inside its own timeline's report.
        runAction(engine::CallFunc::create([part, atEnd] { atEnd(part); }));
    });
    // The largest int as z order puts the shutter above everything, including the photo popup,
    // which is added one lower and so appears underneath it.
    addChild(part, 2147483647);
    // Nothing under the shutter takes a touch while it plays.
    auto* swallow = engine::EventListenerTouchOneByOne::create();
    swallow->setSwallowTouches(true);
    swallow->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    // The listener is bound to the shutter part, so the touch block lasts as long as that part
    // stays in the scene.
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(swallow, part);
    // A timeline that does not start would never report its end, and the part would block all
    // touches for good; the end is therefore brought about here.
    if (!DispUtils::PartsRunSequenceNamed(part, "")) endSoon(part);
}

// Draws node_photo into a texture, writes the JPEG and opens the matching popup. path stays empty
// when the node is missing, has no size, the texture cannot be made or the file is not written,
// and that alone decides which popup appears.
void FavoritePrinceStudioLayer::shutterAnimCallback(PartsBase* part) {
    std::string path;
    if (isCameraOn) setNodeVisible("img_photo", true);
    engine::Node* photo = getObject("node_photo");
    if (photo) {
        // Taken before the node is scaled and moved, because it has to return to exactly this
        // place after the drawing.
        const engine::Vec2 position = photo->getPosition();
        // Draws at twice the layout size for a sharper picture: an unrotated node of 480 by 320
        // gives a photo of 960 by 640.
        photo->setScale(2.0f);
        const engine::Rect box = photo->getBoundingBox();
        // The point is half the box's width and height in world coordinates, which makes a node
        // anchored at its centre fill the texture from the corner.
        if (photo->getParent())
            photo->setPosition(photo->getParent()->convertToNodeSpace(
                engine::Vec2(box.size.width / 2, box.size.height / 2)));
        const int w = static_cast<int>(box.size.width);
        const int h = static_cast<int>(box.size.height);
        engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
        const engine::Size design = view ? view->getDesignResolutionSize() : engine::Size();
        // Put back as it was: the window's own policy, which need not be show-all.
        const engine::ResolutionPolicy policy =
            view ? view->getResolutionPolicy() : engine::ResolutionPolicy::SHOW_ALL;
        if (w > 0 && h > 0) {
            // For the drawing, the design resolution takes the size of the photo, so the
            // projection matches the texture. It is put back below even when no texture could be
            // made, otherwise the whole screen would stay in the photo's measure.
            if (view)
                view->setDesignResolutionSize(box.size.width, box.size.height,
                                              engine::ResolutionPolicy::SHOW_ALL);
            if (engine::RenderTexture* target = engine::RenderTexture::create(w, h)) {
                // Cleared to opaque black, since a JPEG has no transparency; whatever the layout
                // leaves uncovered comes out black.
                target->beginWithClear(0, 0, 0, 1);
                target->drawNode(photo);
                target->end();
                // The name carries the synced time down to the second as 14 digits, so it does not
                // depend on the clock of the device.
                const std::string name =
                    "orvanel_photo_" +
                    DateUtil::format("%Y%m%d%H%M%S", TimeSyncLogic::getInstance()->getSyncedUnixTime()) +
                    ".jpg";
                // path is set only after the write has succeeded; the popup that offers saving and
                // sharing is thus not opened for a file that was not written.
                if (target->saveToFile(name, engine::RenderTexture::Format::JPEG, false))
                    path = engine::FileUtils::getInstance()->getWritablePath() + name;
                else
                    engine::log(engine::LogLevel::Error,
                                "FavoritePrinceStudioLayer: the photo %s was not written", name.c_str());
            }
            if (view) view->setDesignResolutionSize(design.width, design.height, policy);
        }
        photo->setScale(1.0f);
        photo->setPosition(position);
    }
    // The popup is up before the shutter and its touch swallowing go: nothing reaches the
    // studio in between.
    if (path.empty())
        showPhotoNotWritten();
    else
        openPhotoPopup(path);
    // There is no part when the shutter layout failed to load. Otherwise its listener goes first,
    // which ends the touch block, and then the part itself.
    if (part) {
        getEventDispatcher()->removeEventListenersForTarget(part);
        part->removeFromParent();
    }
}

void FavoritePrinceStudioLayer::openPhotoPopup(const std::string& path) {
    if (CommonDoubleButtonPopup* popup = CommonDoubleButtonPopup::createPopup(kPhotoPopupLayout)) {
        // Runs when the popup has closed: the save button comes back, the camera still is hidden
        // and the popup node is removed.
        popup->setCallback(nullptr, engine::CallFunc::create([this, popup] {
                               setBtnEnable("btn_save", true);
                               if (isCameraOn) setNodeVisible("img_photo", false);
                               popup->removeFromParent();
                           }));
        popup->setCallbackOnButton(
            [this, path](CommonDoubleButtonPopup* shown, engine::ControlButton* button) {
                // Buttons are told apart by their names in the layout; sharing goes its own way,
                // and any other name than _btnSave does nothing.
                if (button && button->getName() == "_btnTweet") {
                    sharePhoto(shown, path);
                    return;
                }
                if (!button || button->getName() != "_btnSave") return;
                play("11001");
                // Removes every listener for both answers. One answer then settles the request,
                // and listeners left from an earlier save do not run beside the new ones.
                auto dropBoth = [] {
                    engine::EventDispatcher* d = engine::Director::getInstance()->getEventDispatcher();
                    d->removeCustomEventListeners("PERMISSION_GRANTED");
                    d->removeCustomEventListeners("PERMISSION_DENIED");
                };
                auto denied = [this, dropBoth](engine::EventCustom*) {
                    dropBoth();
                    setNodeVisible("_uiNode", true);
                    showPopupPermessionDenied();
                };
                dropBoth();
                // Where no permission is needed or it is already held, the picture is saved at
                // once. Otherwise the popup closes first, and the saving waits for the answer to
                // the request.
                if (AndroidPermissionUtil::isObsoletedWriteExternalStoragePermission() ||
                    AndroidPermissionUtil::verifyPermission(AndroidPermissionUtil::WRITE_EXTERNAL_STORAGE)) {
                    listenFor("PERMISSION_DENIED", denied);
                    ImageUtil::saveImageToVisibleDeviceDirectory(path.c_str());
                    setNodeVisible("_uiNode", true);
                    shown->close();
                } else {
                    shown->close();
                    // The path is captured by value because the answer can arrive after the popup
                    // and this function are gone. Both listeners are in place before the
                    // permission is asked for, so a quick answer is not lost.
                    listenFor("PERMISSION_GRANTED", [this, dropBoth, path](engine::EventCustom*) {
                        dropBoth();
                        ImageUtil::saveImageToVisibleDeviceDirectory(path.c_str());
                        setNodeVisible("_uiNode", true);
                    });
                    listenFor("PERMISSION_DENIED", denied);
                    AndroidPermissionUtil::requestPermission(AndroidPermissionUtil::WRITE_EXTERNAL_STORAGE);
                }
                if (isCameraOn) CameraUtil::resumePreview();
                sendRegisterActionHistory(lang("02699"), lang("02700"));
            });
        popup->setCallbackOnClose([this](CommonDoubleButtonPopup* shown) {
            play("11002");
            setNodeVisible("_uiNode", true);
            if (isCameraOn) CameraUtil::resumePreview();
            shown->close();
        });
        if (isPrinceSelected)
            for (std::size_t i = 0; i < princeInfos.size(); ++i)
                if (princeInfos[i].prince)
                    princeInfos[i].prince->setColor(i == selectedPrinceIndex ? PartsBaseObj::_color3BWhite
                                                                             : PartsBaseObj::_color3BGray);
        // The tag is what lets keyBackClicked find and close this popup.
        popup->setTag(kPopupTag);
        addChild(popup, 2147483646);
        popup->open();
    } else {
        // Without a popup nothing would later turn the save button on or show the buttons again,
        // so it is done here.
        setBtnEnable("btn_save", true);
        setNodeVisible("_uiNode", true);
    }
}

void FavoritePrinceStudioLayer::showPhotoNotWritten() {
    // Nothing to save or share: the studio comes back as before the shutter.
    setBtnEnable("btn_save", true);
    setNodeVisible("_uiNode", true);
    // With the camera on, the still is taken away and the live preview resumes here, since no
    // photo popup will close and do it.
    if (isCameraOn) {
        setNodeVisible("img_photo", false);
        CameraUtil::resumePreview();
    }
    viewSingleButtonPopup(lang(kPhotoNotWrittenText), lang("10001"), engine::CallFunc::create([this] {
                              play("11002");
                              hidePopup(false);
                          }),
                          kPhotoNotWrittenPopupName);
}

void FavoritePrinceStudioLayer::showPopupPermessionDenied() {
    // The popup is queued for the main thread instead of being built inside the permission event's
    // handler, as nodes may only be changed there.
    engine::Director::getInstance()->performFunctionInMainThread([this] {
        viewSingleButtonPopup(lang("01018"), lang("10001"), engine::CallFunc::create([this] {
                                  play("11002");
                                  hidePopup(false);
                              }),
                              "");
    });
}

void FavoritePrinceStudioLayer::setVisiblePlayerInformation(bool visible) {
    setNodeVisible("node_profile", visible);
}

// ---- frames and backgrounds

namespace {
// Offered at now: a set start not later than now, a set end not earlier.
template <class Row> bool offeredNow(const Row& row, std::int64_t now) {
    // An empty date leaves its side open, and both limits count as inside: for a start of 100 and
    // an end of 200, the times 100 and 200 pass while 99 and 201 do not.
    const std::string start = row.startDate;
    const std::string end = row.endDate;
    if (!start.empty() && DateUtil::timeValueOf(start) > now) return false;
    if (!end.empty() && DateUtil::timeValueOf(end) < now) return false;
    return true;
}

// Returns copies sorted by seq, so the list does not depend on the table afterwards. Dao and Row
// must belong together; rows with equal seq may come in either order.
template <class Dao, class Row> std::vector<Row> offeredRows() {
    std::vector<Row> rows;
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime(); // one moment per list
    auto [it, end] = Dao::selectAll();
    for (; it != end; ++it)
        if (offeredNow(it->second, now)) rows.push_back(it->second);
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.seq < b.seq; });
    return rows;
}

// A list narrower than its area ends at the area's right edge.
void placeList(engine::TableView* list, engine::Node* area) {
    // An area of 600 with content of 400 puts the list at x 200. The content size is read here, so
    // this has to come after reloadData.
    const float d = area->getContentSize().width - list->getContainer()->getContentSize().width;
    if (d > 0) list->setPositionX(d);
}

// Open type 1 is the one that needs ownership: type 1 without it is locked, and any other type is
// open to everyone.
bool unlocked(int openType, bool owned) {
    return openType != 1 || owned;
}
} // namespace

// Gives null until the frame menu has been opened for the first time, because the list is built
// only then; callers have to check. The background list works the same way.
FavoritePrinceStudioForegroundTableView* FavoritePrinceStudioLayer::retrieveTableViewForeground() {
    engine::Node* area = getObject("node_listView");
    return area ? dynamic_cast<FavoritePrinceStudioForegroundTableView*>(
                      area->getChildByTag(kForegroundListTag))
                : nullptr;
}

FavoritePrinceStudioBackgroundTableView* FavoritePrinceStudioLayer::retrieveTableViewBackground() {
    engine::Node* area = getObject("node_listView");
    return area ? dynamic_cast<FavoritePrinceStudioBackgroundTableView*>(
                      area->getChildByTag(kBackgroundListTag))
                : nullptr;
}

void FavoritePrinceStudioLayer::onClickedFrameButton(engine::Ref*, unsigned int) {
    if (!isTouchable() || currentMenuType == MenuType::Frame) return;
    play("11001");
    // Both lists lie in the same area, so the other one has to be hidden or it would show through.
    if (auto* other = retrieveTableViewBackground()) other->setVisible(false);
    changeLayout(MenuType::Frame);
    // The list is prepared while the old menu is still sliding out, so it is there when
    // node_menuItems slides in.
    menuActionForeground();
}

void FavoritePrinceStudioLayer::onClickedBackgroundButton(engine::Ref*, unsigned int) {
    if (!isTouchable() || currentMenuType == MenuType::Background) return;
    play("11001");
    if (auto* other = retrieveTableViewForeground()) other->setVisible(false);
    changeLayout(MenuType::Background);
    menuActionBackground();
}

void FavoritePrinceStudioLayer::menuActionForeground() {
    engine::Node* area = getObject("node_listView");
    engine::Node* items = getObject("node_menuItems");
    if (!area || !items) return;
    // Later openings reuse the list and only redraw it; the offered rows are worked out once, when
    // it is created.
    if (auto* list = retrieveTableViewForeground()) {
        list->reloadData();
        area->setVisible(true);
        list->setVisible(true);
        items->setVisible(true);
        return;
    }
    auto* list = FavoritePrinceStudioForegroundTableView::create(area->getContentSize());
    if (!list) return;
    // The selection and the switch are handed over before the first reloadData, so the first cells
    // are already drawn with them. From then on the list keeps its own copies, which must be
    // updated along with the layer's.
    list->selectedId = foregroundId;
    list->isPlayerInformationOn = isPlayerInformationVisible;
    list->setCallbackOnPlayerInformationClicked([this](bool current) { choosePlayerInformation(current); });
    list->setCallbackOnHideFrameClicked([this] { hideFrame(); });
    list->setCallbackOnClicked(
        [this](const MPhotoForeground& row, bool chosen) { chooseForeground(row, chosen); });
    list->setupDataSource(offeredRows<MPhotoForegroundDao, MPhotoForeground>());
    list->reloadData();
    placeList(list, area);
    list->setVisible(true);
    list->setTag(kForegroundListTag);
    area->addChild(list);
    items->setVisible(true);
    area->setVisible(true);
}

void FavoritePrinceStudioLayer::menuActionBackground() {
    engine::Node* area = getObject("node_listView");
    engine::Node* items = getObject("node_menuItems");
    if (!area || !items) return;
    if (auto* list = retrieveTableViewBackground()) {
        list->reloadData();
        area->setVisible(true);
        list->setVisible(true);
        items->setVisible(true);
        return;
    }
    // Built in the same order as the frame list, with an extra callback for choosing the camera as
    // background.
    auto* list = FavoritePrinceStudioBackgroundTableView::create(area->getContentSize());
    if (!list) return;
    list->selectedId = backgroundId;
    list->setCallbackOnCameraClicked([this] { chooseCamera(); });
    list->setCallbackOnClicked([this](const MPhotoBackground& row) { chooseBackground(row); });
    list->setupDataSource(offeredRows<MPhotoBackgroundDao, MPhotoBackground>());
    list->reloadData();
    placeList(list, area);
    list->setVisible(true);
    list->setTag(kBackgroundListTag);
    area->addChild(list);
    items->setVisible(true);
    area->setVisible(true);
}

void FavoritePrinceStudioLayer::chooseForeground(const MPhotoForeground& row, bool isFrameChosen) {
    // Tapping the frame already in use does nothing, which saves a needless download; the same
    // frame is accepted if the list reports it as not chosen.
    if (!isTouchable() || (isFrameChosen && foregroundId == row.photoForegroundId)) return;
    play("11001");
    const bool open = unlocked(
        row.foregroundOpenType,
        TPhotoForegroundDao::isById(static_cast<std::int64_t>(PlatformUtils::getAccountId<long long>()),
                                    row.photoForegroundId));
    showLoadingConnect();
    // Copied because the download ends later, when the row passed in may no longer exist; a locked
    // row is copied whole for the same reason.
    const std::string file = row.imageFile;
    ResourcePreloader* preloader = getResourcePreloader();
    preloader->registerForegroundImage(file);
    if (!open) {
        // The frame stays unchosen: its unlock popup shows once its picture is in.
        const MPhotoForeground locked = row;
        preloader->download([this, locked] { showPopupOpenForeground(locked); }, false, true);
        return;
    }
    // The choice is recorded at once, while the picture follows when the download ends. The
    // callback then looks the list up again instead of holding a pointer to it.
    foregroundId = row.photoForegroundId;
    preloader->download(
        [this, file] {
            setForegroundImage(getForegroundImagePath(file));
            if (auto* list = retrieveTableViewForeground()) {
                list->selectedId = foregroundId;
                reloadKeepingOffset(list);
            }
            hideLoadingConnect();
        },
        false, true);
}

void FavoritePrinceStudioLayer::hideFrame() {
    FavoritePrinceStudioForegroundTableView* list = retrieveTableViewForeground();
    if (!isTouchable() || !list) return;
    play("11002");
    // 0 stands for no frame, and loadData reads it that way too. The sprite is only hidden; the
    // next chosen frame shows it again.
    foregroundId = 0;
    list->selectedId = 0;
    reloadKeepingOffset(list);
    setNodeVisible("img_foreground", false);
}

void FavoritePrinceStudioLayer::chooseBackground(const MPhotoBackground& row) {
    // While the camera is on, the background chosen earlier can be picked again, because it then
    // replaces the live picture.
    if (!isTouchable() || (!isCameraOn && backgroundId == row.photoBackgroundId)) return;
    play("11001");
    const bool open = unlocked(
        row.backgroundOpenType,
        TPhotoBackgroundDao::isById(static_cast<std::int64_t>(PlatformUtils::getAccountId<long long>()),
                                    row.photoBackgroundId));
    const std::string file = row.imageFile;
    ResourcePreloader* preloader = getResourcePreloader();
    showLoadingConnect();
    preloader->registerBackgroundImage(file);
    if (!open) {
        // The background stays as it is: its unlock popup shows once its picture is in.
        const MPhotoBackground locked = row;
        preloader->download([this, locked] { showPopupOpenBackground(locked); }, false, true);
        return;
    }
    backgroundId = row.photoBackgroundId;
    // A chosen picture replaces the live camera.
    stopCameraForLeaving();
    preloader->download(
        [this, file] {
            // setBackgroundImage, unlike setForegroundImage, does not make its sprite visible, so
            // that is done here.
            setNodeVisible("img_background", true);
            setBackgroundImage(getBackgroundImagePath(file));
            if (auto* list = retrieveTableViewBackground()) {
                list->selectedId = backgroundId;
                reloadKeepingOffset(list);
            }
            hideLoadingConnect();
        },
        false, true);
}

namespace {
// Widened to the window when narrower; a zero-sized image keeps its scale.
void fitToWindow(engine::Sprite* sprite) {
    const engine::Size size = sprite->getContentSize();
    const float window = engine::Director::getInstance()->getWinSize().width;
    // The image's unscaled width is compared, and the new scale replaces the old one: an image 400
    // wide in a window of 1000 gets 2.5. An image at least as wide as the window keeps the scale
    // set by the caller.
    if (size.width > 0 && size.height > 0 && size.width < window) sprite->setScale(window / size.width);
}
} // namespace

void FavoritePrinceStudioLayer::setForegroundImage(const std::string& path) {
    auto* sprite = dynamic_cast<engine::Sprite*>(getObject("img_foreground"));
    if (!sprite) return;
    // The order matters: back to the base scale, then the new picture, then the fit, which
    // measures the content size of that new picture.
    sprite->setScale(foregroundBaseScale);
    setImg(sprite, path.c_str());
    sprite->setVisible(true);
    fitToWindow(sprite);
}

void FavoritePrinceStudioLayer::setBackgroundImage(const std::string& path) {
    auto* sprite = dynamic_cast<engine::Sprite*>(getObject("img_background"));
    if (!sprite) return;
    // In full screen the start is 1.2 instead of the layout's scale; a picture narrower than the
    // window has either value replaced by the fit below.
    sprite->setScale(DefineFunc::getInstance()->isFullScreen() ? 1.2f : backgroundBaseScale);
    setImg(sprite, path.c_str());
    fitToWindow(sprite);
}

void FavoritePrinceStudioLayer::choosePlayerInformation(bool current) {
    FavoritePrinceStudioForegroundTableView* list = retrieveTableViewForeground();
    if (!isTouchable() || !list) return;
    // current is the state before the tap, so its opposite is applied. The layer's value, which
    // saveData stores, the profile node and the list's own copy all change together, so the switch
    // in the list matches the screen.
    const bool shown = !current;
    isPlayerInformationVisible = shown;
    setVisiblePlayerInformation(shown);
    play(shown ? "11001" : "11002");
    list->isPlayerInformationOn = shown;
    reloadKeepingOffset(list);
}
