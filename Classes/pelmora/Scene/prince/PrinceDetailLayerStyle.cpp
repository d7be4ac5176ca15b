// The outfit tab of the prince detail: the looks the prince can take (its other forms and
// its released outfits) five to a page, the panel of the tapped look, the equip and take-off
// requests and the change animation that reopens the screen on this tab.
#include <algorithm>
#include <vector>

#include "Classes/pelmora/Config/ConfigCardArchive.h"
#include "Classes/pelmora/Config/ConfigStyleChange.h"
#include "Classes/pelmora/Scene/prince/PrinceDetailLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/MAlternativeCardDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserPrinceStyleDao.h"
#include "Classes/pelmora/logic/CardLimitBreakLogic.h"
#include "Classes/pelmora/logic/CardStyleLogic.h"
#include "Classes/pelmora/logic/CharacterTypeUtil.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/parts/common/CommonDoubleButtonPopup.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/pelmora/parts/common/PartialColorChangeLabel.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/common/SilhouetteNode.h"
#include "Classes/pelmora/parts/common/SwipeLeft.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/parts/prince/style/PrinceStyleItem.h"
#include "Classes/pelmora/parts/prince/style/PrinceStyleView.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInterval.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "engine/ui/LayoutWidget.h"

namespace {
// Set on each PrinceStyleView when its page is built, and used by currentStyleView to find the
// view again inside the page's layout. Both places must use the same value, or touches no longer
// reach the items.
constexpr int kStyleViewTag = 101;
constexpr const char* kStyleWarningPopupName = "PrinceStyleChangeWarningPopup";

constexpr const char* kStyleChangeLayout = "ccbi/parts/prince/style/PrinceStyleChange";
constexpr const char* kWarningLayout = "ccbi/parts/prince/style/PrinceStyleChangeWarningPopup";
// One below the largest 32-bit int, 2147483647, so the warning popup and the change animation are
// drawn over siblings with ordinary z orders.
constexpr int kPopupZOrder = 2147483646;
constexpr int kAnimationSituation = 1109;
constexpr int kBadgeLimit = 99;

using cnlang::lang;

// The first row of the table (in key order) that evolves into the card.
const MCardEvolution* evolutionInto(std::int64_t cardId) {
    // The result is the address of the row itself, not a copy, and null means that no row ends in
    // this card. Callers use that null to tell that the card is the start of its chain.
    auto [it, end] = MCardEvolutionDao::selectAll();
    for (; it != end; ++it)
        if (it->second.evoAfterCardId == cardId) return &it->second;
    return nullptr;
}

std::int64_t accountId() {
    return PlatformUtils::getAccountId<long>();
}

// True for a look that is not owned, is a card that some row evolves into, has archiveViewType 2
// and a nonzero meet status. The order of the tests matters: an outfit id that is no card stops at
// isById, before the card's record is read. onStyleTapped uses the answer to show the panel
// without loading or drawing the figure.
bool isSecretForm(const PrinceStyleItem& item) {
    const std::int64_t id = item.getStyleId();
    return !item.isOwned() && MCardDao::isById(id) && evolutionInto(id) &&
           MCardDao::selectById(id).archiveViewType == 2 && CardMeetLogic::getMeetStatus(id) != 0;
}

} // namespace

