/*
 * Keeps the running steps' texts in one shared observable list that the Start and End helpers edit
 * and the loading screen reads. The reset replaces the whole list, so a reference from
 * LoadingTexts must not be kept across it.
 */
#include "game/services/startup/FirstLoading.h"

#include <memory>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"

namespace airport {
namespace {

std::unique_ptr<rx::ReactiveCollection<std::string>>& Texts() {
    static auto texts = std::make_unique<rx::ReactiveCollection<std::string>>();
    return texts;
}
const RuntimeReset kReset("services.FirstLoading", [] { Texts() = std::make_unique<rx::ReactiveCollection<std::string>>(); });

}  // namespace

const rx::ReactiveCollection<std::string>& FirstLoading::LoadingTexts() { return *Texts(); }

void FirstLoading::Start(const std::string& text) { Texts()->Add(text); }

void FirstLoading::End(const std::string& text) { Texts()->Remove(text); }

void FirstLoading::StartRunningSimulation() {
    Texts()->Add(RunningSimulationKey);
    // Checked after the add, so a count of 1 means the simulation is alone.
    if (Texts()->Count() > 1) engine::Debug::LogError(kSimulationNotAloneError);
}

void FirstLoading::OverrideFirstText(const std::string& text) {
    rx::ReactiveCollection<std::string>& texts = *Texts();
    if (texts.Count() > 0) texts.RemoveAt(0);
    texts.Insert(0, text);
}

std::string FirstLoading::DisplayText() {
    const rx::ReactiveCollection<std::string>& texts = *Texts();
    if (texts.Count() == 0) return {};
    std::string joined;
    // "Loading save" and "Loading trucks" give "Loading save & Loading trucks...".
    for (int i = 0; i < texts.Count(); ++i) joined += (i ? " & " : "") + texts[i];
    return joined + "...";
}

}  // namespace airport
