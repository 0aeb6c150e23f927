#pragma once
// One purchasable expansion of the taxiway, a scene component beside the taxiway's constructors:
// its preview (camera flight, 3D preview, obstacles, confirmation menu), its purchase and its
// save row. Unlocking lays its constructor's blocks into the taxiway and announces the expansion;
// a restore marks it unlocked silently (the taxiway lays the restored blocks itself).
//
// The camera, the menu, the bottom home buttons and the purchase punch are presentation that has
// no view yet: their calls are recorded in PresentationCalls(), and the camera's flight and zoom
// complete at once. The player camera and the world-anchored menu fill them in.
#include <cstdint>
#include <string>
#include <vector>

#include "game/scene/buildables/core/IEquipmentExpansion.h"
#include "engine/MonoBehaviour.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "game/save/rows/EquipmentExpansionRow.h"

namespace airport {

class Buildable;
class Taxiway;
class TaxiwayConstructor;
class TaxiwayEngineExpansion;
struct AuthoredTaxiwayExpansion;

class TaxiwayExpansion : public engine::MonoBehaviour, public IEquipmentExpansion {
public:
    static constexpr const char* EquipmentString = "#EQUIPMENT";
    static constexpr float ZoomOutFactor = 35.0f;
    static constexpr const char* TaxiwayExpansionEvent = "taxiway_expansion";
    static constexpr const char* ExpansionTypeParam = "expansion_type";
    static constexpr const char* PurchaseFundsErrorKey = "FloatingText/BuildablePlacer/PurchaseFundsError";

    void SetUp(Taxiway* taxiway, const AuthoredTaxiwayExpansion* configuration, TaxiwayEngineExpansion* engineExpansion,
               TaxiwayConstructor* constructor);

    void ShowPreview(bool show) override;
    const std::string& ExpansionId() const override;
    bool IsUnlocked() const override;
    int64_t UnlockTime() const override;
    TaxiwayEngineExpansion& EngineExpansion() const { return *_engineExpansion; }

    EquipmentExpansionRow Save() const;
    // Unlocked at that game time: its blocks are laid into the taxiway, the runways find their
    // links again and "Taxiway Expanded By Player" is broadcast.
    void UnlockExpansion(int64_t currentDate);
    // Unlocked at the saved time only: no blocks, no message (the taxiway's build lays them).
    void SetAsUnlockedFromSave(int64_t unlockDate);
    // The confirm action: pays the price; when paid, unlocks, saves the row, lets the first
    // runway recompute its entry and exit points and logs the analytics event. The preview closes
    // in every case. False when not paid (or already bought: a second row would be written).
    bool PurchaseExpansion();
    // The menu's confirm button: does nothing while obstacles stand in the way.
    bool ConfirmFromMenu();

    // Every block of the expansion: its world position and its size along x and z.
    std::vector<std::pair<engine::Vector3, engine::Vector2>> GetExpansionTaxiwayBlocksPositions() const;
    const std::vector<Buildable*>& Obstacles() const { return obstacles_; }
    bool Expansion3dPreviewShown() const { return previewShown_; }
    bool MenuShown() const { return menuShown_; }
    bool MenuCanPlace() const { return menuCanPlace_; }
    const std::vector<std::string>& PresentationCalls() const { return presentation_; }

private:
    void CameraTransitionToExpansion();
    void OnZoomOutCompleted();
    void FindObstacles();
    void AnimateObstacles(bool animate);
    void ShowUiFloatingConfirmationMenu(bool show);
    void ShowExpansion3dPreview(bool show);
    bool CanPayForExpansion();
    void ProcessPurchase();
    void BaseUnlock(int64_t currentTime);
    engine::Vector3 FocusPosition() const;
    void Record(std::string call) { presentation_.push_back(std::move(call)); }

    Taxiway* _associatedEquipment = nullptr;
    const AuthoredTaxiwayExpansion* _configuration = nullptr;
    TaxiwayEngineExpansion* _engineExpansion = nullptr;
    TaxiwayConstructor* taxiwayConstructor = nullptr;
    std::vector<Buildable*> obstacles_;
    float _zoomOutDuration = 0.0f;
    bool previewShown_ = false;
    bool menuShown_ = false;
    bool menuCanPlace_ = false;
    std::vector<std::string> presentation_;
};

}  // namespace airport
