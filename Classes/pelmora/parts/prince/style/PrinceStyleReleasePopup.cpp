/*
 * Announces the styles waiting in ConfigScenario's released list. Both ways of opening go through
 * openOn, which loads the layout, fills it by setDispData and empties the list; they then set
 * their callbacks, add the popup to the parent and open it. They differ in when onClose runs: at
 * the button press in openReleased, through the close callback in the reader. The rule logic
 * reaches openReleased through a hook that installStyleLogicHook has to set beforehand.
 */
#include "Classes/pelmora/parts/prince/style/PrinceStyleReleasePopup.h"

#include "Classes/pelmora/Config/ConfigScenario.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/logic/CardStyleLogic.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/renderer/TextureCache.h"

namespace {
// An id counts as evolved when some row of the evolution table has it as its result. The table is
// scanned from the start for each id, which suits the few ids shown here.
bool isEvolvedForm(std::int64_t id) {
    auto [it, end] = MCardEvolutionDao::selectAll();
    for (; it != end; ++it)
        if (it->second.evoAfterCardId == id) return true;
    return false;
}

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false);
}
} // namespace

PrinceStyleReleasePopup* PrinceStyleReleasePopup::create() {
    return engine::createAutoreleased<PrinceStyleReleasePopup>();
}

PrinceStyleReleasePopup* PrinceStyleReleasePopup::createPopup() {
    auto* popup =
        dynamic_cast<PrinceStyleReleasePopup*>(PelmoraSingleButtonPopupBase::createFromFile(kLayout));
    if (!popup) engine::log(engine::LogLevel::Error, "%s cannot be read", kLayout);
    return popup;
}

// The suffix picks the nodes to write. One id uses the plain names, such as "img_style". Two ids
// switch to the double layout: the first is written with "_1", and the end of the loop then sets
// "_2" for the second and any later one, so with three ids the last stays visible in slot 2.
void PrinceStyleReleasePopup::setDispData(std::list<std::int64_t> styleIds) {
    // With nothing to show, the layout is left untouched.
    if (styleIds.empty()) return;
    std::string suffix;
    int slot = 1;
    if (styleIds.size() >= 2) {
        suffix = PelmoraFormat::format("_%d", 1);
        setNodeVisible("node_singleStyle", false);
        setNodeVisible("node_doubleStyle", true);
        slot = 2;
    }
    for (std::int64_t id : styleIds) {
        if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(
                PelmoraResourceUtil::getCardImagePath(id, PelmoraResourceUtil::CARD_IMAGE_SMALL)))
            setImg(("img_style" + suffix).c_str(), texture);
        const std::string& name = MCardDao::selectById(id).name;
        // Evolved forms show their name in brackets, other ids through a language text that takes
        // the name.
        setText("txt_name" + suffix,
                isEvolvedForm(id)
                    ? PelmoraFormat::format("『%s』", name)
                    : PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("02384"), name));
        const std::string background = "_imgStyleBackground" + suffix;
        // A slot written again (a third id lands on slot 2) keeps its background where the first
        // move left it: moved a second time, that background would sit half its size off its card.
        if (getObject(background.c_str()) && _movedBackgrounds.insert(background).second) {
            const engine::Size size = getNodeContentSize(background);
            const engine::Vec2 at = getNodePosition(background);
            setNodePosition(background, at.x - size.width / 2, at.y - size.height / 2);
        }
        suffix = PelmoraFormat::format("_%d", slot);
    }
}

// Only prepares the popup: parent is checked but not used, so the caller has to add the popup and
// open it.
PrinceStyleReleasePopup* PrinceStyleReleasePopup::openOn(engine::Node* parent) {
    ConfigScenario* scenario = ConfigScenario::getInstance();
    const std::list<std::int64_t> ids = scenario->getReleasedStyleIds();
    if (!parent || ids.empty()) return nullptr;
    PrinceStyleReleasePopup* popup = createPopup();
    // Returning before the list is cleared keeps the ids waiting when the layout cannot be read,
    // so a later call can still announce them.
    if (!popup) return nullptr;
    popup->setDispData(ids);
    scenario->clearReleasedStyleIdList(); // each release is announced once
    popup->setName(kNodeName);
    return popup;
}

PrinceStyleReleasePopup* PrinceStyleReleasePopup::openReleased(engine::Node* parent,
                                                               const std::function<void()>& onClose) {
    PrinceStyleReleasePopup* popup = openOn(parent);
    if (!popup) return nullptr;
    // onClose runs right after close is called, without waiting for the popup to report that it
    // has closed. A caller that needs the popup gone first should use the close callback, as the
    // reader variant does.
    popup->setCallbackOnButton([popup, onClose] {
        playSE("11001");
        popup->close();
        if (onClose) onClose();
    });
    playSE("13013");
    parent->addChild(popup, kZOrder);
    popup->open();
    return popup;
}

PrinceStyleReleasePopup* PrinceStyleReleasePopup::openReleasedInReader(engine::Node* parent,
                                                                       const std::function<void()>& onClose) {
    PrinceStyleReleasePopup* popup = openOn(parent);
    if (!popup) return nullptr;
    popup->setCallbackOnButton([popup] {
        playSE("11001");
        popup->close();
    });
    // The button only starts the closing here; onClose is handed over as an action for the end of
    // it. It is set before open, so it is in place by the time the button can be pressed.
    popup->setCallbackOnClose(engine::CallFunc::create([onClose] {
        if (onClose) onClose();
    }));
    parent->addChild(popup, kZOrder);
    popup->open();
    return popup;
}

void PrinceStyleReleasePopup::installStyleLogicHook() {
    CardStyleLogic::setStyleReleasePopupHook(
        [](PelmoraCoreLayer* layer, const std::function<void()>& onClose) {
            // True tells the logic that a popup is up and onClose will follow from its button.
            // False means no ids were waiting, the layer was null or the layout could not be read;
            // onClose is not run then, so the caller must continue itself.
            return openReleased(layer, onClose) != nullptr;
        });
}
