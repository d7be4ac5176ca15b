/*
 * Finds the evolution form of a card and maps a form to its text, images and colour. The image and
 * colour getters share lookOf, which checks the range, logs a bad value and returns null, and each
 * getter then supplies its own fallback.
 */
#include "Classes/pelmora/logic/CharacterTypeUtil.h"

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/card/MCardEvolutionCustomDao.h"
#include "Classes/pelmora/data/card/TUserCard.h"
#include "engine/base/Log.h"

namespace {

struct Look {
    const char* icon;
    const char* mark;
    engine::Color3B color;
};

// Forms 1 to 4.
const Look kLooks[] = {
    {"images/ui/ico_00071.png", "images/ui/ico_00068.png", {233, 159, 16}},
    {"images/ui/ico_00072.png", "images/ui/ico_00069.png", {163, 99, 238}},
    {"images/ui/ico_00389.png", "images/ui/ico_00390.png", {72, 179, 192}},
    {"images/ui/ico_00389.png", "images/ui/ico_00408.png", {228, 124, 157}},
};

// An unknown form is logged and answered with an empty look instead of a thrown error, which
// nothing catches and which would end the app.
void logInvalid(int type) {
    engine::log(engine::LogLevel::Error, "CharacterTypeUtil: Invalid CharacterType detected. (%d)", type);
}

const Look* lookOf(CharacterType type) {
    const int t = static_cast<int>(type);
    // Form 3 reads entry 2. Form 0 has no entry, so asking for the look of None is logged as
    // invalid too.
    if (t >= 1 && t <= 4) return &kLooks[t - 1];
    logInvalid(t);
    return nullptr;
}

} // namespace

CharacterType CharacterTypeUtil::getType(std::int64_t cardId) {
    // The loop runs at most once: the first row answers, and an empty result falls through to
    // None.
    for (const MCardEvolution& row : MCardEvolutionCustomDao::selectByEvolutionedCardId(cardId))
        return row.characterType;
    return CharacterType::None;
}

std::string CharacterTypeUtil::getName(CharacterType type) {
    // Text ids indexed by the form itself, starting with None at 0, so unlike the looks no 1 is
    // subtracted.
    static const char* const kIds[] = {"00321", "00322", "00323", "10511", "10562"};
    const int t = static_cast<int>(type);
    if (t < 0 || t > 4) {
        logInvalid(t);
        return {};
    }
    return CCINIParserManager::getInstance()->getCNLang(kIds[t]);
}

std::string CharacterTypeUtil::getIconPath(CharacterType type) {
    const Look* look = lookOf(type);
    return look ? look->icon : "";
}

std::string CharacterTypeUtil::getMarkPath(CharacterType type) {
    const Look* look = lookOf(type);
    return look ? look->mark : "";
}

engine::Color3B CharacterTypeUtil::getTextColor(CharacterType type) {
    const Look* look = lookOf(type);
    return look ? look->color : engine::Color3B::WHITE;
}

// Other forms are a normal case here and are not logged.
int CharacterTypeUtil::getBalancePoint(const TUserCard& card, CharacterType type) {
    if (type == CharacterType::Sun) return card.characterSun;
    if (type == CharacterType::Moon) return card.characterMoon;
    return 0;
}
