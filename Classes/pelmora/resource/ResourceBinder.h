#pragma once
// What one owner bound and loaded for its lifetime, released together. Counting of
// shared archives and banks is done by the archive front and the sound front.
#include <cstdint>
#include <list>
#include <string>

struct CriAtomExAcbTag;

class ResourceBinder {
public:
    ResourceBinder() = default;
    virtual ~ResourceBinder();
    ResourceBinder(const ResourceBinder&) = delete;
    ResourceBinder& operator=(const ResourceBinder&) = delete;

    bool bindCpk(const std::string& path);
    void bindCpk(std::int64_t cardId);
    void bindHideoutCpk(const std::string& name);
    bool loadAcb(const std::string& cueSheetPath, const std::string& waveBankPath);
    void bindSound(std::int64_t cardId);
    void releaseAll();

    const std::list<std::string>& getBoundArchives() const { return boundArchives; }
    size_t getLoadedBankCount() const { return loadedBanks.size(); }
    // The priority the last bind attempt of the process passed.
    static int getBindPriorityCounter();

private:
    std::list<std::string> boundArchives;
    std::list<CriAtomExAcbTag*> loadedBanks;
};
