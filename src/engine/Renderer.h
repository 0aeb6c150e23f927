#pragma once
// What draws an object: its materials (owned, one instance per renderer, as the engine's
// renderer.materials) and whether it is shown. Headless: the window that draws the scene reads
// this state later; game code only sets it.
//
// MeshRenderer draws the mesh of the MeshFilter on the same object; MeshFilter names that mesh,
// or holds one built in code (a procedural Mesh), which is drawn in its place.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/MaterialPropertyBlock.h"

namespace airport::engine {

class Mesh;

class Renderer : public Component {
public:
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

    // The first material, or null when the renderer has none.
    Material* GetMaterial() const { return materials_.empty() ? nullptr : materials_.front().get(); }
    std::vector<Material*> Materials() const;
    // Appends a new material instance and gives it.
    Material* AddMaterial(std::string name = "Default-Material");
    // Drops every material (a renderer with a missing material).
    void ClearMaterials() { materials_.clear(); }
    // The renderer's own overrides of its material's values: read into `block`, written back whole.
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = propertyBlock_; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }
    const MaterialPropertyBlock& PropertyBlock() const { return propertyBlock_; }

    std::string TypeName() const override { return "Renderer"; }

protected:
    Renderer() = default;

private:
    std::vector<std::unique_ptr<Material>> materials_;
    MaterialPropertyBlock propertyBlock_;
    bool enabled_ = true;
};

class MeshRenderer final : public Renderer {
public:
    MeshRenderer() = default;
    std::string TypeName() const override { return "MeshRenderer"; }
};

class MeshFilter final : public Component {
public:
    MeshFilter() = default;
    explicit MeshFilter(std::string mesh) : mesh_(std::move(mesh)) {}
    // The mesh by the name the scene layer loads; empty when none is set.
    const std::string& SharedMesh() const { return mesh_; }
    void SetSharedMesh(std::string mesh) { mesh_ = std::move(mesh); }
    // The mesh built in code; null when the filter names a mesh.
    const std::shared_ptr<Mesh>& GetMesh() const { return built_; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { built_ = std::move(mesh); }
    std::string TypeName() const override { return "MeshFilter"; }

private:
    std::string mesh_;
    std::shared_ptr<Mesh> built_;
};

}  // namespace airport::engine
