/*
 * Splits the reward DTOs into rows by the current character's level and draws each row in a cell
 * whose look depends on its object type. The layer builds the list while its layout loads and
 * shows it on entering. A cell takes a row through setDispData, which clears the look of the row
 * before and then calls the setter for the type. Only a card row connects its info button; the tap
 * runs through actionCallback to the layer, which stores the scroll position and changes to the
 * prince detail scene.
 */
#include "Classes/pelmora/Scene/hideout/scene/HideoutRewardLayer.h"

#include "Classes/pelmora/Scene/ScreenLayout.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/hideout/HideoutApiResponseManager.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/parts/common/MemopiFace.h"
#include "Classes/pelmora/parts/common/MemopiRarityStars.h"
#include "Classes/pelmora/parts/common/PrinceFace.h"
#include "Classes/pelmora/parts/common/PrinceRarityStars.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"

// Static, so the stored position belongs to no single layer object: a layer created later reads
// the same one through scrollPosition().
HideoutListScrollPosition HideoutRewardLayer::keptScrollPosition;

HideoutRewardCell* HideoutRewardCell::create() {
    return engine::createAutoreleased<HideoutRewardCell>();
}

// A layout whose root is another type ends up as null through the cast, the same as a layout that
// gives nothing. Both cases are logged, and the caller has to be ready for null.
HideoutRewardCell* HideoutRewardCell::createFromCcb() {
    auto* cell = dynamic_cast<HideoutRewardCell*>(PartsBase::loadUI(kLayout));
    if (!cell) engine::log(engine::LogLevel::Error, "HideoutRewardCell: %s gives no cell", kLayout);
    return cell;
}

void HideoutRewardCell::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    (void)node;
    (void)loader;
    // The label's layout text is the format string. It is saved before setDispData overwrites the
    // label, since a cell used for a second row would otherwise format the text already filled in.
    if (auto* label = getObjectAs<engine::Label>("_requiredLabel")) _requiredFormat = label->getString();
    // Saved before setCard can move the node, so reset() has a height to return to.
    if (engine::Node* text = getObject("_textContentNode")) _defaultTextContentY = text->getPositionY();
}

// Hides the five icon nodes that the type setters show and takes back the height from setCard.
// Without it, a cell that held a card and now gets an item would show both icons, with its text at
// the card's height.
void HideoutRewardCell::reset() {
    for (const char* member :
         {"_styleSprite", "_princeIconNode", "_princeParameterNode", "_memopiIconNode", "_itemSprite"})
        setNodeVisible(member, false);
    if (engine::Node* text = getObject("_textContentNode")) text->setPositionY(_defaultTextContentY);
}

// A null row stops after reset(): the icon nodes are hidden, the labels keep their text, and
// getData() gives null, which the layer's tap handler checks for.
void HideoutRewardCell::setDispData(const std::shared_ptr<HideoutRewardCellData>& row) {
    _data = row;
    reset();
    if (!_data) return;
    setText("_nameLabel", PelmoraResourceUtil::getObjectName(static_cast<GameObjectType>(_data->objectType),
                                                             _data->objectId, false));
    setText("_requiredLabel", PelmoraFormat::format(_requiredFormat, _data->requiredLevel));
    setNodeVisible("_getNode", _data->reached);
    // Type 16, for example, goes to setMemoryPiece, and a type without a case, such as 2, is drawn
    // by setItem. Type 14 adds nothing to the name, the required level and _getNode set above, so
    // its icon nodes stay hidden.
    switch (_data->objectType) {
    case 1:
        setCard();
        break;
    case 9:
        setGachaPoint();
        break;
    case 14:
        break;
    case 15:
        setStyle();
        break;
    case 16:
        setMemoryPiece();
        break;
    case 21:
        setAction();
        break;
    default:
        setItem();
        break;
    }
}

void HideoutRewardCell::setCountText() {
    setText("_countLabel",
            PelmoraResourceUtil::createItemCountAndUnitString(static_cast<GameObjectType>(_data->objectType),
                                                              _data->count, _data->objectId, false));
}

// The count and the text height do not depend on master data and are set first. The isById check
// then stands before selectById, so the card record is read only for an id that MCardDao knows.
void HideoutRewardCell::setCard() {
    setNodeVisible("_princeIconNode", true);
    setNodeVisible("_princeParameterNode", true);
    setCountText();
    if (engine::Node* text = getObject("_textContentNode")) text->setPositionY(-9.0f);
    if (!MCardDao::isById(_data->objectId)) return;
    const MCard& card = MCardDao::selectById(_data->objectId);
    auto* face = getObjectAs<PrinceFace>("ccb_prince");
    if (face) face->setDispData(_data->objectId, false, false, 0, false);
    setImg("_attributeSprite", PelmoraResourceUtil::getCardAttrImagePath(card.attr, 1));
    if (auto* stars = getObjectAs<PrinceRarityStars>("ccb_princeRarityStars")) stars->setRarity(card.rare);
    // The attribute sprite and the stars are separate members and are filled even without a face;
    // only the info button below needs it.
    if (!face) return;
    // A card with a non-zero enhanceType hides the info button and gets no callback, so its detail
    // cannot be opened from this list.
    if (card.enhanceType != 0) {
        face->setInfoButtonVisible(false);
        return;
    }
    // actionCallback is looked up at the tap, not here, so the layer may install it before or
    // after the row is set. While it is empty, the tap does nothing.
    face->setCallbackInfo([this](PrinceFace*) {
        if (actionCallback) actionCallback(this);
    });
}

