#pragma once
// The versions of the page-document format: each feature a document may use names the format
// version that brought it. A reader supports every version up to the highest feature's.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace jsontoui {

class TrellisanJson;

class IVersionedFeature {
public:
    virtual ~IVersionedFeature() = default;
    virtual int32_t Version() const = 0;
    virtual std::string Name() const = 0;
    virtual bool IsSet(const TrellisanJson& document) const = 0;
};

// A player-level bound (a "min" or a "max" under "playerLevel").
class PlayerLevelFeature : public IVersionedFeature {
public:
    int32_t Version() const override { return 2; }
    std::string Name() const override { return "Player Level"; }
    bool IsSet(const TrellisanJson& document) const override;
};

class VersionLibrary {
public:
    static VersionLibrary& Instance();

    const std::vector<std::unique_ptr<IVersionedFeature>>& Features() const { return features_; }
    int32_t MaxSupportedVersion() const;
    // Every version up to the highest, negative ones included.
    bool IsVersionSupported(int32_t version) const { return version <= MaxSupportedVersion(); }
    std::optional<std::string> GetVersionName(int32_t version) const;
    // The lowest version covering the features the document uses: 1, raised by each one set.
    int32_t RequiredVersion(const TrellisanJson& document) const;

private:
    VersionLibrary();
    std::vector<std::unique_ptr<IVersionedFeature>> features_;
};

}  // namespace jsontoui
