#include "Classes/pelmora/parts/prince/PrinceTraningPopup.h"

#include <algorithm>

#include "Classes/pelmora/Config/ConfigCardEnhance.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/logic/CardTypeLogic.h"
#include "Classes/pelmora/logic/SortedCardContainer.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/parts/prince/PrinceTrainingListItem.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/ui/ControlButton.h"

const char* const paramPrinceTraningPopup[7] = {"dispType",   "txtRightBtn",     "txtLeftBtn",  "imgRightBtn",
                                                "imgLeftBtn", "isShowEducation", "hasEducation"};

namespace {
constexpr int kEducationCardType = 2;

bool isEducation(const TUserCard& card) {
    return CardTypeLogic::getCardTypeByCardId(card.cardId) == kEducationCardType;
}
} // namespace

PrinceTraningPopup::PrinceTraningPopup() : sorter(std::make_unique<SortedCardContainer>()) {}

PrinceTraningPopup::~PrinceTraningPopup() = default;

void PrinceTraningPopup::onEnter() {
    PartsBase::onEnter();
}

void PrinceTraningPopup::moveY(const char* member, float dy) {
    if (engine::Node* node = getObject(member)) node->setPositionY(node->getPositionY() + dy);
}

void PrinceTraningPopup::setDispData(const engine::ValueMap& params, const std::vector<TUserCard>& cards) {
    createTableViewData(cards);
    createTableView();
    setPopupLayout(params, cards);
}

std::vector<TUserCard> PrinceTraningPopup::getTUserCardByRarity(const std::vector<TUserCard>& list,
                                                                CardRarity rarity) {
    std::vector<TUserCard> out;
    for (const TUserCard& card : list)
        if (MCardDao::selectById(card.cardId).rare == rarity) out.push_back(card);
    return out;
}

void PrinceTraningPopup::createTableViewData(const std::vector<TUserCard>& cards) {
    sections.clear();
    for (CardRarity rarity = 3; rarity <= 7; ++rarity) {
        std::vector<TUserCard> group = getTUserCardByRarity(cards, rarity);
        if (!group.empty()) sections.emplace_back(rarity, std::move(group));
    }
}

void PrinceTraningPopup::createTableView() {
    if (tableView) return;
    engine::Node* area = getObject("node_tableview");
    engine::Node* window = getObject("node_window");
    if (!area || !window) {
        engine::log(engine::LogLevel::Error, "PrinceTraningPopup: the layout lacks its table nodes");
        return;
    }
    tableView = PelmoraTableView::create(this, area->getContentSize());
    const float offset = tableView->getContentOffset().y;
    const float spare = offset > 0 ? offset : 0.f;

    const engine::Size windowSize(window->getContentSize().width, window->getContentSize().height - spare);
    window->setContentSize(windowSize);
    window->setPositionY(window->getPositionY() - spare / 2);
    if (engine::Node* image = getObject("img_window")) image->setContentSize(windowSize);
    moveY("node_top", -spare / 2);
    moveY("node_bottom", spare / 2);
    if (sections.empty()) {
        setNodeVisible("img_top_bar", false);
        setNodeVisible("img_bottom_bar", false);
        moveY("node_top", -20);
        moveY("node_bottom", 15);
    }
    tableView->setPosition((windowSize.width - area->getContentSize().width) / 2,
                           area->getPositionY() - spare / 2);
    tableView->setDelegate(this);
    tableView->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    tableView->setBounceable(false);
    addChildObject("node_tableview_base", tableView);
    tableView->reloadData();
    if (offset < 0) {
        scrollBar = dynamic_cast<SpriteBuilderScrollBar*>(PartsBase::loadUI("ccbi/parts/ScrollBar.ccbi"));
        if (scrollBar) {
            scrollBar->init(tableView, 0);
            scrollBar->setPosition(tableView->getPositionX() + tableView->getContentSize().width + 5,
                                   tableView->getPositionY());
            addChildObject("node_window", scrollBar);
        }
    }
}

engine::Size PrinceTraningPopup::tableCellSizeForIndex(engine::TableView*, ssize_t idx) {
    if (idx < 0 || static_cast<std::size_t>(idx) >= sections.size()) return engine::Size::ZERO;
    const int rows = rowsOf(sections[static_cast<std::size_t>(idx)].second.size());
    float height = 22 + 50.f * rows + 5.f * (rows - 1) + 8;
    if (idx > 0) height += 5;
    return engine::Size(kCellWidth, height);
}

ssize_t PrinceTraningPopup::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(sections.size());
}