// The order of the result is the order on the pages: first the card the chain starts from, then
// the other forms that evolve from it, then the released outfits. The current card is left out of
// the forms. With rows 10 to 11, 10 to 12 and current card 11 of a type other than 4, base becomes
// 10 and the forms are 10, 12. With 10 itself current, nothing evolves into it, so the forms are
// 11, 12.
std::vector<std::int64_t> PrinceDetailLayer::buildStyleIdList() const {
    std::vector<std::int64_t> ids;
    const std::int64_t current = _userCard.cardId;
    const int type = static_cast<int>(CharacterTypeUtil::getType(current));
    std::int64_t base = current;
    if (const MCardEvolution* from = evolutionInto(current)) {
        base = from->cardId;
        // Type 4 is taken two evolutions back, other types one. With rows 10 to 11, 10 to 12 and
        // 11 to 13, a current card 13 of type 4 first gets base 11, then 10. Just 10 is pushed
        // here, because the loop below adds 11 along with 12; pushing 11 here too would list it
        // twice.
        if (type != 4) {
            ids.push_back(base);
        } else if (const MCardEvolution* first = evolutionInto(base)) {
            base = first->cardId;
            ids.push_back(base);
        }
    }
    {
        auto [it, end] = MCardEvolutionDao::selectAll();
        // Siblings are found by their shared starting card, so base must have its final value by
        // now. The current card is skipped, since it is the look the prince has without a style.
        for (; it != end; ++it)
            if (it->second.cardId == base && it->second.evoAfterCardId != current)
                ids.push_back(it->second.evoAfterCardId);
    }
    std::int64_t owner = base;
    const MAlternativeCard& alternative = MAlternativeCardDao::selectById(base);
    // Outfits are stored under the main card, so an alternative card has to be mapped to it first.
    // Comparing cardId with base tells a real record from a lookup that found nothing; in the
    // latter case base itself stays the owner.
    if (alternative.cardId == base) owner = alternative.mainCardId;
    std::vector<std::int64_t> outfits;
    ConfigCardReleaseInfo* release = ConfigCardReleaseInfo::getInstance();
    auto [it, end] = MPrinceStyleDao::selectAll();
    for (; it != end; ++it)
        if (it->second.baseCardId == owner && release->isReleased(it->second.princeStyleId))
            outfits.push_back(it->second.princeStyleId);
    // Higher outfit ids come first, whatever order the table gave. The sort is done on a separate
    // list so that the forms keep their place in front.
    std::sort(outfits.begin(), outfits.end(), std::greater<>());
    ids.insert(ids.end(), outfits.begin(), outfits.end());
    return ids;
}

// Builds the whole tab from the list: page view, pages, arrows and the badge for new looks. It
// reads _userCard, so that must be filled in before the call.
void PrinceDetailLayer::setupStyleChange() {
    const std::vector<std::int64_t> styleIds = buildStyleIdList();
    // With nothing to choose from, both tab buttons are hidden and no page view is made. The loop
    // below can therefore count on at least one id.
    if (styleIds.empty()) {
        setNodeVisible("_node_tab_btn_right1", false);
        setNodeVisible("_node_tab_btn_right2", false);
        return;
    }
    setupPageView(static_cast<long>(styleIds.size()));
    if (_userCard.princeStyleId != 0) setupEquipedStyle();
    std::vector<std::int64_t> newIds;
    std::vector<std::int64_t> page;
    const std::int64_t account = accountId();
    for (std::size_t i = 0; i < styleIds.size(); ++i) {
        const std::int64_t id = styleIds[i];
        page.push_back(id);
        // A status below 2 counts as new. The isById test comes first, so looks without a row for
        // this account are not counted.
        if (TUserPrinceStyleDao::isById(account, id) &&
            TUserPrinceStyleDao::selectById(account, id).status < 2)
            newIds.push_back(id);
        // A page is closed when it is full or when the ids run out. With seven ids and five to a
        // page, the first page closes at i = 4 and the second, with two items, at i = 6.
        if (page.size() < PrinceStyleView::kItemCount && i + 1 < styleIds.size()) continue;
        auto* view = dynamic_cast<PrinceStyleView*>(PartsBase::loadUI(PrinceStyleView::kLayout));
        if (view && _stylePageView) {
            const engine::Size size = _stylePageView->getContentSize();
            view->setPosition(engine::Vec2(size.width / 2, size.height / 2));
            // The worn style's id goes along with the page's ids, so the view is told which look
            // is in use; 0 stands for none.
            view->setStyleInfo(page, _userCard.princeStyleId);
            view->setCallbackOnClicked([this](PrinceStyleItem* item) { onStyleTapped(item); });
            view->setTag(kStyleViewTag);
            engine::Layout* layout = engine::Layout::create();
            layout->setContentSize(size);
            layout->addChild(view);
            _stylePageView->addPage(layout);
        }
        // Cleared even when the view could not be loaded; otherwise the next page would begin with
        // this page's ids.
        page.clear();
    }
    // Has to follow the loop, because the arrows' visibility depends on the number of pages
    // already added.
    setupArrowButton();
    if (!newIds.empty()) {
        if (!_styleNewFlg) {
            _styleNewFlg = new ConfigStyleNewFlg();
            _styleNewFlg->autorelease();
        }
        // The ids are kept in the request object now and sent later, when styleTabEntered finds
        // _hasNewStyle set.
        _styleNewFlg->princeStyleIds = newIds;
        if (auto* badge = dynamic_cast<LabeledAttensionBadge*>(getObject("_rightTabBadge")))
            badge->setLabelNumText(static_cast<int>(newIds.size()), kBadgeLimit);
        _hasNewStyle = true;
    }
    setNodeVisible("_rightTabBadge", _hasNewStyle);
}

