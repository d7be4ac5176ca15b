/*
 * Loads the popups of a box purchase, fills the confirmation with prices and counts, and lets one
 * answer through. The factories share one loader, which yields null if the layout cannot supply
 * the expected class. The button handlers in the header pass through takeAnswer, whose lock
 * decides whether a callback runs. The confirmation reads its figures from the data tables each
 * time it enters the scene.
 */
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseAddPopup.h"

#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseDao.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"

namespace {

// Here T has to be the class of the layout's root; otherwise the cast gives null, which is logged
// and returned without calling initPopup.
template <class T> T* readPopup(const char* layout) {
    auto* popup = dynamic_cast<T*>(PartsBase::loadUI(layout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "PrinceWarehouse: no popup from %s", layout);
        return nullptr;
    }
    popup->initPopup();
    return popup;
}

// Looks up the text by id and fills in one number. Smaller integers widen to long long, so prices
// and counts share this path.
std::string text(const char* id, long long value) {
    return PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang(id), value);
}

} // namespace

bool PrinceWarehouseAnswerPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                           engine::Node* node) {
    // The base class gets first claim on a name; what it declines is matched against the members
    // listed for this popup's layout.
    if (PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node)) return true;
    return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

bool PrinceWarehouseAnswerPopup::takeAnswer(bool ok) {
    // The page-move flag doubles as the lock, so OK followed by cancel, or a double tap, yields
    // one sound and one callback.
    if (getIsMovePage()) return false;
    setIsMovePage(true); // answered once
    PelmoraSoundManager::getInstance()->playSE(ok ? "11001" : "11002", false, 0.0f);
    return true;
}

PrinceWarehouseAddPopup* PrinceWarehouseAddPopup::createPopup() {
    return readPopup<PrinceWarehouseAddPopup>(kLayout);
}

void PrinceWarehouseAddPopup::onEnter() {
    PelmoraPopupBase::onEnter();
    using Key = PelmoraAppConfigKey;
    const int firstPrice = PelmoraAppConfig::getAsInt(Key::APP_CONFIG_CARD_WAREHOUSE_FIRST_TIME_PRICE, 0);
    const int price = PelmoraAppConfig::getAsInt(Key::APP_CONFIG_CARD_WAREHOUSE_PRICE, 0);
    const int capacity = PelmoraAppConfig::getAsInt(Key::APP_CONFIG_CARD_WAREHOUSE_CAPACITY, 0);
    const TCoin& coin = TCoinDao::selectById(PlatformUtils::getAccountId<long long>());
    // Each part is widened before the addition, so the sum is computed in 64 bits.
    const long long held = static_cast<long long>(coin.coin) + static_cast<long long>(coin.fCoin);
    const long long owned = static_cast<long long>(TUserCardWarehouseDao::countAll());
    // Owning no box selects the first-purchase block, which shows the normal price beside the
    // first-time one. Otherwise the other block shows the normal price alone.
    const bool first = owned == 0;
    setNodeVisible("node_1st", first);
    setNodeVisible("node_2nd", !first);
    if (first) {
        setText("txt_normal_price", text("02553", price));
        setText("txt_sale_price", text("02554", firstPrice));
        setText("have_count_1st", text("02555", held));
    } else {
        setText("price_2nd", text("02554", price));
        setText("have_count_2nd", text("02555", held));
    }
    setText("now_warehouse_num", text("02558", owned));
    // The count after buying is one more than now: with 3 boxes owned the two texts get 3 and 4.
    setText("after_warehouse_num", text("02558", owned + 1));
    std::string notice = text("02560", capacity);
    // The text may hold a backslash and an n as two characters; each pair becomes a real line
    // break before the label gets it.
    for (std::size_t at = notice.find("\\n"); at != std::string::npos; at = notice.find("\\n", at + 1))
        notice.replace(at, 2, "\n");
    setText("txt_notice", notice);
    setNodeColor("line", PartsBaseObj::_color3BAttention);
}

PrinceWarehouseAddedPopup* PrinceWarehouseAddedPopup::createPopup() {
    return readPopup<PrinceWarehouseAddedPopup>(kLayout);
}

PrinceWarehouseAddedPresentGetPopup* PrinceWarehouseAddedPresentGetPopup::createPopup() {
    PrinceWarehouseAddedPresentGetPopup* popup = readPopup<PrinceWarehouseAddedPresentGetPopup>(kLayout);
    // The first action does nothing and the second removes the popup. The lambda holds a plain
    // pointer, so it does not keep the popup alive.
    if (popup)
        popup->setCallback(engine::CallFunc::create([] {}),
                           engine::CallFunc::create([popup] { popup->removeFromParent(); }));
    return popup;
}
