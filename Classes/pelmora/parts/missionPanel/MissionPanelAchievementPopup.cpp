/*
 * Binds the achievement popup's layout members, fills its labels and balloon, and forwards its
 * buttons to the owner's callbacks. createFromFile loads and prepares the popup; the owner then
 * sets texts and callbacks. Neither button handler closes the popup itself: that is left to the
 * callback, and the closing action set at creation then takes it off its parent. The class also
 * turns scene names into scene numbers.
 */
#include "Classes/pelmora/parts/missionPanel/MissionPanelAchievementPopup.h"
#include "Classes/pelmora/core/ResourceNames.h"
#include "Classes/zelklib/layer/LayoutMembers.h"

#include <map>

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/zelklib/display/ImageManager.h"
#include "Classes/zelklib/utils/StrUtil.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/renderer/Texture2D.h"

namespace {

// Returns true even for a node of the wrong type, so the base class is not offered the name. The
// slot is then null, which is why each setter checks its member first.
template <class T> bool bindMember(engine::RefPtr<T>& slot, engine::Node* node, const char* name) {
    T* typed = dynamic_cast<T*>(node);
    if (!typed)
        layoutmembers::reportAssertion("Classes/pelmora/parts/missionPanel/MissionPanelAchievementPopup",
                                       __LINE__);
    slot = typed;
    return true;
}

// The title, detail and link texts all pass through here, so line break markers work alike in the
// three. A label the layout lacks is skipped.
void setLabel(engine::Label* label, const std::string& text) {
    if (label) label->setString(MissionPanelAchievementPopup::withLineBreaks(text));
}

} // namespace

MissionPanelAchievementPopup* MissionPanelAchievementPopup::create() {
    return engine::createAutoreleased<MissionPanelAchievementPopup>();
}

MissionPanelAchievementPopup::~MissionPanelAchievementPopup() = default;

MissionPanelAchievementPopup* MissionPanelAchievementPopup::createFromFile() {
    auto* popup = dynamic_cast<MissionPanelAchievementPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "%s cannot be read as the achievement popup", kLayout);
        return nullptr;
    }
    popup->initPopup();
    // The lambda keeps a plain pointer, so it adds no reference to the popup it removes.
    popup->setCallback(nullptr, engine::CallFunc::create([popup] { popup->removeFromParent(); }));
    return popup;
}

bool MissionPanelAchievementPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                             engine::Node* node) {
    if (target == this && name) {
        const std::string member = name;
        if (member == "_titleLabel") return bindMember(_titleLabel, node, name);
        if (member == "_achievementDetailLabel") return bindMember(_detailLabel, node, name);
        if (member == "_naviSpeechSprite") return bindMember(_naviSpeechSprite, node, name);
        if (member == "_linkButtonLabel") return bindMember(_linkLabel, node, name);
        if (member == "_okButtonNode") return bindMember(_okButtonNode, node, name);
        if (member == "_cancelButtonNode") return bindMember(_cancelButtonNode, node, name);
    }
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler MissionPanelAchievementPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                         const char* name) {
    static constexpr handlertable::Button<MissionPanelAchievementPopup> kButtons[] = {
        {"onClickedOkButton", &MissionPanelAchievementPopup::onClickedOkButton},
        {"onClickedCancelButton", &MissionPanelAchievementPopup::onClickedCancelButton},
    };
    // The popup's own two buttons come first; any other name goes on to the base class.
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void MissionPanelAchievementPopup::onClickedOkButton(engine::Ref*, unsigned int) {
    if (_onOk) _onOk();
}

void MissionPanelAchievementPopup::onClickedCancelButton(engine::Ref*, unsigned int) {
    // The popup goes along as the argument, so one callback can close it without keeping a pointer
    // of its own. The OK callback gets no argument.
    if (_onCancel) _onCancel(this);
}

void MissionPanelAchievementPopup::onTouchEnded(engine::Touch*, engine::Event*) {
    // Takes the same path as the cancel button, so the owner cannot tell the two apart.
    if (_onCancel) _onCancel(this);
}

std::string MissionPanelAchievementPopup::withLineBreaks(const std::string& text) {
    return StrUtil::expandLineBreaks(text);
}

void MissionPanelAchievementPopup::setTitleLabel(const std::string& text) {
    setLabel(_titleLabel.get(), text);
}

void MissionPanelAchievementPopup::setAchievementDetailLabel(const std::string& text) {
    setLabel(_detailLabel.get(), text);
}

void MissionPanelAchievementPopup::setLinkButtonLabel(const std::string& text) {
    setLabel(_linkLabel.get(), text);
}

void MissionPanelAchievementPopup::setNaviSpeechSprite(const std::string& name) {
    // An empty name, a refused path or a texture that does not load each leave the present balloon
    // as it is.
    if (!_naviSpeechSprite || name.empty()) return;
    // A name that would leave the folder gives no path (logged), and so no texture.
    const std::string path = resourcenames::join("images/ui/", name);
    if (path.empty()) return;
    engine::Texture2D* texture = ImageManager::addTextureToCache(path);
    if (!texture) return;
    _naviSpeechSprite->setTexture(texture);
    // The rectangle is set along with the texture because the new picture may differ in size:
    // going from 200x80 to 300x120, the old rectangle would show only part of it.
    _naviSpeechSprite->setTextureRect(engine::Rect(engine::Vec2::ZERO, texture->getContentSize()));
}

void MissionPanelAchievementPopup::hideOkButton(bool) {
    if (_okButtonNode) _okButtonNode->removeFromParent();
    // Only x changes, and it is measured in the parent's coordinates; the height set by the layout
    // stays.
    if (_cancelButtonNode) _cancelButtonNode->setPositionX(0);
}

int MissionPanelAchievementPopup::getStringToSceneType(const std::string& name) {
    // Built once, on the first call. Names must match exactly, case included: "SCENE_GACHA_TOP"
    // gives 51, "scene_gacha_top" gives 0. No entry uses 0, so that result always means an unknown
    // name.
    static const std::map<std::string, int> kScenes = {
        {"SCENE_GACHA_TOP", 51},        {"SCENE_PRINCE_TRAINING_TOP", 71}, {"SCENE_PRINCE_STORY_LIST", 80},
        {"SCENE_PLAYER_INFO", 104},     {"SCENE_SCORE_MODE_TOP", 108},     {"SCENE_GUILD_ENTRANCE", 126},
        {"SCENE_QUEST_MAP_DETAIL", 31},
    };
    const auto found = kScenes.find(name);
    return found == kScenes.end() ? 0 : found->second;
}
