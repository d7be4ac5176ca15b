/*
 * Helpers for showing a text unit: requesting its lines, ordering them, filling in marks, wrapping
 * text and handling a unit without lines. They keep no state of their own; the request goes
 * through the one shared preloader, and the rest work on the layer, lines or labels passed in.
 */
#include "Classes/pelmora/Scene/scenario/ScenarioTextUnit.h"

#include <algorithm>

#include "Classes/pelmora/Scene/scenario/ScenarioLayerResourcePreloader.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/widget/CharByCharLabel.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

namespace scenariotext {

namespace {
constexpr const char* kEmptyUnitPopupName = "ScenarioEmptyUnitPopup";

std::string lang(const char* id) {
    return id && *id ? CCINIParserManager::getInstance()->getCNLang(id) : std::string();
}
} // namespace

void request(PelmoraCoreLayer* layer, std::int64_t storyId, std::int64_t unitId, bool flag,
             std::function<void(const Lines&)> receive) {
    // The preloader is shared, so listeners and story id are set anew for each request, and before
    // getMStoryText, which may call receive at once.
    ScenarioLayerResourcePreloader* preloader = ScenarioLayerResourcePreloader::getInstance();
    preloader->setConnectionEventLister(layer);
    preloader->setWaitEventListener(layer);
    preloader->setStoryId(storyId);
    preloader->getMStoryText(unitId, receive, flag);
}

void sortBySeqNo(Lines& lines) {
    std::stable_sort(lines.begin(), lines.end(),
                     [](const MStoryText& a, const MStoryText& b) { return a.seqNo < b.seqNo; });
}

std::string replaceAll(const std::string& text, const std::string& mark, const std::string& value) {
    // An empty mark would be found at every position, and the loop below would never end.
    if (mark.empty()) return text;
    std::string out = text;
    // The search resumes behind the inserted value, so a value holding the mark is not replaced
    // again: "A-A" with mark "A" and value "AB" gives "AB-AB".
    for (std::size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + value.size()))
        out.replace(at, mark.size(), value);
    return out;
}

void showEmptyUnitPopup(PelmoraCoreLayer* layer, const EmptyUnitTexts& texts, std::function<void()> leave,
                        std::function<void()> retry) {
    engine::CallFunc* leaveAction = engine::CallFunc::create([leave] {
        PelmoraSoundManager::getInstance()->playSE("11002", false);
        if (leave) leave();
    });
    // The popup is hidden before retry runs, so a popup that retry opens is not closed by this
    // press.
    engine::CallFunc* retryAction = engine::CallFunc::create([layer, retry] {
        PelmoraSoundManager::getInstance()->playSE("11001", false);
        layer->hidePopup(false);
        if (retry) retry();
    });
    // Null alone picks the popup without a title; an empty title id takes the call below with an
    // empty text.
    if (!texts.title) {
        layer->viewDoubleButtonPopup(lang(texts.message), lang(texts.leaveLabel), leaveAction,
                                     lang(texts.retryLabel), retryAction, kEmptyUnitPopupName);
        return;
    }
    layer->viewDoubleButtonPopup(lang(texts.title), lang(texts.message), lang(texts.leaveLabel), leaveAction,
                                 lang(texts.retryLabel), retryAction, kEmptyUnitPopupName,
                                 PartsBaseObj::_color3BMain);
}

void hideCoverAfterLoad(PelmoraCoreLayer* layer, std::function<void()> then, float fade) {
    // The callback is captured by value, since this function returns long before the delay is
    // over.
    layer->runAction(engine::Sequence::create(
        engine::DelayTime::create(1.0f),
        engine::CallFunc::create([layer, then, fade] { layer->hideLoadingLayer(then, fade, fade); })));
}

std::string lineBrokeText(const std::string& text, CharByCharLabel* label, engine::Label* measure,
                          const engine::Size& fallbackSize) {
    if (!label || text.empty()) return "";
    if (!measure)
        measure = engine::Label::createWithSystemFont("", "Arial", label->getSystemFontSize(), fallbackSize);
    // Without a label to measure on, the text is returned unbroken rather than lost.
    if (!measure) return text;
    // Set on each call, so one measuring label can serve labels of different font sizes; the
    // caller's label is changed by this.
    measure->setSystemFontSize(label->getSystemFontSize());
    return TextLabelUtil::convertLineBreakedString(measure, text, true);
}

} // namespace scenariotext
