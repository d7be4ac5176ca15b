/*
 * Runs an exchange shop whose offers come from ConfigGachaExchange: a good list reply refreshes
 * the balance label, fetches the card images of the open offers, and then fills the rows and
 * builds the table. Each cell compares its row with the current balance to decide how its button
 * looks and what a tap does. A tap passes from dispConformPopup through the amount chooser and
 * confirmExchange to sendExchange, and the reply returns through eventConnectionEnd. The inherited
 * _isExchanging flag ties these steps together: while it is set no new exchange starts, and a
 * failed exchange reply clears it.
 */
#include "Classes/CN/Ultimate/UltimateExchangeLayer.h"

#include <algorithm>

#include "Classes/CN/Ultimate/GachaCellExchangeZaDu.h"
#include "Classes/CN/Ultimate/RingExchangePopupZaDu.h"
#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigGachaExchange.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Config/PayingRequests.h"
#include "Classes/pelmora/Scene/gacha/GachaResultLayer.h"
#include "Classes/pelmora/Scene/gacha/GachaScreenReader.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/ValueAsMap.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/CommonConfirmPopup.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TableViewCell.h"

namespace {

// An exchange reply with this result code gets the refusal popup instead of the general error
// handling.
constexpr int kResultCodeRefused = 61;

} // namespace

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using R = PartsBaseReader;

namespace {

using cnlang::lang;
void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}
// Looks at the first entry alone and gives null when the list is empty or that entry is not a map;
// dispConformPopup uses the result just as a yes or no.
const ValueMap* firstItem(const ValueMap& row) {
    const ValueVector& items = R::getDataVec(row, "exchangeItems");
    if (items.empty() || items.front().getType() != Value::Type::MAP) return nullptr;
    return &items.front().asValueMap();
}

} // namespace

// The label, the cells' buttons and the check before the chooser all read the balance through
// here, so they agree on one figure.
int UltimateExchangeLayer::balance() {
    return GachaCellExchangeZaDu::balance();
}

UltimateExchangeLayer::UltimateExchangeLayer()
    : ExchangeListLayerBase(Shop{SCENE_ULTIMATE_EXCHANGE, reqpath::ConfigGachaExchange::nabilist}) {}

// --- the list ---

void UltimateExchangeLayer::updateLabel() {
    if (auto* label = dynamic_cast<engine::Label*>(getObject("zaduLabel")))
        label->setString(intToCommaSeparateString(balance()));
}

// Collects the digits from the units upwards and reads the buffer backwards at the end: 1234567 is
// gathered as "765,432,1" and returned as "1,234,567". Widening to long long before the negation
// keeps the lowest int value from overflowing.
std::string UltimateExchangeLayer::intToCommaSeparateString(int value) {
    // The server sends no negative balance; one would keep its sign in front.
    long long rest = value < 0 ? -static_cast<long long>(value) : value;
    std::string reversed;
    int taken = 0;
    // The body runs before the test, so a value of 0 still yields "0" rather than an empty string.
    do {
        // The comma is added just before a further digit, never after the last one, so 123 stays
        // "123" with no comma in front.
        if (taken > 0 && taken % 3 == 0) reversed.push_back(',');
        reversed.push_back(static_cast<char>('0' + rest % 10));
        rest /= 10;
        ++taken;
    } while (rest > 0);
    // The buffer is still reversed here, so a sign appended last ends up first: -1234 is held as
    // "432,1-".
    if (value < 0) reversed.push_back('-');
    return {reversed.rbegin(), reversed.rend()};
}

void UltimateExchangeLayer::downloadZaDuCardResource() {
    ResourcePreloader* preloader = getResourcePreloader();
    for (const Value& rv : ConfigGachaExchange::getInstance()->getMObjectExchange()) {
        const ValueMap& row = valueAsMap(rv);
        // Closed offers still get a row in the list, but their cards are not registered for this
        // download.
        if (R::getDataInt(row, "openFlg") == 0) continue;
        for (const Value& iv : R::getDataVec(row, "exchangeItems")) {
            const ValueMap& item = valueAsMap(iv);
            if (R::getDataInt(item, "objectType") == 1)
                preloader->registerCard(static_cast<long>(R::getDataLL(item, "objectId")), 7, false);
        }
    }
    const long group = preloader->download(
        [this] {
            // The rows must be filled before the table is made, because the table takes its cell
            // count from them. When a table already exists, the first call reloads it and the
            // second returns at once.
            createTableViewData();
            createTableView();
            hideLoadingLayer(0.2f, 0.2f);
        },
        false, true);
    // Only this list's own files: the status bar's favourites share the preloader, and a cover
    // shown for their download after this list's has ended would never be taken down.
    if (preloader->isBusyGroup(group))
        showLoadingLayerWithTipsCategory(
            static_cast<ConfigTips::Category>(0), [preloader] { return preloader->getProgressAll(); }, 0, 0,
            false);
}

