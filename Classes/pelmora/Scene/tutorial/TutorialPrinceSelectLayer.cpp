/*
 * Loads the choice page on entry, hands it the candidate list and routes its OK button to choose.
 * If the page cannot be had, the first candidate is passed to choose instead. Both routes end
 * there, where the card id is stored before the scene changes and _chosen lets one choice through.
 */
#include "Classes/pelmora/Scene/tutorial/TutorialPrinceSelectLayer.h"

#include "Classes/pelmora/Config/ConfigPrincePicker.h"
#include "Classes/pelmora/Config/ConfigTutorialInfo.h"
#include "Classes/pelmora/Scene/tutorial/TutorialPrinceSelectDetailPage.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kPageLayout = "ccbi/parts/tutorial/TutorialPrinceSelectDetailPage";

} // namespace

TutorialPrinceSelectLayer* TutorialPrinceSelectLayer::create() {
    return engine::createAutoreleased<TutorialPrinceSelectLayer>();
}

TutorialPrinceSelectLayer::~TutorialPrinceSelectLayer() = default;

// The result holds at least one entry, which onEnter's front() relies on: an empty list gets a
// single entry with card 46.
std::vector<PrincePickerInfo> TutorialPrinceSelectLayer::candidates() {
    ConfigPrincePicker* picker = ConfigPrincePicker::getInstance();
    picker->loadFrom(CCINIParserManager::getInstance()->getCNLang(kPrincePickerFileText).c_str());
    std::vector<PrincePickerInfo> list = picker->getList(ConfigPrincePicker::FIRST);
    if (list.empty()) {
        engine::log(engine::LogLevel::Error,
                    "TutorialPrinceSelectLayer: the picker file names no first prince; offering card %ld",
                    kFallbackCardId);
        PrincePickerInfo only;
        only.cardId = kFallbackCardId;
        list.push_back(only);
    }
    return list;
}

void TutorialPrinceSelectLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // A repeated entry keeps the page and its callback.
    if (_page) return;
    // The cast gives null both for a failed load and for a layout whose root is another type.
    _page = dynamic_cast<TutorialPrinceSelectDetailPage*>(PartsBase::loadUI(kPageLayout));
    if (!_page) {
        engine::log(engine::LogLevel::Error, "TutorialPrinceSelectLayer: %s is no prince page", kPageLayout);
        // No choice to show: the first offered prince is taken, so the tutorial goes on.
        showPartNotShown([this] { choose(candidates().front().cardId); });
        return;
    }
    _page->setName("prince-page");
    addChild(_page);
    _page->setupContents(candidates());
    _page->active(true);
    // The card id is read at the click, not at set-up.
    _page->setCallbackOnClickedOkBtn([this](engine::ControlButton*) { choose(_page->getCardId()); });
}

void TutorialPrinceSelectLayer::choose(long cardId) {
    // An id of 0 or less leaves _chosen unset, so a later choose(46) still works; a second tap
    // after that ends here.
    if (_chosen || cardId <= 0) return;
    _chosen = true;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    ConfigTutorialInfo::getInstance()->setSelectPrinceCardId(cardId);
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_TUTORIAL_BASE, nullptr));
}
