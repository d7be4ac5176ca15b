/*
 * Keys templates by messageTemplateId alone, so several templates can share one messageType.
 */
#pragma once
#include "Classes/pelmora/data/MMessageTemplate.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MMessageTemplateDao : public GameDataDao<MMessageTemplateDao, MMessageTemplate, int> {
public:
    static Key keyOf(const MMessageTemplate& r) { return Key(r.messageTemplateId); }
};