void UltimateExchangeLayer::createTableViewData() {
    // A list asked anew (after a lost exchange reply) replaces the rows, never adds to them.
    _rows.clear();
    for (const Value& v : ConfigGachaExchange::getInstance()->getMObjectExchange()) {
        const ValueMap& row = valueAsMap(v);
        // The pair holds its own copy of the offer, so the rows do not depend on the config
        // keeping its list unchanged.
        _rows.emplace_back(row, R::getDataInt(row, "openFlg") != 0);
    }
    if (_tableView) _tableView->reloadData();
}

void UltimateExchangeLayer::createTableView() {
    if (_tableView) return;
    engine::Node* scroll = getObject("node_scroll");
    engine::Node* base = getObject("node_base");
    engine::Node* baseScroll = getObject("node_baseScroll");
    if (!scroll || !base || !baseScroll) {
        engine::log(engine::LogLevel::Error,
                    "UltimateExchangeLayer: the layout lacks node_scroll, node_base or node_baseScroll");
        return;
    }
    engine::Size size = scroll->getContentSize();
    // The list grows by however much taller node_base is than node_baseScroll: with heights of 960
    // and 800, a scroll area of 600 becomes 760.
    size.height += base->getContentSize().height - baseScroll->getContentSize().height;
    addList(scroll, base, size, baseScroll->getContentSize().width);
}

ssize_t UltimateExchangeLayer::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(_rows.size());
}

engine::Size UltimateExchangeLayer::tableCellSizeForIndex(engine::TableView*, ssize_t) {
    return engine::Size(kCellWidth, kCellHeight);
}

engine::TableViewCell* UltimateExchangeLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    // A recycled cell is dropped instead of refilled, so no callback, colour or button state from
    // another offer can carry over. An index outside the rows gives an empty cell, not null.
    if (engine::TableViewCell* old = table->dequeueCell()) old->removeFromParent();
    auto* cell = new engine::TableViewCell();
    cell->autorelease();
    // A closed offer is shown as such (its opening date or quests, its button off).
    if (idx >= 0 && static_cast<std::size_t>(idx) < _rows.size()) makeCellItem(table, idx, cell, false);
    return cell;
}

void UltimateExchangeLayer::makeCellItem(engine::TableView* table, long index, engine::TableViewCell* cell,
                                         bool) {
    auto* part = dynamic_cast<GachaCellExchangeStoryZaDu*>(PartsBase::loadUI(kCellLayout));
    if (!part) {
        engine::log(engine::LogLevel::Error, "UltimateExchangeLayer: no cell from %s", kCellLayout);
        return;
    }
    cell->addChild(part);
    const Row& entry = _rows[static_cast<std::size_t>(index)];
    const ValueMap row = entry.first;
    const bool open = entry.second;
    part->setDispData(row, open);
    // The price of a single exchange decides here: with a price of 300, a balance of 300 lights
    // the button and 299 does not.
    if (open && balance() >= R::getDataInt(row, "objectCount")) {
        part->setNodeColor("btn_exchange", PartsBaseObj::_color3BWhite);
        part->setNodeColor("txt_exchange", PartsBaseObj::_color3BWhite);
        // The callback keeps a copy of the row, since a new list reply clears _rows while this
        // cell may still exist.
        part->setCallbackOnExchange([this, row](GachaCellExchangeStoryZaDu*) {
            playSE("11001");
            dispConformPopup(row);
        });
        part->setBtnEnable("btn_exchange", true);
    } else {
        part->setNodeColor("btn_exchange", PartsBaseObj::_color3BGray);
        part->setNodeColor("txt_exchange", PartsBaseObj::_color3BGray);
        // An open offer that costs too much is grey but still answers a tap with a one-button
        // popup; a closed one has its button turned off.
        if (open) {
            part->setCallbackOnExchange([this](GachaCellExchangeStoryZaDu*) {
                playSE("11001");
                viewSingleButtonPopup(lang("10080"), lang("10081"), engine::CallFunc::create([this] {
                                          playSE("11001");
                                          hidePopup(false);
                                      }),
                                      "");
            });
        } else {
            part->setBtnEnable("btn_exchange", false);
        }
    }
    // Centres the part in the table: in a view 320 wide, a part 300 wide starts at x = 10. Without
    // a table the cell width stands in for the view's.
    const float width = table ? table->getViewSize().width : kCellWidth;
    part->setPosition(engine::Vec2((width - part->getContentSize().width) * 0.5f, part->getPositionY() + 20));
}

// --- exchanging ---

