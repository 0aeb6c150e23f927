// The content tools: the baker's sizes and texel layout over a small procedural model, the
// vertices' texture coordinates, and the seasonal windows' dice.
#include <gtest/gtest.h>

#include "game/scene/views/content-tools/AnimationTextureBaker.h"

namespace airport {
namespace content_tools_tests {

// A strip of vertices that rises with time: vertex v at (v, t, 0).
class RisingStrip : public engine::ISkinnedMeshSampler {
public:
    explicit RisingStrip(int vertices) : vertices_(vertices) {}
    int VertexCount() const override { return vertices_; }
    std::vector<Clip> Clips() const override { return {{"Walk", 1.0f}, {"Idle", 0.1f}}; }
    void Sample(int, float time, std::vector<engine::Vector3>& p, std::vector<engine::Vector3>& n, std::vector<engine::Vector4>& t) const override {
        p.clear();
        n.assign(static_cast<size_t>(vertices_), engine::Vector3{0, 1, 0});
        t.assign(static_cast<size_t>(vertices_), engine::Vector4{1, 0, 0, -1});
        for (int v = 0; v < vertices_; ++v) p.push_back({static_cast<float>(v), time, 0});
    }

private:
    int vertices_;
};

TEST(AnimationTextureBaker, SizesAndTexelsFollowTheKernelsLayout) {
    struct Size {
        float length;
        int frames;
    };
    for (const Size s : {Size{1.0f, 32}, Size{0.1f, 2}, Size{0.0f, 1}, Size{3.3f, 128}}) EXPECT_EQ(AnimationTextureBaker::FrameCount(s.length), s.frames) << s.length;
    EXPECT_EQ(AnimationTextureBaker::TextureWidth(600), 1024);
    EXPECT_EQ(AnimationTextureBaker::TextureWidth(512), 512);

    const auto clips = AnimationTextureBaker::Bake("Passenger", RisingStrip(600));
    ASSERT_EQ(clips.size(), 2u);
    const BakedClip& walk = clips[0];
    EXPECT_EQ(walk.position.name, "Passenger.Walk.posTex");
    EXPECT_EQ(walk.normal.name, "Passenger.Walk.normTex");
    EXPECT_EQ(walk.tangent.name, "Passenger.Walk.tangentTex");
    EXPECT_EQ(walk.position.width, 1024);
    EXPECT_EQ(walk.position.height, 32);
    // Texel (v, f): vertex v's position at frame f (f x 1/32 s); past the vertices, clear.
    const auto texel = [&](const BakedTexture& t, int v, int f) { return t.texels[static_cast<size_t>(f * t.width + v)]; };
    EXPECT_EQ(texel(walk.position, 7, 16).x, 7.0f);
    EXPECT_FLOAT_EQ(texel(walk.position, 7, 16).y, 0.5f);
    EXPECT_EQ(texel(walk.normal, 599, 31).y, 1.0f);
    EXPECT_EQ(texel(walk.tangent, 3, 3).x, 1.0f);
    EXPECT_EQ(texel(walk.position, 600, 0).w, 0.0f);
    EXPECT_EQ(clips[1].frames, 2);
}

TEST(VertIdxToUv, EachVertexFindsItsColumn) {
    const auto uvs = VertIdxToUv::Coordinates(600);
    ASSERT_EQ(uvs.size(), 600u);
    EXPECT_FLOAT_EQ(uvs[0].x, 0.5f / 1024);
    EXPECT_FLOAT_EQ(uvs[599].x, 599.5f / 1024);
    EXPECT_EQ(uvs[10].y, 0.0f);
    EXPECT_TRUE(VertIdxToUv::Coordinates(0).empty());
}

TEST(HallowingsWindowAnimations, TheDiceAnimatesAtMost74) {
    EXPECT_TRUE(HallowingsWindowAnimations::DiceAnimates(0));
    EXPECT_TRUE(HallowingsWindowAnimations::DiceAnimates(74));
    EXPECT_FALSE(HallowingsWindowAnimations::DiceAnimates(75));
    EXPECT_FALSE(HallowingsWindowAnimations::DiceAnimates(100));
}

}  // namespace content_tools_tests
}  // namespace airport
