/*
 * Loads a model's clips together with the height of the texture that holds them, and finds a clip
 * by name. The height is read first because each clip's range is checked against it.
 */
#include "game/data/config/AnimationTextureInfo.h"

#include "game/data/config/ConfigReader.h"

namespace airport {

const AnimationTextureClipInfo* AnimationTextureInfo::Find(const std::string& clipName) const {
    for (const AnimationTextureClipInfo& clip : _clips)
        if (clip.ClipName() == clipName) return &clip;
    return nullptr;
}

void AnimationTextureInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _textureHeight = reader.Float("textureHeight", Bound::Positive);
    // Cleared so that a second read replaces the clips instead of adding to them.
    _clips.clear();
    for (ConfigReader& clip : reader.Children("clips", Entries::AtLeastOne)) {
        // A clip must lie inside the texture: the shader would read past its last frame otherwise.
        const float start = clip.Float("startFrame", Bound::NonNegative);
        const float length = clip.Float("clipLength", Bound::Positive);
        // A clip may end exactly at the height: start 90 with length 10 fits a height of 100.
        if (start + length > _textureHeight) clip.Fail("clipLength", "the clip ends past the texture's height");
        _clips.emplace_back(clip.String("clipName"), length, start);
        clip.CheckNoUnknownFields();
    }
}

}  // namespace airport
