/*
 * Fills a two-part bonus page with one prince, the first reward's icon and the day number, then
 * runs the two parts in turn. On enter the page hands its login data to both scenes and links them
 * through finish callbacks; the in scene starts only once the screen transition is over. Its end
 * hides it and starts the out scene, whose end sets the finished flag. Nodes of the layout arrive
 * by name through the binding methods, and a scene that was not bound is passed over by null
 * checks.
 */
#include "Classes/pelmora/parts/logInBonus/beginner/BeginnerLogInBonus.h"

#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/zelklib/display/ImageManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"

BeginnerLogInBonusScene::~BeginnerLogInBonusScene() {
    memberbinding::release(_wait);
    memberbinding::release(_itemSprite);
    memberbinding::release(_dayLabel);
}

// Names common to both scenes are tried first, then the scene's own through bindOwn; a name
// neither of them knows gives false.
bool BeginnerLogInBonusScene::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                        engine::Node* node) {
    if (target != this || !name) return false;
    PELMORA_BIND_MEMBER("_wait", _wait)
    PELMORA_BIND_MEMBER("_itemSprite", _itemSprite)
    PELMORA_BIND_MEMBER("txt_num_daycount", _dayLabel)
    return bindOwn(name, node);
}

void BeginnerLogInBonusScene::playAnimation() {
    LogInBonusViewNode::playAnimation();
    if (_wait) _wait->playAnimation();
}

void BeginnerLogInBonusScene::setItemGraph(const std::string& path) {
    engine::Texture2D* texture = ImageManager::addTextureToCache(path);
    // Without a texture the whole call stops here, so the sprites and the wait node alike keep the
    // picture they had.
    if (!texture) return;
    if (_itemSprite) _itemSprite->setTexture(texture);
    setOwnItemGraph(texture);
    if (_wait) _wait->setItemGraph(path);
}

void BeginnerLogInBonusScene::setDate(int day) {
    // The day counts from zero: day 2 is written as "3".
    if (_dayLabel) _dayLabel->setString(std::to_string(day + 1));
}

BeginnerLogInBonusIn::~BeginnerLogInBonusIn() {
    memberbinding::release(_itemEffectSprite);
    memberbinding::release(_princeSprite);
}

bool BeginnerLogInBonusIn::bindOwn(const char* name, engine::Node* node) {
    PELMORA_BIND_MEMBER("_itemEffectSprite", _itemEffectSprite)
    PELMORA_BIND_MEMBER("_princeSprite", _princeSprite)
    return false;
}

void BeginnerLogInBonusIn::setOwnItemGraph(engine::Texture2D* texture) {
    if (_itemEffectSprite) _itemEffectSprite->setTexture(texture);
}

void BeginnerLogInBonusIn::setPrince(std::int64_t cardId) {
    addPrince(_princeSprite, cardId, 1, BeginnerLogInBonus::kSituation);
}

BeginnerLogInBonusOut::~BeginnerLogInBonusOut() {
    memberbinding::release(_princeSprite1);
    memberbinding::release(_princeSprite2);
}

bool BeginnerLogInBonusOut::bindOwn(const char* name, engine::Node* node) {
    PELMORA_BIND_MEMBER("_princeSprite1", _princeSprite1)
    PELMORA_BIND_MEMBER("_princeSprite2", _princeSprite2)
    return false;
}

void BeginnerLogInBonusOut::setPrince(std::int64_t cardId) {
    // Both sprites show the same card; the calls differ only in the sprite and in the 1 or 2
    // passed with it.
    addPrince(_princeSprite1, cardId, 1, BeginnerLogInBonus::kSituation);
    addPrince(_princeSprite2, cardId, 2, BeginnerLogInBonus::kSituation);
}

BeginnerLogInBonus::~BeginnerLogInBonus() {
    memberbinding::release(_in);
    memberbinding::release(_out);
}

bool BeginnerLogInBonus::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                   engine::Node* node) {
    // Other names, and targets other than this page, go on to the base class.
    if (target == this && name) {
        PELMORA_BIND_MEMBER("_in", _in)
        PELMORA_BIND_MEMBER("_out", _out)
    }
    return LogInBonusBaseNode::onAssignCCBMemberVariable(target, name, node);
}

void BeginnerLogInBonus::onEnter() {
    LogInBonusBaseNode::onEnter();
    setPrince();
    setItemGraph();
    setDate(_logInBonusInfo.beginner.totalLoginCount);
    // Linked before onEnterTransitionDidFinish starts the in scene, so its end cannot come while
    // no callback is set.
    setFinishCallbackOfChildren();
}

void BeginnerLogInBonus::onEnterTransitionDidFinish() {
    LogInBonusBaseNode::onEnterTransitionDidFinish();
    if (_in) _in->playAnimation();
}

void BeginnerLogInBonus::setPrince() {
    const std::int64_t cardId = _logInBonusInfo.beginner.cardId;
    if (_in) _in->setPrince(cardId);
    if (_out) _out->setPrince(cardId);
    // One flag drives two nodes in opposite ways: at 1 the backdrop shows and the curtain hides,
    // at any other value the reverse.
    const bool black = PrinceImageUtil::getBlackBackgroundFlg(cardId, kSituationType) == 1;
    if (auto* background = dynamic_cast<PartsBase*>(getChildByName("BeginnerLoginBonusBg")))
        if (engine::Node* backdrop = background->getObject("node_bk_background")) backdrop->setVisible(black);
    if (engine::Node* curtain = getObject("node_curtain")) curtain->setVisible(!black);
}

void BeginnerLogInBonus::setItemGraph() {
    const BonusItemList& items = _logInBonusInfo.beginner.itemList;
    // Only the first reward gives its icon; the check keeps front() from being called on an empty
    // list.
    const std::string path = items.empty() ? std::string() : items.front().getIconFilePath();
    if (_in) _in->setItemGraph(path);
    if (_out) _out->setItemGraph(path);
}

void BeginnerLogInBonus::setDate(int count) {
    // A count of 3 becomes day 2, which the scenes write as "3". Zero or less becomes day 0, so it
    // reads "1", just as a count of 1 does.
    const int day = count <= 0 ? 0 : count - 1;
    if (_in) _in->setDate(day);
    if (_out) _out->setDate(day);
}

void BeginnerLogInBonus::setFinishCallbackOfChildren() {
    if (_in)
        _in->setFinishCallback([this] {
            // Hidden first, so that the last frame of the in scene does not stay up beside the out
            // scene.
            _in->setVisible(false);
            if (_out) _out->playAnimation();
        });
    if (_out) _out->setFinishCallback([this] { _finished = true; });
}
