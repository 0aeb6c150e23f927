/*
 * Turns skinned animation clips into per-frame vertex textures and supplies the matching texture
 * coordinates, next to a few small scene scripts. Bake sizes the textures for a clip, samples the
 * model frame by frame into one flat record list, and hands that list to CSMain, which spreads it
 * over the texels. The order of the records is the contract between the two: all vertices of frame
 * 0, then all of frame 1, and so on. VertIdxToUv has to round the width the same way as the baker,
 * or vertices would read the wrong column. The scene scripts share nothing with the baking.
 */
#include "game/scene/views/content-tools/AnimationTextureBaker.h"

#include <algorithm>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace airport {

// Gives 8 for both 5 and 8, and 1 for zero or negative input. The cap at 1 << 30 keeps the shift
// from overflowing an int.
int AnimationTextureBaker::NextPowerOfTwo(int value) {
    int power = 1;
    while (power < value && power < (1 << 30)) power <<= 1;
    return power;
}

// A 1 s clip has 20 steps and gets 32 frames. A zero or negative length still gets 1 frame, so
// Bake never makes a texture without rows.
int AnimationTextureBaker::FrameCount(float clipLength) {
    const float steps = std::max(0.0f, clipLength) / 0.05f;
    // A float a hair under a whole step (0.1 / 0.05) still counts as that step.
    const int whole = static_cast<int>(steps + 1e-4f);
    return NextPowerOfTwo(whole);
}

// The vertex count must not be zero, since it divides the index, and all three textures must share
// the position texture's size, the only one checked.
void AnimationTextureBaker::CSMain(const std::vector<VertInfo>& records, int vertCount, BakedTexture& position, BakedTexture& normal,
                                   BakedTexture& tangent) {
    const int width = position.width;
    for (size_t i = 0; i < records.size(); ++i) {
        const int v = static_cast<int>(i % static_cast<size_t>(vertCount));
        const int f = static_cast<int>(i / static_cast<size_t>(vertCount));
        if (v >= width || f >= position.height) continue;
        const VertInfo& r = records[i];
        // With 5 vertices and a width of 8, record 7 is vertex 2 of frame 1 and goes to texel 10;
        // columns 5 to 7 stay unwritten.
        const size_t texel = static_cast<size_t>(f) * static_cast<size_t>(width) + static_cast<size_t>(v);
        position.texels[texel] = {r.position[0], r.position[1], r.position[2], 1};
        normal.texels[texel] = {r.normal[0], r.normal[1], r.normal[2], 1};
        tangent.texels[texel] = {r.tangent[0], r.tangent[1], r.tangent[2], 1};
    }
}

std::vector<BakedClip> AnimationTextureBaker::Bake(const std::string& objectName, const engine::ISkinnedMeshSampler& model) {
    std::vector<BakedClip> baked;
    const int vertices = model.VertexCount();
    if (vertices <= 0) return baked;
    const int width = TextureWidth(vertices);
    const std::vector<engine::ISkinnedMeshSampler::Clip> clips = model.Clips();
    std::vector<engine::Vector3> positions, normals;
    std::vector<engine::Vector4> tangents;
    for (size_t c = 0; c < clips.size(); ++c) {
        BakedClip clip;
        clip.clipName = clips[c].name;
        clip.clipLength = clips[c].length;
        clip.frames = FrameCount(clips[c].length);
        // Spacing follows the rounded frame count: 1 s over 32 frames gives 0.03125 s, so the last
        // sample is at 0.96875 s and the clip's end itself is not sampled.
        const float dt = clip.frames > 0 ? clips[c].length / static_cast<float>(clip.frames) : 0;
        auto make = [&](const char* suffix) {
            BakedTexture t;
            t.name = objectName + "." + clip.clipName + suffix;
            t.width = width;
            t.height = clip.frames;
            t.texels.assign(static_cast<size_t>(width) * static_cast<size_t>(clip.frames), engine::Vector4{});
            return t;
        };
        clip.position = make(".posTex");
        clip.normal = make(".normTex");
        clip.tangent = make(".tangentTex");
        std::vector<VertInfo> records;
        records.reserve(static_cast<size_t>(vertices) * static_cast<size_t>(clip.frames));
        for (int i = 0; i < clip.frames; ++i) {
            model.Sample(static_cast<int>(c), static_cast<float>(i) * dt, positions, normals, tangents);
            for (int v = 0; v < vertices; ++v) {
                const auto at = static_cast<size_t>(v);
                // Attributes the model leaves short are filled with a default value, so every
                // frame adds exactly `vertices` records; a skipped one would shift all later
                // texels.
                const engine::Vector3 p = at < positions.size() ? positions[at] : engine::Vector3{};
                const engine::Vector3 n = at < normals.size() ? normals[at] : engine::Vector3{};
                const engine::Vector4 t = at < tangents.size() ? tangents[at] : engine::Vector4{};
                records.push_back({{p.x, p.y, p.z}, {n.x, n.y, n.z}, {t.x, t.y, t.z}});
            }
        }
        CSMain(records, vertices, clip.position, clip.normal, clip.tangent);
        baked.push_back(std::move(clip));
    }
    return baked;
}

std::vector<engine::Vector2> VertIdxToUv::Coordinates(int vertexCount) {
    std::vector<engine::Vector2> uvs;
    if (vertexCount <= 0) return uvs;
    const float width = static_cast<float>(AnimationTextureBaker::NextPowerOfTwo(vertexCount));
    uvs.reserve(static_cast<size_t>(vertexCount));
    // The half step aims at the middle of a texel, away from its neighbours: vertex 2 of 5 gets
    // 2.5 / 8 = 0.3125.
    for (int i = 0; i < vertexCount; ++i) uvs.push_back({(static_cast<float>(i) + 0.5f) / width, 0});
    return uvs;
}

void HallowingsWindowAnimations::ResetTimer() {
    _timer = 0;
    _randomMaxTimer = engine::Random::Range(8.0f, 12.0f);
}

void HallowingsWindowAnimations::Update() {
    _timer += engine::Time::DeltaTime();
    if (_timer < _randomMaxTimer) return;
    RandomAnimation();
    // The timer restarts whether or not the dice fired, so a failed roll waits a full new
    // interval.
    ResetTimer();
}

void HallowingsWindowAnimations::RandomAnimation() {
    _randomDice = engine::Random::Range(0, 101);
    if (!DiceAnimates(_randomDice) || _animators.empty()) return;
    const int count = static_cast<int>(_animators.size());
    // The upper bound is exclusive: 4 animators give 1 to 3 slots. A lone animator bypasses the
    // empty range from 1 to 1.
    const int n = count > 1 ? engine::Random::Range(1, count) : 1;
    std::vector<engine::Animator*> slots(static_cast<size_t>(n), nullptr);
    for (auto& slot : slots) {
        engine::Animator* pick = _animators[static_cast<size_t>(engine::Random::Range(0, count))];
        // A repeated pick leaves its slot null instead of rolling again, so picks A, B, A trigger
        // two animators, not three.
        if (std::find(slots.begin(), slots.end(), pick) == slots.end()) slot = pick;
    }
    for (engine::Animator* animator : slots)
        if (animator) animator->SetTrigger("Anim_01");
}

// Scaling by the frame time keeps the speed independent of the frame rate: a 0.02 s frame turns
// 0.1 degrees.
void UfoRotation::Update() { transform()->Rotate(engine::Vector3{0, 5.0f * engine::Time::DeltaTime(), 0}); }

}  // namespace airport
