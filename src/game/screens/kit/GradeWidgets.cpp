/*
 * Paints performance grades and contract states onto text and image parts, skipping parts that are
 * null. PerformanceDisplay builds its state-to-sprite table in Awake, and SetInfo reads it
 * together with the gradient, so Awake has to come first for the icons to appear.
 * ContractStateDisplay needs no such setup and picks its text, sprite and colour on each call.
 */
#include "game/screens/kit/GradeWidgets.h"

#include "engine/ui/Graphic.h"
#include "game/data/core/Colors.h"
#include "game/data/core/Ranking.h"
#include "game/data/core/RankingExtensions.h"

namespace airport {
namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};

engine::Color WithAlpha(engine::Color c, float alpha) {
    c.a = alpha;
    return c;
}

}  // namespace

void PerformanceDisplay::Awake() {
    _stateIcon = {{State::None, std::string()},
                  {State::Success, parts_.goodPerformanceSprite},
                  {State::Failure, parts_.badPerformanceSprite},
                  {State::Warning, parts_.warningSprite}};
}

float PerformanceDisplay::GradientTime(int performance) {
    // APlus (0) would divide by 0: it takes the gradient's start.
    if (performance == 0) return 0.0f;
    // Worked values: 1 gives 0, 2 gives 0.5, 4 gives 0.75 and 6 about 0.83, so 0 and 1 share the
    // gradient's start and the steps shrink as the grade worsens.
    return 1.0f - 1.0f / static_cast<float>(performance);
}

void PerformanceDisplay::SetInfo(int performance, bool inProgress, State state) {
    if (parts_.grade) parts_.grade->SetText(RankingExtensions::Convert(static_cast<Ranking>(performance)));
    // The alpha replaces whatever the gradient holds, so only inProgress decides the fading.
    const engine::Color c = WithAlpha(parts_.colorGradient.Evaluate(GradientTime(performance)), inProgress ? 0.3f : 1.0f);
    SetColor(c);
    if (parts_.state) {
        parts_.state->SetEnabled(state != State::None);
        const auto icon = _stateIcon.find(state);
        // A state absent from the table, as before Awake, falls back to an empty sprite name.
        parts_.state->sprite = icon == _stateIcon.end() ? std::string() : icon->second;
        parts_.state->color = c;
    }
}

void PerformanceDisplay::SetInfoForNoService(bool inProgress) {
    if (parts_.grade) {
        parts_.grade->SetText("-");
        parts_.grade->color = WithAlpha(kWhite, inProgress ? 0.3f : 1.0f);
    }
    // Transparent black hides the border without disabling it, so the next SetColor brings it
    // back.
    if (parts_.border) parts_.border->color = {0, 0, 0, 0};
    if (parts_.state) parts_.state->SetEnabled(false);
}

// The state icon is left out; SetInfo tints it separately.
void PerformanceDisplay::SetColor(engine::Color color) {
    if (parts_.grade) parts_.grade->color = color;
    if (parts_.border) parts_.border->color = color;
}

void PerformanceDisplay::Clear() {
    if (parts_.grade) parts_.grade->SetText("-");
    if (parts_.state) parts_.state->SetEnabled(false);
    SetColor(WithAlpha(kWhite, 0.3f));
}

void ContractStateDisplay::SetState(ContractState state) {
    const char* text = nullptr;
    const std::string* sprite = nullptr;
    engine::Color color = kWhite;
    switch (state) {
        case ContractState::InProgress:
            text = kInProgressText;
            sprite = &parts_.inProgressImage;
            break;
        case ContractState::Breakdown:
            text = kFailedText;
            sprite = &parts_.failedImage;
            color = Colors::NegativeValue;
            break;
        case ContractState::Succeeded:
            text = kSucceededText;
            sprite = &parts_.successImage;
            color = Colors::PositiveValue;
            break;
        // Returning here keeps the sprite pointer from being dereferenced while null, since the
        // cases above all set it.
        default: return;
    }
    if (parts_.text) parts_.text->SetText(text);
    if (parts_.image) {
        parts_.image->sprite = *sprite;
        parts_.image->color = color;
    }
}

}  // namespace airport
