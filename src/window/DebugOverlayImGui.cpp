/*
 * Draws the developer overlay with Dear ImGui and turns clicks in it into queued actions. The
 * constructor sets up the ImGui context and its SDL backends, and Draw builds and renders a
 * complete ImGui frame from the items it is given. Draw also sets shown_, without which TakeEvent
 * leaves events to the game. Actions wait in actions_ until TakeActions hands them over, and typed
 * field texts live on between frames in fields_, by item name.
 */
#include "window/DebugOverlayImGui.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>


namespace airport::window {
namespace {
// Counts the closing zero, so a field holds at most 255 bytes of text.
constexpr size_t kFieldBytes = 256;
const ImVec4 kSelected{0.75f, 0.45f, 0.10f, 1.0f};
constexpr const char* kIconFontCandidates[] = {
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
    "/usr/share/fonts/TTF/MaterialIcons-Regular.ttf",
};
// The icon font's private-use range, merged into the panel's font.
const ImWchar kIconRange[] = {0xE000, 0xF8FF, 0};

ImU32 ToColor(const std::array<float, 4>& c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c[0], c[1], c[2], c[3])); }

// Encodes one codepoint in one to three bytes, which reaches 0xFFFF and so covers kIconRange. The
// start of that range, 0xE000, becomes the bytes EE 80 80.
std::string Utf8(uint32_t codepoint) {
    std::string out;
    if (codepoint < 0x80) {
        out += static_cast<char>(codepoint);
    } else if (codepoint < 0x800) {
        out += static_cast<char>(0xC0 | (codepoint >> 6));
        out += static_cast<char>(0x80 | (codepoint & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (codepoint >> 12));
        out += static_cast<char>(0x80 | ((codepoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codepoint & 0x3F));
    }
    return out;
}
}  // namespace

// The context must exist before any other ImGui call, and the backends attach to it last. The
// destructor undoes this in reverse order.
DebugOverlayImGui::DebugOverlayImGui(SDL_Window* window, SDL_Renderer* renderer) : window_(window) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Nothing written beside the game: no layout file, no log file.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    // The rows' icons are the icon font's glyphs, merged into the default font when it is there
    // (without it they draw as small squares of their colour).
    io.Fonts->AddFontDefault();
    for (const char* candidate : kIconFontCandidates) {
        // Tried with fopen first, because ImGui asserts on a font file it cannot open. The first
        // file that opens ends the search, even if loading it then fails.
        if (FILE* file = std::fopen(candidate, "rb")) {
            std::fclose(file);
            ImFontConfig merge;
            merge.MergeMode = true;
            merge.PixelSnapH = true;
            // ImGui keeps the pointer to the glyph ranges until the font atlas is built, so
            // kIconRange has to outlive this constructor.
            iconFont_ = io.Fonts->AddFontFromFileTTF(candidate, 13.0f, &merge, kIconRange) != nullptr;
            break;
        }
    }
    ImGui_ImplSDL2_InitForSDLRenderer(window);
    ImGui_ImplSDLRenderer_Init(renderer);
}

DebugOverlayImGui::~DebugOverlayImGui() {
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

// While shown, ImGui sees each event, also those the game gets as well. The capture flags were
// worked out in the last NewFrame, so the answer follows the overlay as it was last drawn. Other
// kinds, such as window events, are left to the game.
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
    // Appended, so actions already in the caller's list stay; clearing the queue afterwards hands
    // each one over once.
    actions.insert(actions.end(), actions_.begin(), actions_.end());
    actions_.clear();
}

// The invisible button reserves the row and moves ImGui's cursor past it; the rest is painted at
// absolute screen positions. Every row uses the id "##row", so the caller must have pushed an id
// of the item's own.
void DebugOverlayImGui::DrawRow(const engine::DebugOverlayItem& item) {
    ImDrawList* draw = ImGui::GetWindowDrawList();
    const ImGuiStyle& style = ImGui::GetStyle();
    const float lineHeight = ImGui::GetTextLineHeight();
    const float pad = 4.0f;
    const ImVec2 start = ImGui::GetCursorScreenPos();
    const float width = ImGui::GetContentRegionAvail().x;
    const float height = lineHeight + 2 * pad;
    // The whole row is the click; the cells are drawn over it.
    if (ImGui::InvisibleButton("##row", ImVec2(std::max(width, 1.0f), height)))
        actions_.push_back({engine::DebugOverlayAction::Kind::Run, item.name, {}});
    if (ImGui::IsItemHovered()) draw->AddRectFilled(start, ImVec2(start.x + width, start.y + height), ImGui::GetColorU32(ImGuiCol_FrameBgHovered));
    float x = start.x + pad + 2;
    const float y = start.y + pad;
    for (const engine::DebugOverlayCell& cell : item.cells) {
        const float cellStart = x;
        const float textWidth = cell.text.empty() ? 0 : ImGui::CalcTextSize(cell.text.c_str()).x;
        // At most the first two bytes of the badge are shown. A badge counts only in a cell that
        // also has an icon.
        const float badgeWidth = cell.badge.empty() ? 0 : ImGui::CalcTextSize(cell.badge.substr(0, 2).c_str()).x + 4;
        const float iconWidth = cell.icon.empty() ? 0 : std::max(lineHeight, badgeWidth) + 2;
        // With a line height of 13, a badge 18 wide and a text 30 wide, the icon takes 18 + 2 = 20
        // and the cell 20 + 30 + 8 = 58.
        const float cellWidth = iconWidth + textWidth + 2 * pad;
        if (cell.background[3] > 0) draw->AddRectFilled(ImVec2(x, start.y + 2), ImVec2(x + cellWidth, start.y + height - 2), ToColor(cell.background), 3);
        x += pad;
        if (!cell.icon.empty()) {
            if (!cell.badge.empty()) {
                draw->AddRectFilled(ImVec2(x, y), ImVec2(x + std::max(lineHeight, badgeWidth), y + lineHeight), ToColor(cell.badgeBackground), 2);
                const std::string letters = cell.badge.substr(0, 2);
                draw->AddText(ImVec2(x + 2, y), ToColor(cell.iconColor), letters.c_str());
            } else if (cell.glyph != 0 && iconFont_) {
                draw->AddText(ImVec2(x, y), ToColor(cell.iconColor), Utf8(cell.glyph).c_str());
            } else {
                // No look, or no icon font: a small square of the look's colour (magenta: no look).
                draw->AddRectFilled(ImVec2(x + 2, y + 2), ImVec2(x + lineHeight - 2, y + lineHeight - 2),
                                    cell.glyph != 0 ? ToColor(cell.iconColor) : IM_COL32(255, 0, 200, 255));
            }
            x += iconWidth;
        }
        if (!cell.text.empty()) draw->AddText(ImVec2(x, y), ImGui::GetColorU32(ImGuiCol_Text), cell.text.c_str());
        // Reckoned from cellStart, because x has moved past the padding and the icon but not past
        // the text.
        x = cellStart + cellWidth + style.ItemSpacing.x;
    }
    if (item.outline[3] > 0) draw->AddRect(ImVec2(start.x + 1, start.y + 1), ImVec2(start.x + width - 1, start.y + height - 1), ToColor(item.outline), 3, 0, 3);
}