engine::TableViewCell* PrinceTraningPopup::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    if (engine::TableViewCell* reused = table->dequeueCell()) reused->removeFromParent();
    engine::TableViewCell* cell = engine::TableViewCell::create();
    if (idx < 0 || static_cast<std::size_t>(idx) >= sections.size()) return cell;
    const auto& [rarity, cards] = sections[static_cast<std::size_t>(idx)];
    sorter->setCardList(cards);
    sorter->sort(CardListViewSortType::Level);
    const int rows = rowsOf(cards.size());

    auto* part = dynamic_cast<PartsBase*>(PartsBase::loadUI(kCellLayout));
    if (part) {
        part->setText("txt_rarity", PelmoraFormat::format("★%d", rarity));
        if (rows > 1) {
            if (engine::Node* bg = part->getObject("img_cell_bg"))
                bg->setContentSize(engine::Size(kCellWidth, 50.f * rows + 22 + 5.f * (rows - 1) + 8));
            const float g = 5.f * (rows - 1) + 50.f * rows + 8 + 11;
            part->setNodePositionY("img_bar", g - 1);
            part->setNodePositionY("txt_rarity", g);
        }
        cell->addChild(part);
    }
    std::vector<PrinceTrainingListItem*> items;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < kPerRow && static_cast<std::size_t>(items.size()) < cards.size(); ++c) {
            PrinceTrainingListItem* item = PrinceTrainingListItem::createFromFile();
            if (!item) continue;
            item->setCallbackOnLongClick([this](PrinceTrainingListItem* i) { btnLongClick(i); });
            item->setTag(100 * (static_cast<int>(idx) + 1) + kPerRow * r + c);
            item->setPosition(55.f * c + 8.5f, 55.f * (rows - 1 - r) + 8);
            item->setDispCardCount(-1);
            cell->addChild(item);
            items.push_back(item);
        }
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->setVisible(true);
        items[i]->setDispData(sorter->getUserCard(static_cast<long>(i)), nullptr);
    }
    return cell;
}

void PrinceTraningPopup::scrollViewDidScroll(engine::ScrollView* view) {
    if (scrollBar) scrollBar->scrollViewDidScroll(view);
}

void PrinceTraningPopup::setPopupLayout(const engine::ValueMap& params, const std::vector<TUserCard>& cards) {
    if (params.find("dispType") == params.end()) return;
    const int type = PartsBaseReader::getDataInt(params, "dispType");
    dispType = static_cast<DispType>(type);
    switch (type) {
    case DISP_TYPE_NONE:
        for (const char* title : {"node_title4", "node_title2", "node_title5"})
            setNodeVisible(title, false);
        if (cards.empty())
            moveY("node_title3", 12);
        else
            moveY("node_title1", -11);
        break;
    case DISP_TYPE_NOTABLE: {
        setNodeVisible("node_title4", false);
        if (PartsBaseReader::getDataBool(params, "isShowEducation")) {
            setNodeVisible("node_title5", false);
            break;
        }
        if (std::all_of(cards.begin(), cards.end(), isEducation)) {
            setNodeVisible("node_title2", false);
            moveY("node_title1", -11);
            if (engine::Node* four = getObject("node_title4"))
                setNodePositionY("node_title3", four->getPositionY() + 12);
        }
        setNodeVisible("node_title5", PartsBaseReader::getDataBool(params, "hasEducation"));
        break;
    }
    case DISP_TYPE_GOLD_SHORT:
        for (const char* title : {"node_title2", "node_title3", "node_title5"})
            setNodeVisible(title, false);
        if (cards.empty())
            moveY("node_title4", 12);
        else
            moveY("node_title1", -11);
        setText("txt_right", CCINIParserManager::getInstance()->getCNLang("02393"));
        setText("txt_left", CCINIParserManager::getInstance()->getCNLang("02394"));
        // The label takes no image; the button beside it does.
        setBtnimg("btn_right", "images/ui/btn_00007.png");
        break;
    default:
        break;
    }
}

void PrinceTraningPopup::btnLongClick(PrinceTrainingListItem* item) {
    if (getIsMovePage() || !item) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    setIsMovePage(true);
    const std::int64_t userCardId = item->getTUserCard().userCardId;
    const bool material = ConfigCardEnhance::s_onMemorySaveData.isMaterialUserCardIdContain(userCardId);
    PrinceDetailLayerParameter::changeToOwnPrince(
        userCardId, material ? PrinceDetailLayerParameter::kOpenReasonTrainingMaterial
                             : PrinceDetailLayerParameter::kOpenReasonTraining);
}

void PrinceTraningPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    // One answer per popup: the other button must not act during the closing either.
    if (closing) return;
    if (button->getName() != "btn_right" && button->getName() != "btn_left") return;
    closing = true;
    button->setEnabled(false);
    if (button->getName() == "btn_right") {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        if (callbackOnRight) callbackOnRight(this);
    } else if (button->getName() == "btn_left") {
        PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
        if (callbackOnLeft) callbackOnLeft(this);
    }
    setBtnEnable("btn_right", false);
    setBtnEnable("btn_left", false);
    hide(0);
}

void PrinceTraningPopup::completedAnimationSequenceNamed(const char* sequence) {
    if (sequence && std::string(sequence) == "end") removeFromParent();
}
