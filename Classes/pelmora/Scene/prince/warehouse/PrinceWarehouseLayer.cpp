/*
 * Shows the cards of one warehouse box in a table with a caption, a sort button and a count.
 * onEnter reads the box and its cards, builds the table on the first entry, then has the helpers
 * colour the button, place the scroll bar and write the count. A sort change comes back through a
 * popup callback, which reloads the table and runs two of those helpers again. The sort is static
 * and shared between boxes, while the scene parameter brings the house id in and keeps the scroll
 * position.
 */
#include "Classes/pelmora/Scene/prince/warehouse/PrinceWarehouseLayer.h"

#include <cstdio>
#include <list>

#include "Classes/pelmora/Scene/prince/PrinceGoodbyLayerParameter.h"
#include "Classes/pelmora/constants/SortDefaults.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/card/TUserCardCustomDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseDao.h"
#include "Classes/pelmora/logic/CardSelectLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/navigation/WarehouseLayerParameters.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/prince/PrinceSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopupModule.h"
#include "Classes/pelmora/parts/prince/PrinceTableView.h"
#include "Classes/pelmora/parts/prince/story/PrinceBookItem.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseModule.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Label.h"
#include "engine/ui/ControlButton.h"

ConfigSortPrince PrinceWarehouseLayer::g_configSort = ConfigSortPrince(
    static_cast<ConfigSortPrince::SortType>(sortdefault::PrinceWarehouseLayer::prince.sortType),
    sortdefault::PrinceWarehouseLayer::prince.ascending,
    sortdefault::PrinceWarehouseLayer::prince.membersFirst);

PrinceWarehouseLayer* PrinceWarehouseLayer::create() {
    return engine::createAutoreleased<PrinceWarehouseLayer>();
}

PrinceWarehouseLayer::PrinceWarehouseLayer() = default;

PrinceWarehouseLayer::~PrinceWarehouseLayer() = default;

void PrinceWarehouseLayer::setSceneParameter(PrinceWarehouseLayerParameter* parameter) {
    // A null argument keeps the parameter already held. The pointer is still null when none was
    // ever given, so its readers test it.
    if (parameter) _sceneParameter = parameter;
}

