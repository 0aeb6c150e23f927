/*
 * Builds a placed buildable for a test in one constructor call and then exposes its pieces.
 * Configuration and skin come first, next the game object with its components, and last the
 * optional site, arrow and view, since the later parts are hung on or handed to the earlier ones.
 * The view's model is made by a prefab callback, which writes the components it creates into the
 * fixture's own parts, where the accessors find them. That callback keeps a pointer into the
 * fixture, so the fixture has to stay at one address while the controller can still build a view.
 */
#pragma once
// A placed buildable with a view controller and one skin whose model carries a BuildableView, a
// grey-scale renderer over two meshes and, when asked, an equipment state manager; plus the
// construction site and the arrow. The game is tagged ready so every status change refreshes the
// visuals. The buildable is a DebugBuildable, which the visuals never save.
#include <memory>
#include <string>
#include <vector>

#include "game/scene/buildables/core/BuildableView.h"
#include "game/scene/buildables/core/BuildableViewController.h"
#include "game/scene/buildables/core/DebugBuildable.h"
#include "game/scene/buildables/core/EquipmentStateManager.h"
#include "game/scene/buildables/core/GreyScaleRenderer.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/ScriptableObject.h"
#include "engine/Transform.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableSkin.h"

namespace airport::testing {

// Borrowed pointers into the model, filled by the prefab callback below. They stay null, and the
// mesh list empty, when the fixture is made without a view.
struct ViewParts {
    BuildableView* view = nullptr;
    GreyScaleRenderer* grey = nullptr;
    // Also null when a view exists but the fixture was made with `withStateManager` false.
    EquipmentStateManager* stateManager = nullptr;
    // In creation order: index 0 is "Body" and index 1 is "Screen".
    std::vector<engine::MeshRenderer*> meshes;
};

// B: the buildable's class (a DebugBuildable, or a test kind derived from it).
template <class B = DebugBuildable>
class ViewFixtureOf {
public:
    // `withStateManager` puts a plain EquipmentStateManager on the model.
    explicit ViewFixtureOf(BuildableCategory category = BuildableCategory::TerminalService, int width = 3, int depth = 5,
                         bool withSite = true, bool withArrow = true, bool withView = true, bool withStateManager = true) {
        // Comes first, so the tag already holds while the components below are added and
        // configured.
        GameInitializationStatus::TagGameAsReady();
        // Owned by Resources, so they outlive the scene objects until the next reset.
        static int made = 0;
        // The count goes up with each fixture of the same B and is not reset, so the first gets
        // config_1 and skin_1, the second config_2 and skin_2, and resource paths are not reused
        // among them.
        ++made;
        config_ = static_cast<BuildableConfiguration*>(engine::Resources::Add(
            "tests/view_fixture/config_" + std::to_string(made), engine::ScriptableObject::CreateInstance<BuildableConfiguration>()));
        config_->SetGeneralInfo("check_in_desk_simple", "");
        config_->SetCategories(category, BuildableSubCategory::None);
        config_->SetSize(width, depth, true);
        skin_ = static_cast<BuildableSkin*>(engine::Resources::Add("tests/view_fixture/skin_" + std::to_string(made),
                                                                  engine::ScriptableObject::CreateInstance<BuildableSkin>()));
        skin_->Set("check_in_desk_default", "SP_Desk");

        object = engine::GameObject::Create("CheckInDesk");
        buildable = object->AddComponent<B>();
        buildable->SetConfiguration(config_);
        controller = object->AddComponent<BuildableViewController>();
        if (withSite) {
            site = engine::GameObject::Create("ConstructionSite", object->transform())->transform();
            // Starts inactive, so a test that later finds it active knows that the visuals
            // switched it on. The arrow is treated the same way.
            site->gameObject()->SetActive(false);
            buildable->SetConstructionSite(site);
        }
        if (withArrow) {
            arrow = engine::GameObject::Create("Arrow", object->transform())->transform();
            arrow->gameObject()->SetActive(false);
            buildable->SetArrowTransform(arrow);
        }
        if (withView) {
            ViewParts* parts = &parts_;
            // The flag is captured by value because the constructor's parameter is gone once the
            // constructor returns, while the template stays with the controller. The parts are
            // captured by address, so building the model again overwrites the pointers of the
            // former one.
            controller->SetViewTemplate(skin_->Id(), engine::Prefab("CheckInDesk_View", [parts, withStateManager](engine::GameObject& root) {
                                            parts->view = root.AddComponent<BuildableView>();
                                            parts->grey = root.AddComponent<GreyScaleRenderer>();
                                            // Without this a second build of the model would leave
                                            // four entries, the first two belonging to the old
                                            // model.
                                            parts->meshes.clear();
                                            for (const char* name : {"Body", "Screen"}) {
                                                engine::GameObject* mesh = engine::GameObject::Create(name, root.transform());
                                                mesh->AddComponent<engine::MeshFilter>(std::string("Meshes/") + name);
                                                auto* renderer = mesh->AddComponent<engine::MeshRenderer>();
                                                renderer->AddMaterial(name);
                                                parts->meshes.push_back(renderer);
                                            }
                                            // Gives Screen a local position of its own, so a test
                                            // can tell whether a mesh's offset from the root is
                                            // respected.
                                            parts->meshes[1]->transform()->SetLocalPosition({0.5f, 1.0f, -0.5f});
                                            parts->grey->SetMeshRenderers(parts->meshes);
                                            parts->view->SetGreyScaleRenderer(parts->grey);
                                            // The null branch matters as well: it replaces
                                            // whatever an earlier build left in the field.
                                            parts->stateManager = withStateManager ? root.AddComponent<EquipmentStateManager>() : nullptr;
                                            parts->view->SetEquipmentStateManager(parts->stateManager);
                                        }));
            buildable->ViewController();  // gives the controller its buildable, as SetSkinAndApply does
            // Needs the template registered above under this skin's id, and the buildable handed
            // over in the line before.
            controller->SwitchView(skin_);
        }
    }

    // A copy would carry pointers to the first fixture's objects, and its template callback would
    // go on writing into the first fixture's parts.
    ViewFixtureOf(const ViewFixtureOf&) = delete;
    ViewFixtureOf& operator=(const ViewFixtureOf&) = delete;

    BuildableConfiguration& Config() { return *config_; }
    const ViewParts& Parts() const { return parts_; }
    // Null when the fixture was built without a view.
    engine::Transform* ViewTransform() const { return parts_.view ? parts_.view->transform() : nullptr; }

    engine::GameObject* object = nullptr;
    // Typed as B, so members that a test kind adds can be reached without a cast.
    B* buildable = nullptr;
    BuildableViewController* controller = nullptr;
    engine::Transform* site = nullptr;
    engine::Transform* arrow = nullptr;

private:
    BuildableConfiguration* config_ = nullptr;
    BuildableSkin* skin_ = nullptr;
    ViewParts parts_;
};

using ViewFixture = ViewFixtureOf<>;

}  // namespace airport::testing
