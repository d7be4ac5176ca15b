#include "Classes/pelmora/Scene/prince/warehouse/PrinceWarehouseLayer.h"

#include <cstdio>

#include "Classes/pelmora/Scene/prince/PrinceGoodbyLayerParameter.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/card/TUserCardCustomDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseDao.h"
#include "Classes/pelmora/logic/CardSelectLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/navigation/WarehouseLayerParameters.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/prince/PrinceSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSkillPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopupModule.h"
#include "Classes/pelmora/parts/prince/PrinceTableView.h"
#include "Classes/pelmora/parts/prince/story/PrinceBookItem.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseModule.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Label.h"

ConfigSortPrince PrinceWarehouseLayer::g_configSort(ConfigSortPrince::SortType::Attr, true, false);

namespace {
void play(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 1.0f);
}
} // namespace

PrinceWarehouseLayer* PrinceWarehouseLayer::create() {
    return engine::createAutoreleased<PrinceWarehouseLayer>();
}

PrinceWarehouseLayer::PrinceWarehouseLayer() {
    PrinceWarehouseModule::installOn(this);
    PrinceSortPopupModule::installOn(this);
}

PrinceWarehouseLayer::~PrinceWarehouseLayer() = default;

void PrinceWarehouseLayer::setSceneParameter(PrinceWarehouseLayerParameter* parameter) {
    if (parameter) _sceneParameter = parameter;
}

bool PrinceWarehouseLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler PrinceWarehouseLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const char* name) {
    if (target != this || !name) return nullptr;
    const std::string n = name;
    if (n == "onClickedSortButton") return cccontrol_selector(PrinceWarehouseLayer::onClickedSortButton);
    if (n == "onClickedMemberChangeButton")
        return cccontrol_selector(PrinceWarehouseLayer::onClickedMemberChangeButton);
    return nullptr;
}

void PrinceWarehouseLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The list reaches up to the header.
    engine::Node* list = getObject("_princeListArea");
    engine::Node* header = getObject("_headerArea");
    if (list && header)
        list->setContentSize(
            engine::Size(list->getContentSize().width, header->getPositionY() - list->getPositionY()));
}

void PrinceWarehouseLayer::buildViews() {
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
}

void PrinceWarehouseLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    auto leave = [this](PelmoraSceneType type) {
        _captionEndAction = [type] {
            ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(type, nullptr));
        };
        hideCaption();
        return true;
    };
    showGlobalMainMenu(true, 0.4f, 0.2f, leave);
    showStatusBar(true, 0.5f, 0.2f, leave, true);
    if (_sceneParameter)
        _box =
            TUserCardWarehouseDao::selectById(PlatformUtils::getAccountId<long>(), _sceneParameter->houseId);
    setCaption(SCENE_WAREHOUSE_TOP, true, this);
    if (caption) caption->setCaptionName(_box.houseName);
    const std::vector<TUserCard> cards = TUserCardCustomDao::selectByWarehouseId(_box.houseId);

    engine::Node* area = getObject("_princeListArea");
    if (!_princeTableView && area) {
        _princeTableView = PrinceTableView::create(area->getContentSize());
        if (_princeTableView) {
            _princeTableView->setCallbackOnClick(
                [this](PrinceBookItem* item) { onClickedPrinceBookItem(item); });
            _princeTableView->setCallbackOnLongClick(
                [this](PrinceBookItem* item) { onClickedPrinceBookItem(item); });
            _princeTableView->setCallbackOnDisplayItem([](PrinceTableView* table, PrinceBookItem* item,
                                                          const TUserCard& card) {
                if (item)
                    item->setWarehouseStatus(static_cast<long>(card.userCardId), card.protectionExists == 1,
                                             table->isBattleMember(static_cast<long>(card.userCardId)), 0,
                                             false, nullptr, false);
            });
            if (_sceneParameter && _sceneParameter->cardId != 0) {
                g_configSort.allReset();
                g_configSort.princeBaseCardId = CardSelectLogic::getMainCardId(_sceneParameter->cardId);
                g_configSort.saveNowData();
            }
            _princeTableView->setCardData(cards, g_configSort);
            _princeTableView->reloadData();
            setSortButtonColorByFiltering();
            area->addChild(_princeTableView);
            setupScrollBar();
            updateCardCount();
        }
    }
    // The sort button's wider touch area waits for a touch margin on ControlButton.
    if (PrinceWarehouseModule* module = PrinceWarehouseModule::findOn(this)) {
        module->setCallbackWarehouseRenamed([this] {
            _box = TUserCardWarehouseDao::selectById(_box.accountId, _box.houseId);
            if (caption) caption->setCaptionName(_box.houseName);
        });
    }
}

void PrinceWarehouseLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
}

void PrinceWarehouseLayer::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

void PrinceWarehouseLayer::notifyCaptionEndComplete(Caption*) {
    if (!_captionEndAction) return;
    std::function<void()> action = std::move(_captionEndAction);
    _captionEndAction = nullptr;
    action();
}

void PrinceWarehouseLayer::onClickedPrinceBookItem(PrinceBookItem* item) {
    if (getIsMovePage() || !item) return;
    play("11001");
    const long userCardId = static_cast<long>(item->getTUserCard().userCardId);
    PrinceSimpleDetailPopup* popup = PrinceSimpleDetailPopup::createPopup(item->getTUserCard());
    if (!popup) return;
    popup->setName(PrinceSimpleDetailPopup::kNodeName);
    popup->callbackOnDetail = [this, userCardId](PrinceSimpleDetailPopup*) {
        play("11001");
        changeToPrinceDetail(userCardId);
    };
    popup->callbackOnSkillDetail = [this, userCardId](PrinceSimpleDetailPopup* shown) {
        play("11001");
        showPrinceSkillPopup(userCardId);
        shown->removeFromScreen();
    };
    // Its close button plays the back cue and runs the closing timeline itself.
    popup->callbackOnEnd = [](PrinceSimpleDetailPopup* shown) { shown->removeFromScreen(); };
    addChild(popup, PrinceSimpleDetailPopup::kPopupZOrder);
}

void PrinceWarehouseLayer::changeToPrinceDetail(long userCardId) {
    saveScrollPosition();
    hideCaption();
    _captionEndAction = [userCardId] {
        PrinceDetailLayerParameter::changeToOwnPrince(userCardId,
                                                      PrinceDetailLayerParameter::kOpenReasonWarehouse);
    };
}

void PrinceWarehouseLayer::showPrinceSkillPopup(long userCardId) {
    const TUserCard card = TUserCardDao::selectById(userCardId);
    PrinceSkillPopup::openOn(this, static_cast<long>(card.cardId), card, false);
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
    const bool all = _princeTableView->getCardCount() == _princeTableView->getCardAllCount();
    setBtnimg("_sortButton", all ? "images/ui/btn_00254.png" : "images/ui/btn_00253.png");
}

void PrinceWarehouseLayer::updateCardCount() {
    if (!_princeTableView) return;
    const int capacity = PelmoraAppConfig::getAsInt(APP_CONFIG_CARD_WAREHOUSE_CAPACITY, 0);
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", _princeTableView->getCardAllCount(), capacity);
    setText("_memberCountLabel", text);
    const bool full = _princeTableView->getCardCount() >= capacity;
    setTextColor("_memberCountLabel", full ? engine::Color3B(255, 131, 138) : engine::Color3B(255, 255, 255));
    setNodeVisible("_noMemberLabel", _princeTableView->getCardAllCount() == 0);
}

void PrinceWarehouseLayer::setupScrollBar() {
    if (_princeTableView)
        _princeTableView->setupScrollBar(_sceneParameter ? _sceneParameter->scrollPosition : 0.f);
}

void PrinceWarehouseLayer::saveScrollPosition() {
    if (_princeTableView && _sceneParameter)
        _sceneParameter->scrollPosition = _princeTableView->getScrollPosition();
}

void PrinceWarehouseLayer::onClickedMemberChangeButton(engine::Ref*, unsigned int) {
    play("11001");
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(
        SCENE_WAREHOUSE_MEMBER_REPLACE,
        MemberReplaceLayerParameter::create(_box.houseId, MemberReplaceLayerParameter::kTabCardBox)));
}

void PrinceWarehouseLayer::keyBackClicked(engine::Event* event) {
    if (PrinceWarehouseModule* module = PrinceWarehouseModule::findOn(this))
        if (module->keyBackClicked(event)) return;
    if (PrinceSortPopupModule* module = PrinceSortPopupModule::findOn(this))
        if (module->keyBackClicked(event)) return;
    if (currentPopup) {
        hidePopup(true);
        return;
    }
    pressedBack(nullptr);
}

void PrinceWarehouseLayer::pressedBack(Caption*) {
    play("11002");
    hideCaption();
    if (ApplicationManager::getInstance()->getPreviousSceneId() == SCENE_PRINCE_GOODBY) {
        ApplicationManager::getInstance()->changeSceneExec(
            SceneBuildInfo(SCENE_PRINCE_GOODBY, PrinceGoodbyLayerParameter::createForReturn()));
        return;
    }
    _captionEndAction = [] { ApplicationManager::getInstance()->changePreviousScene(); };
}
