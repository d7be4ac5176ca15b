/*
 * Lets the player pick a server line and a download mode, and hands the other choices to
 * callbacks. A pick is stored and flushed at once, then refreshDisplay sets the buttons from the
 * getters, so the popup keeps no copy of either choice. Picking a line also runs a callback, while
 * picking a mode does not. The callbacks all go through run, which guards the popup's lifetime.
 */
#include "Classes/pelmora/parts/startup/CN_GGMenuPopup.h"

#include <string>

#include "Classes/pelmora/core/CNUserDefault.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/startup/ResourceDownloader.h"
#include "Classes/pelmora/parts/startup/StartupPopupSupport.h"
#include "Classes/pelmora/startup/ConfigAllFileData.h"
#include "engine/2d/Label.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/ControlButton.h"

namespace {

// Must equal the number of names in kLineButtons, which refreshDisplay indexes up to this count.
constexpr int kLineCount = 3;

} // namespace

namespace {
constexpr const char* kDownLoadModeKey = ResourceDownloader::kDownLoadModeKey;
const char* const kLineButtons[] = {"_lineButton1", "_lineButton2", "_lineButton3"};
} // namespace

CN_GGMenuPopup* CN_GGMenuPopup::createPopup() {
    return startuppopup::createFromLayout<CN_GGMenuPopup>(kLayout, false);
}

int CN_GGMenuPopup::getSelectedLine() {
    return ConfigAllFileData::getInstance()->getSelectedServerListIndex();
}

int CN_GGMenuPopup::getDownloadMode() {
    // Any stored value other than LIGHT reads as FULL, as does a key that was never set: a stored
    // 7 gives 0.
    return CNUserDefault::getIntegerForKey(kDownLoadModeKey, FULL) == LIGHT ? LIGHT : FULL;
}

void CN_GGMenuPopup::showGGPopup(engine::Node* parent) {
    // The player is choosing the line: the automatic switches count from none again.
    ConfigAllFileData::getInstance()->resetChangeLineTimes();
    refreshDisplay();
    // Showing a popup that already has a parent only refreshes it, as a node must not be added
    // twice; with a null parent it is filled but not added.
    if (parent && !getParent()) parent->addChild(this, kZOrder);
}

void CN_GGMenuPopup::refreshDisplay() {
    const int line = getSelectedLine();
    for (int i = 0; i < kLineCount; ++i) {
        // The chosen line's button is shown pressed and cannot be chosen again.
        if (auto* button = dynamic_cast<engine::ControlButton*>(getObject(kLineButtons[i])))
            button->setEnabled(line != i + 1);
    }
    setText("_lineLabel", std::to_string(line));
    // The getter gives only FULL or LIGHT, so exactly one of the two mode buttons is disabled,
    // where the layout has both.
    const int mode = getDownloadMode();
    if (auto* full = dynamic_cast<engine::ControlButton*>(getObject("_modeFullButton")))
        full->setEnabled(mode != FULL);
    if (auto* light = dynamic_cast<engine::ControlButton*>(getObject("_modeLightButton")))
        light->setEnabled(mode != LIGHT);
}

void CN_GGMenuPopup::run(const Callback& callback) {
    if (!callback) return;
    engine::RefPtr<CN_GGMenuPopup> self(this);
    Callback copy = callback; // the callback may replace itself
    copy(this);
}

void CN_GGMenuPopup::selectLine(int line) {
    // Checked before anything is written: 0 or 4 stores nothing and runs no callback.
    if (line < 1 || line > kLineCount) return;
    engine::UserDefault::getInstance()->setIntegerForKey(ConfigAllFileData::kSelectedLineKey, line);
    engine::UserDefault::getInstance()->flush();
    // Done before the callback, which may take the popup down.
    refreshDisplay();
    run(_onSelFinish);
}

// The popup stays as it is and no callback runs, so an opener learns the new mode by asking
// getDownloadMode.
void CN_GGMenuPopup::selectMode(int mode) {
    CNUserDefault::setIntegerForKey(kDownLoadModeKey, mode);
    CNUserDefault::flush();
    refreshDisplay();
}

// Like the other button handlers here, this ignores the event type and acts on whatever event it
// is called for.
void CN_GGMenuPopup::onClickedLine1(engine::Ref*, unsigned int) {
    selectLine(1);
}
void CN_GGMenuPopup::onClickedLine2(engine::Ref*, unsigned int) {
    selectLine(2);
}
void CN_GGMenuPopup::onClickedLine3(engine::Ref*, unsigned int) {
    selectLine(3);
}
void CN_GGMenuPopup::onClickedModeFull(engine::Ref*, unsigned int) {
    selectMode(FULL);
}
void CN_GGMenuPopup::onClickedModeLight(engine::Ref*, unsigned int) {
    selectMode(LIGHT);
}
void CN_GGMenuPopup::onClickedRecover(engine::Ref*, unsigned int) {
    run(_onRecover);
}
void CN_GGMenuPopup::onClickedDeleteCache(engine::Ref*, unsigned int) {
    run(_onDeleteCache);
}
void CN_GGMenuPopup::onClickedBack(engine::Ref*, unsigned int) {
    run(_onBack);
}
// Takes the same path as the back button, so without a back callback the key does nothing.
void CN_GGMenuPopup::execBackKey() {
    run(_onBack);
}

bool CN_GGMenuPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node)) return true;
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

// The strings are the handler names looked up for the layout, so renaming one here alone leaves
// its button unconnected.
engine::SEL_CCControlHandler CN_GGMenuPopup::onResolveCCBCCControlSelector(engine::Ref*, const char* name) {
    static constexpr handlertable::Button<CN_GGMenuPopup> kButtons[] = {
        {"onClickedLine1", &CN_GGMenuPopup::onClickedLine1},
        {"onClickedLine2", &CN_GGMenuPopup::onClickedLine2},
        {"onClickedLine3", &CN_GGMenuPopup::onClickedLine3},
        {"onClickedModeFull", &CN_GGMenuPopup::onClickedModeFull},
        {"onClickedModeLight", &CN_GGMenuPopup::onClickedModeLight},
        {"onClickedRecover", &CN_GGMenuPopup::onClickedRecover},
        {"onClickedDeleteCache", &CN_GGMenuPopup::onClickedDeleteCache},
        {"onClickedBack", &CN_GGMenuPopup::onClickedBack},
    };
    return handlertable::find(kButtons, name);
}