void PrinceDetailLayer::setupPageView(long) {
    if (_stylePageView) _stylePageView->removeFromParent();
    // Cleared before the holder is looked up, so that without a holder the other methods see null
    // and not the page view that was just removed.
    _stylePageView = nullptr;
    engine::Node* holder = getObject("_node_stylePageView");
    if (!holder) return;
    _stylePageView = ImprovedPageView::create();
    _stylePageView->setContentSize(holder->getContentSize());
    _stylePageView->pageChangedCallback = [this](std::int64_t, int) { setupArrowButtonVisible(); };
    holder->addChild(_stylePageView);
}

void PrinceDetailLayer::setupArrowButton() {
    // The handlers take a copy of this lambda, so it outlives the method. It looks up
    // _stylePageView at each tap instead of capturing it, which lets a page view made later by
    // setupPageView be used.
    auto page = [this](int step) {
        if (!_stylePageView) return;
        // Signed on purpose: a step of -1 from page 0 gives -1, which the range check below turns
        // away. In an unsigned type it would wrap to a huge index.
        const ssize_t target = _stylePageView->getCurPageIndex() + step;
        if (target < 0 || target >= static_cast<ssize_t>(_stylePageView->getPages().size())) return;
        _stylePageView->scrollToPage(target);
        setupArrowButtonVisible();
    };
    if (auto* left = dynamic_cast<SwipeLeft*>(getObject("_ccb_left")))
        left->callback = [page](SwipeLeft*) { page(-1); };
    if (auto* right = dynamic_cast<SwipeLeft*>(getObject("_ccb_right")))
        right->callback = [page](SwipeLeft*) { page(1); };
    setupArrowButtonVisible();
}

// Runs after the pages are built, after an arrow tap and from the page view's own change callback,
// so that swipes update the arrows too. With three pages, index 0 shows just the right arrow, 1
// both and 2 just the left. With no pages, count - 1 is -1 and both are hidden.
void PrinceDetailLayer::setupArrowButtonVisible() {
    const ssize_t index = _stylePageView ? _stylePageView->getCurPageIndex() : 0;
    const ssize_t count = _stylePageView ? static_cast<ssize_t>(_stylePageView->getPages().size()) : 0;
    setNodeVisible("_ccb_left", index > 0);
    setNodeVisible("_ccb_right", index < count - 1);
}

PrinceStyleView* PrinceDetailLayer::currentStyleView() const {
    if (!_stylePageView) return nullptr;
    engine::Layout* page = _stylePageView->getPage(_stylePageView->getCurPageIndex());
    return page ? dynamic_cast<PrinceStyleView*>(page->getChildByTag(kStyleViewTag)) : nullptr;
}

// Returning true claims the touch, and as the listener swallows touches, nodes behind the tab do
// not get it. False lets it pass on: while a change is running, for the three display types that
// do not allow changing looks, without a page view, or outside its area.
bool PrinceDetailLayer::onTouchBeganForStyleChange(engine::Touch* touch, engine::Event* event) {
    const int dispType = _parameter->dispType;
    if (_isBusy || dispType == PrinceDetailLayerParameter::kDispOthersPrince ||
        dispType == PrinceDetailLayerParameter::kDispRewardPreview ||
        dispType == PrinceDetailLayerParameter::kDispNpcSupporter || !_stylePageView)
        return false;
    engine::Node* parent = _stylePageView->getParent();
    // getBoundingBox is given in the parent's coordinates, so the touch has to be converted into
    // that space before the two are compared.
    const engine::Vec2 at = parent ? parent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    if (!_stylePageView->getBoundingBox().containsPoint(at)) return false;
    // Page view and visible style view both get the touch, so the same gesture can end as a swipe
    // between pages or as a tap on an item.
    _stylePageView->onTouchBegan(touch, event);
    if (PrinceStyleView* view = currentStyleView()) view->onTouchBegan(touch, event);
    return true;
}

