/*
 * Loads, fills and runs a popup that asks whether to read the story of a memory piece. openOn does
 * it in one call: it loads the layout, fills in the picture and texts, hooks up the two answers,
 * and adds the popup to its owner before opening it. Both buttons and the back key share one
 * decision flag, so only the first answer counts.
 */
#include "Classes/pelmora/parts/scenario/ScenarioMemoryPlayConfirmPopup.h"

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemopiImageParts.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/ui/Control.h"

// A layout that gives another type is logged and returns null. The action that takes the popup off
// its parent is set here and again in openOn; it captures a plain pointer and so adds no reference
// to the popup.
ScenarioMemoryPlayConfirmPopup* ScenarioMemoryPlayConfirmPopup::createFromFile() {
    auto* popup = dynamic_cast<ScenarioMemoryPlayConfirmPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "ScenarioMemoryPlayConfirmPopup: %s yields no such popup",
                    kLayout);
        return nullptr;
    }
    popup->initPopup();
    engine::RefPtr<ScenarioMemoryPlayConfirmPopup> self(popup);
    popup->setCallback(nullptr,
                       engine::CallFunc::create([popup] { popup->removeFromParentAndCleanup(true); }));
    return popup;
}

// Names and types of the nodes the layout binds. setDispData looks up the same names, so a renamed
// node has to change in both places.
static const layoutmembers::Contract* membersOfScenarioMemoryPlayConfirmPopup() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("memory_name", engine::Label),   LAYOUT_MEMBER("txt_summary", engine::Label),
        LAYOUT_MEMBER("txt_left", engine::Label),      LAYOUT_MEMBER("node_memopi_frame", engine::Node),
        LAYOUT_MEMBER("img_memopi", MemopiImageParts),
    };
    static const layoutmembers::Contract kContract(
        "Classes/pelmora/parts/scenario/ScenarioMemoryPlayConfirmPopup", kMembers, false);
    return &kContract;
}
// The variable exists for its initialiser, which registers the list during static initialisation.
[[maybe_unused]] const bool kScenarioMemoryPlayConfirmPopupRegistered =
    registerMemberContract<ScenarioMemoryPlayConfirmPopup>(&membersOfScenarioMemoryPlayConfirmPopup);

bool ScenarioMemoryPlayConfirmPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                               engine::Node* node) {
    if (!name) return false;
    // The base class takes its own names first; only what it refuses is looked up in this popup's
    // list.
    if (PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node)) return true;
    return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

engine::SEL_CCControlHandler
ScenarioMemoryPlayConfirmPopup::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    static constexpr handlertable::Button<ScenarioMemoryPlayConfirmPopup> kButtons[] = {
        {"onClickedReadButton", &ScenarioMemoryPlayConfirmPopup::onClickedReadButton},
        {"onClickedCancelButton", &ScenarioMemoryPlayConfirmPopup::onClickedCancelButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// An unknown memory piece or story gives an empty text rather than an error. firstText only picks
// between the two messages for txt_left; openOn passes false and so shows 02446.
void ScenarioMemoryPlayConfirmPopup::setDispData(std::int64_t memoryPieceId, std::int64_t storyId,
                                                 bool firstText) {
    if (auto* picture = dynamic_cast<MemopiImageParts*>(getObject("img_memopi"))) {
        picture->setDispData(memoryPieceId, false, true, nullptr);
        if (engine::Node* frame = getObject("node_memopi_frame")) {
            const engine::Size size = frame->getContentSize();
            // A frame with zero width or height sets no limit on the picture.
            if (size.width > 0 && size.height > 0) picture->setMemopiImageMaxSize(size);
        }
    }
    setText("memory_name", MMemoryPieceDao::isById(memoryPieceId)
                               ? MMemoryPieceDao::selectById(memoryPieceId).name
                               : std::string());
    setText("txt_summary",
            MStoryDao::isById(storyId) ? MStoryDao::selectById(storyId).correlationStoryText : "");
    setText("txt_left", CCINIParserManager::getInstance()->getCNLang(firstText ? "02445" : "02446"));
}

void ScenarioMemoryPlayConfirmPopup::onClickedReadButton(engine::Ref*, unsigned int) {
    // Without a callback the press is ignored and the popup stays undecided, so the other button
    // can still answer. The decision is marked before the call, so a press arriving from inside
    // the callback does not run it again.
    if (_isDecided || !_callbackOnReadButton) return;
    _isDecided = true;
    _callbackOnReadButton();
}

void ScenarioMemoryPlayConfirmPopup::onClickedCancelButton(engine::Ref*, unsigned int) {
    if (_isDecided || !_callbackOnCancelButton) return;
    _isDecided = true;
    _callbackOnCancelButton();
}

void ScenarioMemoryPlayConfirmPopup::keyBackClicked() {
    onClickedCancelButton(nullptr, 0);
}

// Returns null, with nothing added, when the owner is null or the layout fails to load. Otherwise
// the owner holds the popup as its child, and the caller's pointer does not keep it alive.
ScenarioMemoryPlayConfirmPopup* ScenarioMemoryPlayConfirmPopup::openOn(engine::Node* owner,
                                                                       const std::string& name,
                                                                       std::int64_t memoryPieceId,
                                                                       std::int64_t storyId,
                                                                       std::function<void()> onRead) {
    ScenarioMemoryPlayConfirmPopup* popup = owner ? createFromFile() : nullptr;
    if (!popup) return nullptr;
    popup->setName(name);
    popup->setDispData(memoryPieceId, storyId, false);
    popup->setCallback(nullptr, engine::CallFunc::create([popup] { popup->removeFromParent(); }));
    popup->setCallbackOnReadButton([popup, onRead = std::move(onRead)] {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        // close is called before onRead; an empty onRead is allowed, and the answer then just
        // closes the popup.
        popup->close();
        if (onRead) onRead();
    });
    popup->setCallbackOnCancelButton([popup] {
        PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
        popup->close();
    });
    // One below the largest int, so nearly any sibling is drawn underneath.
    owner->addChild(popup, 2147483646);
    popup->open();
    return popup;
}
