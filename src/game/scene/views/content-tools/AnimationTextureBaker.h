#pragma once
// Content tools (never created by the game): the vertex-animation baker, which samples every clip
// of a skinned model (one row per 0.05 s at least, rounded up to a power of two) and writes each
// vertex's position, normal and tangent into three textures W x F (W the vertex count rounded up to
// a power of two), texel (vertex, frame); the texture coordinates that give each vertex its
// column; and the loose decorative scripts (seasonal windows, a turning prop). The textures are
// computed on the CPU with the layout the kernel "CSMain" writes and stay in memory.
#include <string>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/SkinnedMeshSampler.h"
#include "engine/Vector2.h"

namespace airport {

namespace engine {
class Animator;
}

// One vertex of one sampled frame, as the kernel's buffer holds it: nine floats, 36 bytes.
struct VertInfo {
    float position[3];
    float normal[3];
    float tangent[3];  // the mesh tangent's x, y, z (its w is dropped)
};
static_assert(sizeof(VertInfo) == 36, "the kernel's stride");

struct BakedTexture {
    std::string name;  // object + "." + clip + ".posTex" / ".normTex" / ".tangentTex"
    int width = 0, height = 0;
    std::vector<engine::Vector4> texels;  // row by row: texel (v, f) at f * width + v
};

struct BakedClip {
    std::string clipName;
    float clipLength = 0;
    int frames = 0;
    BakedTexture position, normal, tangent;
};

class AnimationTextureBaker {
public:
    static int NextPowerOfTwo(int value);
    static int TextureWidth(int vertexCount) { return NextPowerOfTwo(vertexCount); }
    // The smallest power of two at least the whole number of 0.05 s steps in the clip.
    static int FrameCount(float clipLength);
    // Every clip of the model, in its order.
    static std::vector<BakedClip> Bake(const std::string& objectName, const engine::ISkinnedMeshSampler& model);
    // What the kernel "CSMain" writes: record (v, f) of `records` (frame by frame, vertex by
    // vertex) into texel (v, f) of each texture; the texels past the vertices stay clear.
    static void CSMain(const std::vector<VertInfo>& records, int vertCount, BakedTexture& position, BakedTexture& normal, BakedTexture& tangent);
};

class VertIdxToUv {
public:
    int channel = 2;
    // For every vertex i: ((i + 0.5) / W, 0), W the vertex count rounded up to a power of two.
    static std::vector<engine::Vector2> Coordinates(int vertexCount);
};

// Windows that play a seasonal animation at random: every 8 to 12 seconds a dice of 0..100; at
// most 74 fires "Anim_01" on up to all but one of the animators, picked at random.
class HallowingsWindowAnimations : public engine::MonoBehaviour {
public:
    std::vector<engine::Animator*> _animators;
    static bool DiceAnimates(int dice) { return dice <= 74; }
    void ResetTimer();
    void RandomAnimation();
    int LastDice() const { return _randomDice; }
    float MaxTimer() const { return _randomMaxTimer; }

protected:
    void Start() override { ResetTimer(); }
    void Update() override;

private:
    float _timer = 0;
    float _randomMaxTimer = 10;
    int _randomDice = 0;
};

// A prop turning about its own vertical axis at 5 degrees a second.
class UfoRotation : public engine::MonoBehaviour {
protected:
    void Update() override;
};

}  // namespace airport
