#pragma once
// A purchasable extension of a placed piece of equipment, as the equipment's information popup
// reaches it: its preview, its configuration id and whether and when it was bought.
#include <cstdint>
#include <string>

namespace airport {

class IEquipmentExpansion {
public:
    virtual ~IEquipmentExpansion() = default;
    virtual void ShowPreview(bool show) = 0;
    virtual const std::string& ExpansionId() const = 0;
    virtual bool IsUnlocked() const = 0;
    virtual int64_t UnlockTime() const = 0;
};

}  // namespace airport
