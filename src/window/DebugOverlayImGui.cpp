#include "window/DebugOverlayImGui.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace airport::window {
namespace {
constexpr size_t kFieldBytes = 256;
const ImVec4 kSelected{0.75f, 0.45f, 0.10f, 1.0f};
}  // namespace

DebugOverlayImGui::DebugOverlayImGui(SDL_Window* window, SDL_Renderer* renderer) : window_(window) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Nothing written beside the game: no layout file, no log file.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForSDLRenderer(window);
    ImGui_ImplSDLRenderer_Init(renderer);
}

DebugOverlayImGui::~DebugOverlayImGui() {
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool DebugOverlayImGui::TakeEvent(const SDL_Event& event) {
    if (!shown_) return false;
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL: return io.WantCaptureMouse;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // The developer's key for the panel always reaches the game.
        if (event.key.keysym.sym == SDLK_F10) return false;
        return io.WantCaptureKeyboard;
    case SDL_TEXTINPUT: return io.WantTextInput;
    default: return false;
    }
}

void DebugOverlayImGui::TakeActions(std::vector<engine::DebugOverlayAction>& actions) {
    actions.insert(actions.end(), actions_.begin(), actions_.end());
    actions_.clear();
}

void DebugOverlayImGui::Draw(const engine::DebugOverlay& overlay) {
    shown_ = true;
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(16, 96), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(520, 560), ImGuiCond_FirstUseEver);
    bool open = true;
    if (ImGui::Begin(overlay.title.c_str(), &open)) {
        if (!overlay.message.empty()) {
            ImGui::TextWrapped("%s", overlay.message.c_str());
            ImGui::Separator();
        }
        std::string section = "\x01";
        bool sectionOpen = true;
        bool sameLine = false;
        for (const engine::DebugOverlayItem& item : overlay.items) {
            if (item.group != section) {
                section = item.group;
                sameLine = false;
                sectionOpen = section.empty() || ImGui::CollapsingHeader(section.c_str(), ImGuiTreeNodeFlags_DefaultOpen);
            }
            if (!sectionOpen) continue;
            ImGui::PushID(item.name.c_str());
            switch (item.kind) {
            case engine::DebugOverlayItemKind::Button:
                // Buttons flow side by side while they fit; a selected one is coloured.
                if (sameLine) {
                    const ImGuiStyle& style = ImGui::GetStyle();
                    const float right = ImGui::GetItemRectMax().x + style.ItemSpacing.x + ImGui::CalcTextSize(item.label.c_str()).x +
                                        2 * style.FramePadding.x;
                    if (right <= ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x) ImGui::SameLine();
                }
                if (item.on) ImGui::PushStyleColor(ImGuiCol_Button, kSelected);
                if (ImGui::Button(item.label.c_str())) actions_.push_back({engine::DebugOverlayAction::Kind::Run, item.name, {}});
                if (item.on) ImGui::PopStyleColor();
                sameLine = true;
                break;
            case engine::DebugOverlayItemKind::Field: {
                sameLine = false;
                auto [found, added] = fields_.try_emplace(item.name, item.text);
                std::array<char, kFieldBytes> buffer{};
                std::strncpy(buffer.data(), found->second.c_str(), kFieldBytes - 1);
                ImGui::SetNextItemWidth(220);
                if (ImGui::InputTextWithHint("##field", item.hint.c_str(), buffer.data(), buffer.size())) found->second = buffer.data();
                ImGui::SameLine();
                if (ImGui::Button(item.label.c_str())) actions_.push_back({engine::DebugOverlayAction::Kind::Run, item.name, found->second});
                break;
            }
            case engine::DebugOverlayItemKind::Toggle: {
                sameLine = false;
                bool on = item.on;
                if (ImGui::Checkbox(item.label.c_str(), &on)) actions_.push_back({engine::DebugOverlayAction::Kind::Run, item.name, on ? "1" : "0"});
                break;
            }
            case engine::DebugOverlayItemKind::Text:
                sameLine = false;
                if (item.fraction >= 0) ImGui::ProgressBar(item.fraction, ImVec2(-1, 0), item.text.c_str());
                else ImGui::TextUnformatted(item.text.empty() ? " " : item.text.c_str());
                break;
            case engine::DebugOverlayItemKind::Choice:
                sameLine = false;
                ImGui::SetNextItemWidth(260);
                if (ImGui::BeginCombo(item.label.c_str(), item.text.c_str())) {
                    for (const std::string& option : item.options)
                        if (ImGui::Selectable(option.c_str(), option == item.text))
                            actions_.push_back({engine::DebugOverlayAction::Kind::Run, item.name, option});
                    ImGui::EndCombo();
                }
                break;
            }
            ImGui::PopID();
        }
    }
    ImGui::End();
    if (!open) actions_.push_back({engine::DebugOverlayAction::Kind::Close, {}, {}});
    ImGui::Render();
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    // A field being typed in needs the keyboard's text.
    const bool wantsText = ImGui::GetIO().WantTextInput;
    if (wantsText != textInput_) {
        textInput_ = wantsText;
        if (wantsText) SDL_StartTextInput();
    }
}

}  // namespace airport::window
