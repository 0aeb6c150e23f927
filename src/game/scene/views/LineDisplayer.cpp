/*
 * Builds line objects under one parent and takes them down again, while a separate static list
 * holds the known lines by reference. Awake has to run first, as it makes the parent the lines
 * hang from. Removing a line drops it from the list and then destroys its object; the runtime
 * reset empties the list only.
 */
#include "game/scene/views/LineDisplayer.h"

#include <algorithm>

#include "base/RuntimeRegistry.h"
#include "engine/GameObject.h"

namespace airport {
namespace {

const RuntimeReset kReset("views.LineDisplayer", [] { LineDisplayer::CurrentLines().clear(); });

// Lines are held by reference: one destroyed with its parent (a scene change) is skipped.
void DestroyLineObject(const engine::Ref<engine::LineRenderer>& line) {
    if (engine::LineRenderer* alive = line.Get()) engine::Object::Destroy(alive->gameObject());
}

void Forget(const engine::Ref<engine::LineRenderer>& line) {
    auto& known = LineDisplayer::CurrentLines();
    // Entries match by live pointer, so forgetting a line that is already gone drops the other
    // dead entries too.
    known.erase(std::remove_if(known.begin(), known.end(), [&line](const engine::Ref<engine::LineRenderer>& k) { return k.Get() == line.Get(); }),
                known.end());
}

}  // namespace

std::vector<engine::Ref<engine::LineRenderer>>& LineDisplayer::CurrentLines() {
    static std::vector<engine::Ref<engine::LineRenderer>> lines;
    return lines;
}

LineDisplayer* LineDisplayer::CreateInScene() {
    return engine::GameObject::Create("LineDisplayer")->AddComponent<LineDisplayer>();
}

void LineDisplayer::Awake() {
    Tinkerholt::Singleton<LineDisplayer>::Awake();
    // A displayer that is not the instance stops here, with no template and no lines parent.
    if (Instance() != this) return;
    // The template stays inactive: only its copies draw.
    engine::GameObject* templateObject = engine::GameObject::Create("LineTemplate", transform());
    _lineTemplate = templateObject->AddComponent<engine::LineRenderer>();
    _lineTemplate->SetUseWorldSpace(true);
    templateObject->SetActive(false);
    _linesParent = engine::GameObject::Create("Lines", transform())->transform();
}

engine::LineRenderer* LineDisplayer::CreateLine(const std::vector<engine::Vector3>& worldPositions, engine::Color lineColor, float lineWidth) {
    engine::GameObject* object = engine::GameObject::Create("Line", _linesParent);
    auto* line = object->AddComponent<engine::LineRenderer>();
    // Only the world-space flag is read from the template; the rest comes from the arguments.
    line->SetUseWorldSpace(_lineTemplate ? _lineTemplate->UseWorldSpace() : true);
    line->SetStartColor(lineColor);
    line->SetEndColor(lineColor);
    line->SetStartWidth(lineWidth);
    line->SetEndWidth(lineWidth);
    line->SetPositions(worldPositions);
    return line;
}

void LineDisplayer::RemoveLine(const engine::Ref<engine::LineRenderer>& line) {
    Forget(line);
    DestroyLineObject(line);
}

void LineDisplayer::RemoveLines(const std::vector<engine::Ref<engine::LineRenderer>>& lines) {
    for (const auto& line : lines) Forget(line);
    for (const auto& line : lines) DestroyLineObject(line);
}

void LineDisplayer::ClearAllLines() {
    CurrentLines().clear();
    if (!_linesParent) return;
    // Counting down keeps the remaining indexes valid even if a child leaves the parent at once:
    // three children go as 2, 1, 0.
    for (int i = _linesParent->ChildCount() - 1; i >= 0; --i) engine::Object::Destroy(_linesParent->GetChild(i)->gameObject());
}

}  // namespace airport