void PrinceDetailLayer::onTouchMovedForStyleChange(engine::Touch* touch, engine::Event* event) {
    if (!_stylePageView) return;
    _stylePageView->onTouchMoved(touch, event);
    if (PrinceStyleView* view = currentStyleView()) view->onTouchMoved(touch, event);
}

void PrinceDetailLayer::onTouchEndedForStyleChange(engine::Touch* touch, engine::Event* event) {
    if (!_stylePageView) return;
    // The item is asked first: the page may move on once the page view has the touch.
    PrinceStyleView* view = currentStyleView();
    _stylePageView->onTouchEnded(touch, event);
    if (view) view->onTouchEnded(touch, event);
}

void PrinceDetailLayer::onTouchCancelledForStyleChange(engine::Touch* touch, engine::Event* event) {
    if (!_stylePageView) return;
    // Fetched before the page view handles the cancel, since that may change the current page and
    // the cancel would then go to a different view.
    PrinceStyleView* view = currentStyleView();
    _stylePageView->onTouchCancelled(touch, event);
    if (view) view->onTouchCancelled(touch, event);
}

void PrinceDetailLayer::styleTabEntered() {
    if (_userCard.princeStyleId != 0) setupEquipedStyle();
    engine::Node* target = getObject("_notPrinceNode");
    // The listener is made once per stay on the tab. Entering again without styleTabLeft in
    // between keeps the existing one, so a touch is not handled twice.
    if (target && !_styleTouchListener) {
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) {
            return onTouchBeganForStyleChange(t, e);
        };
        listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) {
            onTouchMovedForStyleChange(t, e);
        };
        listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) {
            onTouchEndedForStyleChange(t, e);
        };
        listener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) {
            onTouchCancelledForStyleChange(t, e);
        };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, target);
        _styleTouchListener = listener;
    }
    // The new looks are reported as seen on the first entry. Clearing _hasNewStyle keeps later
    // entries from sending the same ids again.
    if (_hasNewStyle && _styleNewFlg) {
        _styleNewFlg->setDelegate(this);
        _styleNewFlg->sendTo(reqpath::ConfigStyleNewFlg::RequestTag, false, false);
        _hasNewStyle = false;
    }
}

// Undoes what the tab changed. The pointer is cleared along with the listener, because
// styleTabEntered registers a new one only when it is null.
void PrinceDetailLayer::styleTabLeft() {
    if (_styleTouchListener) getEventDispatcher()->removeEventListener(_styleTouchListener);
    _styleTouchListener = nullptr;
    // A tapped look may have replaced or greyed the figure without being equipped, so the card's
    // image is set up again, and the two panels go back to what is really worn.
    refreshCardImage();
    setNodeVisible("_node_style_not_selected", _userCard.princeStyleId == 0);
    setNodeVisible("_node_style_selected", _userCard.princeStyleId != 0);
}

void PrinceDetailLayer::onStyleTapped(PrinceStyleItem* item) {
    playSound("11001");
    // Leaves before the preloader is used, so a secret form's figure is neither downloaded nor
    // shown.
    if (isSecretForm(*item)) {
        showStylePanel(item->getStyleId(), item->getStyleName(), item->getStyleOpenType(), item->isOwned(),
                       true);
        return;
    }
    // Copied out of the item because the callback may run much later, when the item need not exist
    // any more.
    const std::int64_t id = item->getStyleId();
    const std::string name = item->getStyleName();
    const int openType = item->getStyleOpenType();
    const bool owned = item->isOwned();
    ResourcePreloader* preloader = getResourcePreloader();
    preloader->registerCard(static_cast<long>(id), ResourcePreloader::FLAG_ALL, false);
    showLoadingConnect(); // the download may end at once, which hides it again
    retain();             // the download may end after the screen has gone
    preloader->download(
        [this, id, name, openType, owned] {
            hideLoadingConnect();
            // Without a parent the layer has left the scene, so just the loading display and the
            // reference are dealt with. Otherwise the new figure is set up before the panel,
            // because showStylePanel greys _emotionalPrince when the look is not owned.
            if (getParent()) {
                if (_emotionalPrince) _emotionalPrince->removeFromParent();
                _emotionalPrince = nullptr;
                setupEmotionalPrince(id);
                showStylePanel(id, name, openType, owned, false);
            }
            // Balances the retain above and has to stay last: it may drop the final reference,
            // after which no member may be touched.
            release();
        },
        false, true);
}

