#pragma once
// What the archive's prince detail (211) shows: it is opened without a scene parameter, so
// its openers leave the prince here.
#include <cstdint>

// 0: the id is a card; 1: a prince style.
enum class ArchiveType : int { Card = 0, PrinceStyle = 1 };

class ArchivePrinceDetailParameter {
public:
    static ArchivePrinceDetailParameter* getInstance();

    void setParameter(ArchiveType type, long id) {
        _type = type;
        _id = id;
    }
    ArchiveType getType() const { return _type; }
    long getId() const { return _id; }

private:
    ArchivePrinceDetailParameter() = default;
    ArchiveType _type = ArchiveType::Card;
    long _id = 0;
};