void UltimateExchangeLayer::dispConformPopup(const ValueMap& row) {
    // An offer without rewards has nothing to take.
    if (_isExchanging || !firstItem(row)) return;
    const int held = balance();
    // The cell judged the balance when it was built, so it is read again at the tap, before an
    // amount can be chosen.
    if (held < R::getDataInt(row, "objectCount")) {
        EditionExchangeDialog::showShortage(this, lang("10084"));
        return;
    }
    // The row arrives by reference and the chooser answers later, so this callback and the one in
    // confirmExchange each capture a copy.
    EditionExchangeDialog::chooseAmount(row, held, kPopupZOrder, this,
                                        [this, row](int amount) { confirmExchange(row, amount); });
}

void UltimateExchangeLayer::confirmExchange(const ValueMap& row, int amount) {
    EditionExchangeDialog::confirm(row, amount, kPopupZOrder, this, [this, row, amount] {
        sendExchange(row, amount);
        return true;
    });
}

bool UltimateExchangeLayer::sendExchange(const ValueMap& row, int amount) {
    // Paid for: one on its way at a time, never a count of nothing.
    if (_isExchanging || amount < 1) return false;
    // The whole amount goes into one call, so taking an offer three times is not three separate
    // sends.
    sendExchangeRequest(R::getDataInt(row, "objectExchangeId"), amount, 19);
    return true;
}

// --- replies ---

void UltimateExchangeLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    // Only the exchange's own reply is an exchange result.
    static const replytable::Row<UltimateExchangeLayer, const std::string&> kRows[] = {
        {ConfigSectionTutorial::kStartPath, &UltimateExchangeLayer::tutorialStartReply},
        {ConfigSectionTutorial::kFinishPath, &UltimateExchangeLayer::tutorialFinishReply},
        {reqpath::ConfigGachaExchange::nabilist, &UltimateExchangeLayer::nabilistReply},
        {reqpath::ConfigGachaExchange::list, &UltimateExchangeLayer::nabilistReply},
        {reqpath::Paying::objectMultipleExchange, &UltimateExchangeLayer::objectMultipleExchangeReply},
    };
    // The path is passed twice: once to pick the handler from the table, and once as the argument
    // that handler receives.
    replytable::dispatch(*this, kRows, apiPath, apiPath);
}

void UltimateExchangeLayer::nabilistReply(const std::string& apiPath) {
    // On a failed list the rows and the label stay as they were, and the error goes straight to
    // PelmoraCoreLayer's handler.
    if (ConfigGachaExchange::getInstance()->getResultCode() != 0) {
        PelmoraCoreLayer::eventConnectionError(apiPath, ConfigGachaExchange::getInstance());
        return;
    }
    // The balance is shown at once, while the list itself waits for the card images.
    updateLabel();
    downloadZaDuCardResource();
}

void UltimateExchangeLayer::objectMultipleExchangeReply(const std::string& apiPath) {
    ConfigGacha* gacha = ConfigGacha::getInstance();
    const int code = gacha->getResultCode();
    if (code == 0) {
        int cards = 0;
        // Results that carry a cardId are counted, but what matters is whether there is at least
        // one: a single card among three results is enough to pass true.
        for (const Value& v : gacha->getResultList())
            cards += v.getType() == Value::Type::MAP && v.asValueMap().count("cardId") ? 1 : 0;
        openExchangeResult(cards > 0, false);
        return;
    }
    // Cleared before either error popup, so the player can try again; the success path above
    // returns with the flag untouched.
    _isExchanging = false;
    if (code == kResultCodeRefused) {
        showExchangeRefused(lang("10081"), lang("10083"));
        return;
    }
    PelmoraCoreLayer::eventConnectionError(apiPath, gacha);
}

// --- leaving ---

void UltimateExchangeLayer::pressedBack(Caption*) {
    playSE("11002");
    leave([] {
        ApplicationManager::getInstance()->changeSceneExec(
            SceneBuildInfo(SCENE_SCORE_MODE_ULTIMATE_MAIN, nullptr));
    });
}

// Closes at most one thing per press: this layer's own popup first, then a dialog attached to the
// running scene, and the screen itself only when neither is open.
void UltimateExchangeLayer::keyBackClicked(engine::Event*) {
    if (getCurrentPopup() && getCurrentPopup()->isOpen()) {
        hidePopup(true);
        return;
    }
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
        // The scene's dialogs are looked up under one shared name, so the casts below find out
        // which kind is open. If no child has that name, every cast gives null and control falls
        // through to leaving.
        engine::Node* open = scene->getChildByName(kPopupName);
        if (auto* shortage = dynamic_cast<GachaPopupBase*>(open)) {
            shortage->hide(0);
            return;
        }
        if (auto* chooser = dynamic_cast<RingExchangePopupZaDu*>(open)) {
            chooser->close();
            return;
        }
        if (auto* confirm = dynamic_cast<CommonConfirmPopup*>(open)) {
            confirm->close();
            return;
        }
    }
    backUnlessExchanging();
}
