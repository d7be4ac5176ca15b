/*
 * Shows one time of day in a picker row and passes a tap on it to the owner. setDispData() keeps
 * the data as well as drawing it, because the owner reads the chosen time back through getData()
 * after pressedSelect() has handed it the row.
 */
#include "Classes/pelmora/Scene/hideout/popup/HideoutLifeTimeSelectItem.h"

#include <cstring>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"

HideoutLifeTimeSelectItem* HideoutLifeTimeSelectItem::create() {
    return engine::createAutoreleased<HideoutLifeTimeSelectItem>();
}

HideoutLifeTimeSelectItem* HideoutLifeTimeSelectItem::createFromCcb() {
    // Null when the layout's root is not this class, so callers check the result.
    return dynamic_cast<HideoutLifeTimeSelectItem*>(PartsBase::loadUI(kLayout));
}

void HideoutLifeTimeSelectItem::setDispData(const std::shared_ptr<HideoutLifeTimeSelectItemData>& data) {
    // Null data leaves the row's former text and time as they were.
    if (!data) return;
    _data = data;
    // The language text is read as a format: checked against hour and minute, never trusted.
    setText("_titleLabel", PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("03070"),
                                                 _data->hour, _data->minute));
}

engine::SEL_CCControlHandler HideoutLifeTimeSelectItem::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                      const char* name) {
    static constexpr handlertable::Button<HideoutLifeTimeSelectItem> kButtons[] = {
        {"pressedSelect:", &HideoutLifeTimeSelectItem::pressedSelect},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    // Another target, or a name the table lacks, is left to the base.
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

void HideoutLifeTimeSelectItem::pressedSelect(engine::Ref* sender, unsigned int event) {
    (void)sender;
    // One press can send several control events; only the release inside the button counts, so a
    // tap selects once.
    if (event != kTouchUpInside) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    if (selectFunction) selectFunction(this);
}