// Borrows the prince face to show a style picture and hides the parts that belong to a card:
// rarity, attribute, heart and info button. The layer's handler would also drop a tap from this
// row, because its type is not 1.
void HideoutRewardCell::setStyle() {
    setNodeVisible("_styleSprite", true);
    setNodeVisible("_princeIconNode", true);
    setCountText();
    auto* face = getObjectAs<PrinceFace>("ccb_prince");
    if (!face) return;
    face->setStyleImg(_data->objectId);
    for (const char* member : {"node_rare", "node_limit_break_rare", "img_attr", "img_heart", "btn_info"})
        face->setNodeVisible(member, false);
}

void HideoutRewardCell::setMemoryPiece() {
    setNodeVisible("_memopiIconNode", true);
    setCountText();
    // An id that MMemoryPieceDao does not know keeps the count set above but fills neither face
    // nor stars; this also guards the selectById further down.
    if (!MMemoryPieceDao::isById(_data->objectId)) return;
    if (auto* face = getObjectAs<MemopiFace>("ccb_memopi")) {
        face->setDispData(_data->objectId, false);
        face->setInfoButtonVisible(false);
    }
    if (auto* stars = getObjectAs<MemopiRarityStars>("ccb_memopiRarityStars"))
        stars->setDispData(MMemoryPieceDao::selectById(_data->objectId).rare, false);
}

// Takes its picture as setItem does, but builds the count itself: the number goes through
// longToStringWithComma, with a flag that is true below zero, and then into the localized text
// 03069.
void HideoutRewardCell::setGachaPoint() {
    setNodeVisible("_itemSprite", true);
    setImg("_itemSprite", PelmoraResourceUtil::getObjectImagePath(
                              static_cast<GameObjectType>(_data->objectType), _data->objectId));
    setText("_countLabel",
            PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("03069"),
                                  PartsBaseReader::longToStringWithComma(_data->count, _data->count < 0)));
}

void HideoutRewardCell::setItem() {
    setNodeVisible("_itemSprite", true);
    setImg("_itemSprite", PelmoraResourceUtil::getObjectImagePath(
                              static_cast<GameObjectType>(_data->objectType), _data->objectId));
    setCountText();
}

void HideoutRewardCell::setAction() {
    // Emptied on purpose, because reset() does not touch this label and the count of an earlier
    // row would remain.
    setText("_countLabel", "");
    setNodeVisible("_itemSprite", true);
    setImg("_itemSprite", PelmoraResourceUtil::getObjectImagePath(
                              static_cast<GameObjectType>(_data->objectType), _data->objectId));
}

HideoutRewardLayer* HideoutRewardLayer::create() {
    return engine::createAutoreleased<HideoutRewardLayer>();
}

HideoutRewardLayer* HideoutRewardLayer::createFromCcb() {
    return screenlayout::ownLayout<HideoutRewardLayer>("HideoutRewardLayer");
}

// The rows are made here, once for each loaded layout. The reward list in
// HideoutApiResponseManager and the current character must therefore be in place before the layout
// loads; onEnter does not read them again.
void HideoutRewardLayer::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    (void)node;
    (void)loader;
    setupFrame("03072");
    setupListBox();
}

void HideoutRewardLayer::onEnter() {
    enterFrame();
    if (listView) listView->showList();
}

// Keeps the input order inside both groups and puts the reached one last. At level 5, needs of 3,
// 8, 5 and 10 come out as 8, 10, 3, 5, since a need equal to the level counts as reached. Null
// entries are dropped, so the result can be shorter than the input.
std::vector<std::shared_ptr<HideoutRewardCellData>>
HideoutRewardLayer::createRows(const std::vector<std::shared_ptr<HideoutRewardDto>>& rewards, int level) {
    std::vector<std::shared_ptr<HideoutRewardCellData>> unreached;
    std::vector<std::shared_ptr<HideoutRewardCellData>> reached;
    for (const auto& reward : rewards) {
        if (!reward) continue;
        auto row = std::make_shared<HideoutRewardCellData>();
        row->objectType = reward->objectType;
        row->objectId = reward->objectId;
        row->requiredLevel = reward->needDearnessLevel;
        row->count = reward->rewardCount;
        // Must be set before the push_back, because it selects the vector. The row pointer is
        // emptied only inside push_back, after that choice has been made.
        row->reached = level >= reward->needDearnessLevel;
        (row->reached ? reached : unreached).push_back(std::move(row));
    }
    unreached.insert(unreached.end(), reached.begin(), reached.end());
    return unreached;
}

void HideoutRewardLayer::setupListBox() {
    buildList(createRows(HideoutApiResponseManager::getInstance()->hideoutRewardList,
                         HideoutWork::getCurrentCharacterDearnessLevel()));
}

// The callback holds a plain pointer to the layer, so a cell must not report taps once the layer
// is gone.
void HideoutRewardLayer::installCellAction(HideoutRewardCell* cell) {
    cell->actionCallback = [this](HideoutRewardCell* tapped) { infoButtonActionFromCell(tapped); };
}

void HideoutRewardLayer::infoButtonActionFromCell(const HideoutRewardCell* cell) {
    // Type 1 is the value that setDispData sends to setCard; rows of other types have no prince to
    // show and are ignored.
    if (!cell || !cell->getData() || cell->getData()->objectType != 1) return;
    // Stored before the scene change, while this layer's list still stands where the player left
    // it.
    rememberScrollPosition();
    auto* parameter = new PrinceDetailLayerParameter();
    parameter->dispType = PrinceDetailLayerParameter::kDispRewardPreview;
    parameter->targetId = cell->getData()->objectId;
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_PRINCE_DETAIL, parameter));
}
