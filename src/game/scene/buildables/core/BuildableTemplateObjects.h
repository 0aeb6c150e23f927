#pragma once
// A buildable template as a placed object, the form the builder's zones name what they accept in:
// one inactive scene object per configuration, holding the kind's component with its
// configuration, never woken, initialized nor registered. Made on first request, kept for the run.
#include "game/scene/buildables/core/Buildable.h"
#include "engine/GameObject.h"
#include "game/data/config/BuildableConfiguration.h"

namespace airport {

class BuildableTemplateObjects {
public:
    // The template object of the configuration, of the kind Kind; null for no configuration.
    template <class Kind>
    static Kind* Get(BuildableConfiguration* configuration) {
        if (!configuration) return nullptr;
        if (auto* kept = dynamic_cast<Kind*>(Find(configuration))) return kept;
        engine::GameObject* object = engine::GameObject::Create(configuration->Id() + " (template)");
        object->SetActive(false);
        Kind* buildable = object->AddComponent<Kind>();
        buildable->SetConfiguration(configuration);
        Keep(configuration, buildable);
        return buildable;
    }

    // The template object of the configuration with its own kind's component (the builder's
    // catalogue models); null for no configuration or a kind that is not a buildable.
    static Buildable* Of(BuildableConfiguration* configuration);

private:
    static Buildable* Find(const BuildableConfiguration* configuration);
    static void Keep(const BuildableConfiguration* configuration, Buildable* buildable);
};

}  // namespace airport
