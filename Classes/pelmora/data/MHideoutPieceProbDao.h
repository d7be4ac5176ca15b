/*
 * Keys lottery entries by set id and seq, so (7, 1) and (7, 2) are separate rows.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/MHideoutPieceProb.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MHideoutPieceProbDao : public GameDataDao<MHideoutPieceProbDao, MHideoutPieceProb, std::int64_t, int> {
public:
    static Key keyOf(const MHideoutPieceProb& r) { return Key(r.hideoutPieceProbId, r.seq); }
};