engine::SEL_CCControlHandler PrinceWarehouseLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const char* name) {
    static constexpr handlertable::Button<PrinceWarehouseLayer> kButtons[] = {
        {"onClickedSortButton", &PrinceWarehouseLayer::onClickedSortButton},
        {"onClickedMemberChangeButton", &PrinceWarehouseLayer::onClickedMemberChangeButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void PrinceWarehouseLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    showMenus();
    // The box is read first because the caption name and the card query below both use _box.
    // Without a parameter _box keeps its present value.
    if (_sceneParameter)
        _box =
            TUserCardWarehouseDao::selectById(PlatformUtils::getAccountId<long>(), _sceneParameter->houseId);
    setCaption(SCENE_WAREHOUSE_TOP, true, this);
    if (caption) caption->setCaptionName(_box.houseName);
    const std::vector<TUserCard> found = TUserCardCustomDao::selectByWarehouseId(_box.houseId);
    const std::list<TUserCard> cards(found.begin(), found.end());

    engine::Node* area = getObject("_princeListArea");
    // Entering again with a table in place skips this whole block, so the sort reset and the
    // addChild do not run twice.
    if (!_princeTableView && area) {
        _princeTableView = PrinceTableView::create(area->getContentSize());
        if (_princeTableView) {
            _princeTableView->setCallbackOnClick(
                [this](PrinceBookItem* item) { onClickedPrinceBookItem(item); });
            _princeTableView->setCallbackOnLongClick(
                [this](PrinceBookItem* item) { onClickedPrinceBookItem(item); });
            // Set before reloadData, so that it is in place when the items are filled.
            _princeTableView->setCallbackOnDisplayItem([](PrinceTableView* table, PrinceBookItem* item,
                                                          const TUserCard& card) {
                if (item)
                    item->setWarehouseStatus(
                        static_cast<long>(card.userCardId), card.protectionExists == CARD_PROTECTION_LOCKED,
                        table->isBattleMember(static_cast<long>(card.userCardId)), 0, false, nullptr, false);
            });
            // Opened for a particular card, the screen starts from a reset sort holding that
            // card's main card id. The config is static, so this also replaces the sort used for
            // other boxes. A cardId of 0 leaves it alone.
            if (_sceneParameter && _sceneParameter->cardId != 0) {
                g_configSort.allReset();
                g_configSort.princeBaseCardId = CardSelectLogic::getMainCardId(_sceneParameter->cardId);
                g_configSort.saveNowData();
            }
            _princeTableView->setCardData(cards, g_configSort);
            _princeTableView->reloadData();
            // Compares the table's card counts, so it has to follow setCardData.
            setSortButtonColorByFiltering();
            area->addChild(_princeTableView);
            setupScrollBar();
            updateCardCount();
        }
    }
    // A thumb just missing the small sort button still sorts.
    if (auto* sort = dynamic_cast<engine::ControlButton*>(getObject("_sortButton")))
        sort->setTouchExtendMargin(5.f);
    if (PrinceWarehouseModule* module = PrinceWarehouseModule::findOn(this)) {
        module->setCallbackWarehouseRenamed([this] {
            // Reread by the ids in _box itself, so this does not depend on a scene parameter.
            _box = TUserCardWarehouseDao::selectById(_box.accountId, _box.houseId);
            if (caption) caption->setCaptionName(_box.houseName);
        });
    }
}

void PrinceWarehouseLayer::onClickedPrinceBookItem(PrinceBookItem* item) {
    if (getIsMovePage() || !item) return;
    play("11001");
    // Its close button plays the back cue and runs the closing timeline itself.
    PrinceSimpleDetailPopup* popup = createDetailPopup(item->getTUserCard());
    if (popup) addChild(popup, PrinceSimpleDetailPopup::kPopupZOrder);
}

void PrinceWarehouseLayer::onClickedSortButton(engine::Ref*, unsigned int) {
    play("11001");
    PrinceSortPopupModule* module = PrinceSortPopupModule::findOn(this);
    if (!module) return;
    module->openSortPopup(&g_configSort, static_cast<long>(_box.houseId));
    module->setCallbackOnChanged([this](const PrinceSortPopup* popup) {
        if (!_princeTableView) return false;
        ConfigSortPrince changed = ConfigSortPrince::createConfigSortPrinceByPrinceSortPopup(popup);
        changed.setWarehouseId(static_cast<long>(_box.houseId));
        // The popup's choice is tried as a separate config against the current one. Only when the
        // table accepts it are the list redrawn and g_configSort overwritten; the result also goes
        // back to the module.
        const bool applied = _princeTableView->applySortAndFilterByEnabledConfig(changed, g_configSort);
        if (applied) {
            _princeTableView->reloadData();
            setupScrollBar();
            g_configSort.overwriteAndSave(changed);
            setSortButtonColorByFiltering();
        }
        return applied;
    });
}

void PrinceWarehouseLayer::setSortButtonColorByFiltering() {
    if (!_princeTableView) return;
    // Equal counts mean that no card is hidden: 12 of 12 gives btn_00254, 7 of 12 gives btn_00253.
    // A filter that hides nothing therefore looks like no filter.
    const bool all = _princeTableView->getCardCount() == _princeTableView->getCardAllCount();
    setBtnimg("_sortButton", all ? "images/ui/btn_00254.png" : "images/ui/btn_00253.png");
}

void PrinceWarehouseLayer::updateCardCount() {
    if (!_princeTableView) return;
    const int capacity = PelmoraAppConfig::getAsInt(APP_CONFIG_CARD_WAREHOUSE_CAPACITY, 0);
    char text[32];
    // Two ints take at most 11 characters each, so with the slash and the terminator 24 of the 32
    // bytes are used.
    std::snprintf(text, sizeof text, "%d/%d", _princeTableView->getCardAllCount(), capacity);
    setText("_memberCountLabel", text);
    const bool full = _princeTableView->getCardCount() >= capacity;
    setTextColor("_memberCountLabel", full ? engine::Color3B(255, 131, 138) : engine::Color3B(255, 255, 255));
    // Tests the count of all cards, so a filter that hides every card does not bring up the
    // empty-box label.
    setNodeVisible("_noMemberLabel", _princeTableView->getCardAllCount() == 0);
}

void PrinceWarehouseLayer::setupScrollBar() {
    if (_princeTableView)
        _princeTableView->setupScrollBar(_sceneParameter ? _sceneParameter->scrollPosition : 0.f);
}

void PrinceWarehouseLayer::saveScrollPosition() {
    // Kept in the scene parameter, which outlives this layer in the scene history; setupScrollBar
    // reads it back from there.
    if (_princeTableView && _sceneParameter)
        _sceneParameter->scrollPosition = _princeTableView->getScrollPosition();
}

void PrinceWarehouseLayer::onClickedMemberChangeButton(engine::Ref*, unsigned int) {
    play("11001");
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(
        SCENE_WAREHOUSE_MEMBER_REPLACE,
        MemberReplaceLayerParameter::create(_box.houseId, MemberReplaceLayerParameter::kTabCardBox)));
}
