#include "Classes/pelmora/logic/CardLogic.h"

bool CardLogic::isBattleMember(std::int64_t, const std::vector<TUserDeckCard>&) { return false; }
bool CardLogic::isBattleMember(const TUserCard&, const std::vector<TUserDeckCard>&) { return false; }
bool CardLogic::isBattleMember(std::int64_t, const TUserDeck&) { return false; }
bool CardLogic::isBattleMember(const TUserCard&, const TUserDeck&) { return false; }
bool CardLogic::isBattleMember(std::int64_t) { return false; }
bool CardLogic::isBattleMember(const TUserCard&) { return false; }
bool CardLogic::isProfilePrince(std::int64_t) { return false; }
bool CardLogic::isProfilePrince(const TUserCard&) { return false; }
bool CardLogic::isPrinceCardByCardId(std::int64_t) { return false; }
bool CardLogic::isPrinceCard(const TUserCard&) { return false; }
bool CardLogic::isPrinceCard(std::int64_t) { return false; }
