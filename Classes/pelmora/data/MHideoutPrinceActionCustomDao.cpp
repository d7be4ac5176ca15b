/*
 * Builds filtered views over the prince action table by handing a predicate to the collection's
 * filter.
 */
#include "Classes/pelmora/data/MHideoutPrinceActionCustomDao.h"

#include <utility>

MHideoutPrinceActionCustomDao::View MHideoutPrinceActionCustomDao::selectByOpenCardId(std::int64_t cardId) {
    return collectionOf<MHideoutPrinceActionDao>().filter(
        [cardId](const MHideoutPrinceAction& r) { return r.openCardId == cardId; });
}

MHideoutPrinceActionCustomDao::View
MHideoutPrinceActionCustomDao::selectFilterForRequireVoice(ActionTriger triger, std::string characterId,
                                                           int dearnessLevel) {
    // The predicate owns its values, since the parameters end with this call while the view lives
    // on. At dearness level 5 a row needing 5 passes and one needing 6 does not.
    return collectionOf<MHideoutPrinceActionDao>().filter(
        [triger, characterId = std::move(characterId), dearnessLevel](const MHideoutPrinceAction& r) {
            return r.actionTriger == triger && r.voiceId > 0 && r.characterId == characterId &&
                   r.needDearnessLevel <= dearnessLevel;
        });
}
