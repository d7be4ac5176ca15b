#include "Classes/pelmora/parts/common/QuestSaveDataDiscardPopup.h"

#include "Classes/pelmora/parts/common/CommonPopupBinding.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "engine/2d/Label.h"

QuestFinishMissingErrorPopup* QuestFinishMissingErrorPopup::create() {
    return engine::createAutoreleased<QuestFinishMissingErrorPopup>();
}
engine::SEL_CCControlHandler QuestFinishMissingErrorPopup::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                         const char* name) {
    static constexpr handlertable::Button<QuestFinishMissingErrorPopup> kButtons[] = {
        {"btnEvent:", &QuestFinishMissingErrorPopup::btnEvent}};
    return handlertable::find(kButtons, name);
}
void QuestFinishMissingErrorPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    if (commonpopup::pressCloseButton(sender, event)) close();
}

QuestFinishValidateErrorPopup* QuestFinishValidateErrorPopup::create() {
    return engine::createAutoreleased<QuestFinishValidateErrorPopup>();
}
engine::SEL_CCControlHandler QuestFinishValidateErrorPopup::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                          const char* name) {
    static constexpr handlertable::Button<QuestFinishValidateErrorPopup> kButtons[] = {
        {"btnEvent:", &QuestFinishValidateErrorPopup::btnEvent}};
    return handlertable::find(kButtons, name);
}
void QuestFinishValidateErrorPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    if (commonpopup::pressCloseButton(sender, event)) close();
}

QuestSaveDataDiscardPopup* QuestSaveDataDiscardPopup::create() {
    return engine::createAutoreleased<QuestSaveDataDiscardPopup>();
}
QuestSaveDataDiscardPopup::~QuestSaveDataDiscardPopup() {
    commonpopup::releaseLabel(m_title);
}

bool QuestSaveDataDiscardPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                          engine::Node* node) {
    if (PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node)) return true;
    if (name && std::string(name) == "txt_title") {
        commonpopup::bindLabel(m_title, node, "Classes/pelmora/parts/common/QuestSaveDataDiscardPopup", 32);
        return true;
    }
    return false;
}
engine::SEL_CCControlHandler QuestSaveDataDiscardPopup::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                      const char* name) {
    static constexpr handlertable::Button<QuestSaveDataDiscardPopup> kButtons[] = {
        {"btnEvent:", &QuestSaveDataDiscardPopup::btnEvent}};
    return handlertable::find(kButtons, name);
}
void QuestSaveDataDiscardPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    if (commonpopup::pressCloseButton(sender, event)) close();
}

void QuestSaveDataDiscardPopup::setQuestName(const std::string& name) {
    if (!m_title) return;
    static const std::string kMarker = "###questName###";
    std::string text = m_title->getString();
    for (std::size_t at = text.find(kMarker); at != std::string::npos;
         at = text.find(kMarker, at + name.size()))
        text.replace(at, kMarker.size(), name);
    m_title->setString(text);
}