void DebugOverlayImGui::Draw(const engine::DebugOverlay& overlay) {
    shown_ = true;
    // Both backends must start their frame before ImGui::NewFrame, which uses the display size and
    // input they supply.
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    // Position and size apply the first time only. As no layout file is kept, each run starts from
    // them again.
    ImGui::SetNextWindowPos(ImVec2(16, 96), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(520, 560), ImGuiCond_FirstUseEver);
    // The window's cross clears this for one frame, which queues a Close action below. The panel
    // itself goes only when the caller stops drawing it.
    bool open = true;
    if (ImGui::Begin(overlay.title.c_str(), &open)) {
        if (!overlay.message.empty()) {
            ImGui::TextWrapped("%s", overlay.message.c_str());
            ImGui::Separator();
        }
        // Differs from the empty string, so a first item without a group also goes through the
        // change of section.
        std::string section = "\x01";
        bool sectionOpen = true;
        bool sameLine = false;
        for (const engine::DebugOverlayItem& item : overlay.items) {
            // A header is made at each change of group, so the items of a group must stand
            // together in the list.
            if (item.group != section) {
                section = item.group;
                sameLine = false;
                sectionOpen = section.empty() || ImGui::CollapsingHeader(section.c_str(), ImGuiTreeNodeFlags_DefaultOpen);
            }
            if (!sectionOpen) continue;
            // Keeps equal labels and the shared "##field" and "##row" ids apart, so item names
            // must differ within the panel.
            ImGui::PushID(item.name.c_str());
            switch (item.kind) {
            case engine::DebugOverlayItemKind::Button:
                // Buttons flow side by side while they fit; a selected one is coloured.
                if (sameLine) {
                    const ImGuiStyle& style = ImGui::GetStyle();
                    // The right edge the button would have. After a button ending at 200, with
                    // spacing 8, a label 50 wide and padding 4, that is 266.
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
                // item.text fills the field only when its name first appears; after that the typed
                // text wins, even if item.text changes.
                auto [found, added] = fields_.try_emplace(item.name, item.text);
                std::array<char, kFieldBytes> buffer{};
                // The buffer starts zeroed and its last byte is never written, so a text cut at
                // 255 bytes is still terminated.
                std::strncpy(buffer.data(), found->second.c_str(), kFieldBytes - 1);
                ImGui::SetNextItemWidth(220);
                if (ImGui::InputTextWithHint("##field", item.hint.c_str(), buffer.data(), buffer.size())) found->second = buffer.data();
                ImGui::SameLine();
                if (ImGui::Button(item.label.c_str())) actions_.push_back({engine::DebugOverlayAction::Kind::Run, item.name, found->second});
                break;
            }
            case engine::DebugOverlayItemKind::Toggle: {
                sameLine = false;
                // The checkbox changes a copy. The action carries the wanted state, and the tick
                // follows once the caller passes an item with it.
                bool on = item.on;
                if (ImGui::Checkbox(item.label.c_str(), &on)) actions_.push_back({engine::DebugOverlayAction::Kind::Run, item.name, on ? "1" : "0"});
                break;
            }
            case engine::DebugOverlayItemKind::Text:
                sameLine = false;
                // A negative fraction means a plain line of text; from 0 up it is a bar across the
                // panel with the text on it.
                if (item.fraction >= 0) ImGui::ProgressBar(item.fraction, ImVec2(-1, 0), item.text.c_str());
                else ImGui::TextUnformatted(item.text.empty() ? " " : item.text.c_str());
                break;
            case engine::DebugOverlayItemKind::Row: {
                sameLine = false;
                DrawRow(item);
                break;
            }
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
    // ImGui needs End after each Begin, also when Begin returned false for a collapsed window.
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
