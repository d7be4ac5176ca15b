/*
 * Closes the three notices from their shared button and puts the quest's name into the title of
 * the discarded-battle notice. The layout has to assign the title label before setQuestName is
 * called, because the name is written into the text the label already holds.
 */
#include "Classes/pelmora/parts/common/QuestSaveDataDiscardPopup.h"

#include "Classes/pelmora/parts/common/CommonPopupBinding.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "engine/2d/Label.h"

engine::SEL_CCControlHandler QuestNoticePopupBase::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                 const char* name) {
    static constexpr handlertable::Button<QuestNoticePopupBase> kButtons[] = {
        {"btnEvent:", &QuestNoticePopupBase::btnEvent}};
    return handlertable::find(kButtons, name);
}
void QuestNoticePopupBase::btnEvent(engine::Ref* sender, unsigned int event) {
    // Not every control event closes the popup, only one that pressCloseButton accepts.
    if (commonpopup::pressCloseButton(sender, event)) close();
}

QuestFinishMissingErrorPopup* QuestFinishMissingErrorPopup::create() {
    return engine::createAutoreleased<QuestFinishMissingErrorPopup>();
}

QuestFinishValidateErrorPopup* QuestFinishValidateErrorPopup::create() {
    return engine::createAutoreleased<QuestFinishValidateErrorPopup>();
}

QuestSaveDataDiscardPopup* QuestSaveDataDiscardPopup::create() {
    return engine::createAutoreleased<QuestSaveDataDiscardPopup>();
}
QuestSaveDataDiscardPopup::~QuestSaveDataDiscardPopup() {
    // Gives back the reference the popup holds on the title.
    commonpopup::releaseLabel(m_title);
}

bool QuestSaveDataDiscardPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                          engine::Node* node) {
    // The base class gets the first look, and a true result means the name is already taken care
    // of.
    if (PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node)) return true;
    if (name && std::string(name) == "txt_title") {
        commonpopup::bindLabel(m_title, node, "Classes/pelmora/parts/common/QuestSaveDataDiscardPopup", 32);
        return true;
    }
    return false;
}

void QuestSaveDataDiscardPopup::setQuestName(const std::string& name) {
    if (!m_title) return;
    static const std::string kMarker = "###questName###";
    // The text comes from the label, not from a kept template: once the marker is replaced, a
    // second call finds nothing to fill.
    std::string text = m_title->getString();
    // The search goes on behind the inserted name. With the marker at 5 and a name of 4 characters
    // it resumes at 9, so a name that itself contains the marker cannot loop forever.
    for (std::size_t at = text.find(kMarker); at != std::string::npos;
         at = text.find(kMarker, at + name.size()))
        text.replace(at, kMarker.size(), name);
    m_title->setString(text);
}