void PrinceDetailLayer::showStylePanel(std::int64_t id, const std::string& name, int openType, bool owned,
                                       bool secret) {
    // Three panels are possible: the worn look with a take-off button, another owned look with an
    // equip button, and a look not owned with its release condition. A secret look ends up in the
    // last one, since isSecretForm requires that it is not owned.
    setText("_txtStyleTitle", name);
    if (secret) {
        setNodeVisible("_nodeHidden", true);
        setNodeVisible("_fullPrinceAnchor", false);
    } else if (!owned && _emotionalPrince) {
        _emotionalPrince->setColor(_color3BGray);
    }
    setNodeVisible("_node_style_not_selected", false);
    setNodeVisible("_node_style_selected", true);
    setNodeVisible("_nodeAvailable", owned);
    setNodeVisible("_nodeUnavailable", !owned);
    if (owned && id == _userCard.princeStyleId) {
        setText("_txtChangeConfirm", lang("00895"));
        setText("_txtChangeBtn", lang("00896"));
        setBtnimg("_btnStyleChange", names::PrinceDetailLayer::STYLE_BUTTON_IMAGE_ON.c_str());
        setNodeVisible("_txtOwn", false);
        _styleChangeCallback = [this, id] { requestStyleChange(static_cast<long>(id)); };
    } else if (owned) {
        setText("_txtChangeConfirm", lang("00891"));
        // The button's text serves as the record of its present state, so the image is swapped
        // just when the state changes. The comparison must come before the new text is set, or it
        // would find no difference.
        if (getText("_txtChangeBtn") != lang("00892"))
            setBtnimg("_btnStyleChange", names::PrinceDetailLayer::STYLE_BUTTON_IMAGE_OFF.c_str());
        setText("_txtChangeBtn", lang("00892"));
        setNodeVisible("_txtOwn", false);
        // A nonzero ownUserCardId means that another of the player's cards has the outfit on, so
        // the player is asked first. With 0 the request goes out straight from the button.
        const std::int64_t wearer = TUserPrinceStyleDao::selectById(accountId(), id).ownUserCardId;
        if (wearer != 0)
            _styleChangeCallback = [this, id, name, wearer] { openStyleChangeWarning(id, name, wearer); };
        else
            _styleChangeCallback = [this, id] { requestStyleChange(static_cast<long>(id)); };
    } else {
        setNodeVisible("_txtOwn", true);
        // Looks that are cards with a type get the type's name after a colon; outfits leave it
        // empty. It is added for open types 1 and 2 alone, so type 1 gives text 00899 plus ":" and
        // the name, while type 3 gives plain 00903.
        std::string suffix;
        if (MCardDao::isById(id)) {
            const CharacterType type = CharacterTypeUtil::getType(id);
            if (type != CharacterType::None) suffix = ":" + CharacterTypeUtil::getName(type);
        }
        const char* condition = openType == 1 ? "00899" : openType == 2 ? "00901" : "00903";
        const char* detail = openType == 1 ? "00900" : openType == 2 ? "00902" : "00904";
        const std::string conditionText =
            openType == 1 || openType == 2 ? lang(condition) + suffix : lang(condition);
        setText("_txtReleaseCondition", conditionText);
        setText("_txtReleaseConditionDetail", lang(detail));
    }
}

