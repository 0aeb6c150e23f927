#pragma once
// The indices of the rich-text sprite atlas, and the sprite tags embedded in texts.
#include <string>

namespace airport {

class SpriteAtlas {
public:
    static constexpr int Dollar = 0;
    static constexpr int HardCurrency = 1;
    static constexpr int Flight = 2;
    static constexpr int Fuel = 3;
    static constexpr int ArrowDown = 4;
    static constexpr int ArrowUp = 5;
    static constexpr int Star = 6;
    static constexpr int Inspection = 7;
    static constexpr int Catering = 8;
    static constexpr int CateringServices = 8;
    static constexpr int FuelTruck = 9;
    static constexpr int Pax = 11;
    static constexpr int Experience = 12;
    static constexpr int Data = 14;
    static constexpr int InspectionCar = 15;
    static constexpr int Aircraft = 16;
    static constexpr int MaintenanceAgent = 17;
    static constexpr int GenericTruck = 18;
    static constexpr int Inventory = 19;
    static constexpr int Timer = 22;
    static constexpr int Relationship = 25;

    // The tinted tags of the most used sprites.
    static std::string GetDollarSpriteTag();
    static std::string GetHardCurrencySpriteTag();
    static std::string ArrowDownSpriteTag();
    static std::string ArrowUpSpriteTag();
    static std::string GetExperienceSpriteTag();
};

class SpriteAtlasExtensions {
public:
    // "<sprite=N tint=1>" when the sprite takes the colour of the surrounding text, else "<sprite=N tint=0>".
    static std::string ToSpriteTag(int spriteKey, bool color);
};

}  // namespace airport
