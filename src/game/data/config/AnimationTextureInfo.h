#pragma once
// A passenger model's clips, baked into one texture of vertex positions: each clip's name (a
// passenger state's, "Idle", "Walking", "Action", "Sit", or a seat's or desk's own), its length and
// its first frame in the texture. The model's material plays a clip from those two numbers.
#include <string>
#include <vector>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class AnimationTextureClipInfo {
public:
    AnimationTextureClipInfo() = default;
    AnimationTextureClipInfo(std::string clipName, float clipLength, float startFrame) { Initialize(std::move(clipName), clipLength, startFrame); }
    void Initialize(std::string clipName, float clipLength, float startFrame) {
        _clipName = std::move(clipName);
        _clipLength = clipLength;
        _startFrame = startFrame;
    }
    const std::string& ClipName() const { return _clipName; }
    float ClipLength() const { return _clipLength; }
    float StartFrame() const { return _startFrame; }

private:
    std::string _clipName;
    float _clipLength = 0.0f;
    float _startFrame = 0.0f;
};

class AnimationTextureInfo : public ServerUpdatableConfig {
public:
    const std::vector<AnimationTextureClipInfo>& Clips() const { return _clips; }
    void SetClips(std::vector<AnimationTextureClipInfo> clips) { _clips = std::move(clips); }
    float TotalAnimationLength() const { return _textureHeight; }
    void SetTotalAnimationLength(float value) { _textureHeight = value; }
    // The first clip of that name; null for none.
    const AnimationTextureClipInfo* Find(const std::string& clipName) const;
    void Read(ConfigReader& reader) override;

private:
    std::vector<AnimationTextureClipInfo> _clips;
    float _textureHeight = 0.0f;
};

}  // namespace airport