void PrinceDetailLayer::openStyleChangeWarning(std::int64_t id, const std::string& name,
                                               std::int64_t wearer) {
    CommonDoubleButtonPopup* popup = CommonDoubleButtonPopup::createPopup(kWarningLayout);
    if (!popup) return;
    popup->setImg("img_style",
                  PelmoraResourceUtil::getCardImagePath(id, PelmoraResourceUtil::CARD_IMAGE_SMALL));
    if (engine::Node* holder = popup->getObject("nodeOwnPrinceName")) {
        // The wearer is an owned card's id, so two lookups are needed: from the owned card to its
        // card id, and from there to the name.
        const std::string& wearerName = MCardDao::selectById(TUserCardDao::selectById(wearer).cardId).name;
        const engine::Size size = holder->getContentSize();
        if (PartialColorChangeLabel* label = PartialColorChangeLabel::createWithSysData(
                PelmoraFormat::format(lang("00894"), wearerName), "fonts/ModeMinAStd-B.ttf", 12,
                engine::Color4B(64, 38, 0, 255), size, engine::TextHAlignment::CENTER,
                engine::TextVAlignment::TOP)) {
            // Anchored at its top left corner and placed at the holder's full height, the label
            // fills the holder from the top down.
            label->setAnchorPoint(engine::Vec2(0, 1));
            label->setPosition(engine::Vec2(0, size.height));
            holder->addChild(label);
        }
    }
    popup->setText("txt_name", PelmoraFormat::format("%s", name));
    // The equip request is sent from here, not from the button, so closing the popup by the other
    // way leaves both cards as they were.
    popup->setCallbackOnNext([this, id](CommonDoubleButtonPopup* shown) {
        shown->close();
        requestStyleChange(static_cast<long>(id));
    });
    popup->setCallbackOnClose([](CommonDoubleButtonPopup* shown) { shown->close(); });
    popup->setName(kStyleWarningPopupName);
    addChild(popup, kPopupZOrder);
    popup->open();
}

// Shows the panel of the worn look without a tap. Callers check that princeStyleId is not 0 first,
// as 0 has no title to look up.
void PrinceDetailLayer::setupEquipedStyle() {
    const std::int64_t worn = _userCard.princeStyleId;
    setNodeVisible("_node_style_not_selected", false);
    setNodeVisible("_node_style_selected", true);
    setNodeVisible("_nodeAvailable", true);
    setNodeVisible("_nodeUnavailable", false);
    setText("_txtChangeConfirm", lang("00895"));
    setText("_txtChangeBtn", lang("00896"));
    // A worn style can be another form of the prince, which is a card, or an outfit, so the title
    // comes from different tables. A card without a character type gets a fixed text instead of
    // its name.
    if (MCardDao::isById(worn))
        setText("_txtStyleTitle", CharacterTypeUtil::getType(worn) != CharacterType::None
                                      ? MCardDao::selectById(worn).name
                                      : lang("00907"));
    else
        setText("_txtStyleTitle", MPrinceStyleDao::selectById(worn).styleName);
    setBtnimg("_btnStyleChange", names::PrinceDetailLayer::STYLE_BUTTON_IMAGE_ON.c_str());
    setNodeVisible("_txtOwn", false);
    // Sends the id that is already worn, which requestStyleChange turns into a take-off.
    _styleChangeCallback = [this, worn] { requestStyleChange(static_cast<long>(worn)); };
}

void PrinceDetailLayer::onClickedStyleChangeButton(engine::Ref*, unsigned int) {
    if (_isBusy) return;
    playSound("11001");
    // Holds whatever the last panel stored: a direct request or the opening of the warning.
    if (_styleChangeCallback) _styleChangeCallback();
}

void PrinceDetailLayer::requestStyleChange(long styleId) {
    if (_isBusy) return; // one change at a time: a second tap or popup waits for the answer
    _isBusy = true;
    if (!_styleChange) {
        _styleChange = new ConfigStyleChange();
        _styleChange->autorelease();
    }
    _styleChange->setDelegate(this);
    // The ids stay in the request object after sending, because styleChangeArrived reads
    // princeStyleId from there when the answer comes.
    _styleChange->userCardId = _userCard.userCardId;
    _styleChange->princeStyleId = styleId;
    showLoadingConnect();
    // The same call serves both directions. Asking for the style already worn takes it off: with 7
    // worn, 7 sends the remove request and 8 the equip request.
    _styleChange->sendTo(styleId == _userCard.princeStyleId ? reqpath::PrinceDetailLayer::styleRemove
                                                            : reqpath::PrinceDetailLayer::styleEquip,
                         false, false);
}

