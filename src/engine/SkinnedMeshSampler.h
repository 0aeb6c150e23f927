#pragma once
// What the content tools need of an animated, skinned model: its vertex count, its clips (name and
// length) and the baked mesh of a clip at a time (positions, normals, tangents per vertex). The
// engine's models are art data not on this machine; a tool's caller supplies the sampler.
#include <string>
#include <vector>

#include "engine/Vector3.h"
#include "engine/Vector4.h"

namespace airport::engine {

class ISkinnedMeshSampler {
public:
    struct Clip {
        std::string name;
        float length = 0;  // seconds
    };
    virtual ~ISkinnedMeshSampler() = default;
    virtual int VertexCount() const = 0;
    virtual std::vector<Clip> Clips() const = 0;
    // The skinned mesh of `clip` at `time` seconds, baked: VertexCount() entries each.
    virtual void Sample(int clip, float time, std::vector<Vector3>& positions, std::vector<Vector3>& normals,
                        std::vector<Vector4>& tangents) const = 0;
};

}  // namespace airport::engine
