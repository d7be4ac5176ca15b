#pragma once
// The favourite-prince feature's gate (the part needed so far).
class FavoritePrinceStudioLogic {
public:
    static FavoritePrinceStudioLogic* getInstance();
    static void destroyInstance();

    // Open once the prince top's favourite section tutorial (option 2) is finished.
    bool isAvailableFavoritePrinceChangeButton() const;

private:
    FavoritePrinceStudioLogic() = default;
};