// Fades from the look beforeId to the look afterId on a loaded timeline, whose end reopens the
// screen. _isBusy stays set throughout, so touches and the change button are ignored until then.
void PrinceDetailLayer::styleChangeAnimation(long beforeId, long afterId) {
    _isBusy = true;
    auto* part = dynamic_cast<PartsBase*>(PartsBase::loadUI(kStyleChangeLayout));
    if (!part) {
        // Without the animation the screen still reopens on the outfit tab.
        hideLoadingConnect();
        reopenOnStyleTab();
        return;
    }
    _styleChangePart = part;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    part->setPosition(part->getPosition() + engine::Vec2(win.width / 2, win.height / 2));
    EmotionalPrince* first = setupAnimationPrince(beforeId);
    // The old look is needed twice, once as the figure itself and once wrapped in a white
    // silhouette, because a node can have just one parent.
    EmotionalPrince* second = setupAnimationPrince(beforeId);
    part->setNodeVisible("nodePrince1a", false);
    part->setNodeVisible("nodePrince1b", false);
    if (first) {
        // Starts fully transparent and hidden. The timeline's first callback makes the holder
        // visible and fades the figure in; without the zero opacity it would appear at once.
        first->setOpacity(0);
        part->addChildObject("nodePrince1a", first);
    }
    if (second)
        if (SilhouetteNode* silhouette = SilhouetteNode::create(second, engine::Color3B::WHITE)) {
            silhouette->setOpacity(0);
            part->addChildObject("nodePrince1b", silhouette);
        }
    for (const char* member : {"imgPrince2a", "imgPrince2b"})
        if (auto* sprite = dynamic_cast<engine::Sprite*>(part->getObject(member)))
            PelmoraResourceUtil::setCardFullImage(sprite, afterId, kAnimationSituation);
    if (auto* light = dynamic_cast<engine::Sprite*>(part->getObject("imgPrince2b")))
        light->setBlendFunc(engine::BlendFunc{770, 1});
    part->setCallFuncCcb([part, first](engine::Node*, PartsBase*) {
        part->setNodeVisible("nodePrince1a", true);
        if (first) first->runAction(engine::FadeIn::create(0.33f));
    });
    part->setCallFuncCcb2([part](engine::Node*, PartsBase*) {
        engine::Node* holder = part->getObject("nodePrince1b");
        // The silhouette was added as a child of this node, so the fade is run on the children and
        // not on the holder.
        if (holder)
            for (engine::Node* child : holder->getChildren())
                child->runAction(engine::FadeIn::create(1.0f));
        part->setNodeVisible("nodePrince1b", true);
    });
    part->setCallFuncCcb3([](engine::Node*, PartsBase*) { playSound("17041"); });
    part->setAnimCallback([this](const char*) { reopenOnStyleTab(); });
    addChild(part, kPopupZOrder);
    // The loading display goes away once the animation is in the scene, and the timeline starts
    // last, when its callbacks are all set.
    hideLoadingConnect();
    part->runAnimationsForSequenceNamed("Default Timeline", 0);
}

// The screen is rebuilt from its parameter instead of being updated in place. The new scene gets a
// copy, so it does not share the object this layer holds.
void PrinceDetailLayer::reopenOnStyleTab() {
    _parameter->initialTab = kTabC;
    auto* copy = new PrinceDetailLayerParameter(*_parameter);
    ApplicationManager::getInstance()->backToParentSceneExec(SceneBuildInfo(SCENE_PRINCE_DETAIL, copy));
}

void PrinceDetailLayer::styleChangeArrived(const std::string& apiPath) {
    if (!_styleChange) return;
    if (apiPath == reqpath::PrinceDetailLayer::styleEquip) {
        // Must be read before princeStyleId is overwritten: getDispCardId works from _userCard,
        // and afterwards the animation would start from the new look.
        const std::int64_t shown = CardStyleLogic::getDispCardId(_userCard);
        _userCard.princeStyleId = _styleChange->princeStyleId;
        styleChangeAnimation(static_cast<long>(shown), static_cast<long>(_styleChange->princeStyleId));
    } else {
        // Taking off runs the other way, from the removed style back to the card itself: with card
        // 10 and style 7, from 7 to 10. Any path but equip lands here, so callers should let
        // through just the paths isStyleChangePath accepts.
        styleChangeAnimation(static_cast<long>(_styleChange->princeStyleId),
                             static_cast<long>(_userCard.cardId));
    }
}

bool PrinceDetailLayer::isStyleChangePath(const std::string& apiPath) {
    return apiPath == reqpath::PrinceDetailLayer::styleEquip ||
           apiPath == reqpath::PrinceDetailLayer::styleRemove;
}
