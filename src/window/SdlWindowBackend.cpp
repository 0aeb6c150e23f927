// The window library: draws the engine's DrawList with SDL2's 2D renderer, the texts with
// SDL2_ttf, and writes screenshots with libpng. Loaded at run time by engine::Window (only when a
// window is asked for), so nothing of the headless game links or loads SDL. It reads only the plain
// data of engine/render/DrawList.h and calls nothing of the engine.
#include <SDL.h>
#include <SDL_ttf.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/Input.h"
#include "engine/render/WindowBackend.h"
#if AIRPORT_DEV_TOOLS
#include "window/DebugOverlayImGui.h"
#endif

namespace airport::window {
namespace {

using engine::DrawColor;
using engine::DrawList;
using engine::DrawShape;
using engine::DrawShapeKind;
using engine::DrawTextAlign;
using engine::DrawView;
using engine::KeyCode;
using engine::WindowEvent;
using engine::WindowEventType;

constexpr DrawColor kLabel{255, 255, 255, 255};
constexpr DrawColor kShadow{0, 0, 0, 200};
constexpr int kLabelFontSize = 13;
constexpr float kMinLabelPixels = 60.0f;  // shapes narrower on screen carry no name
// For polygons this is the width on screen, for boxes the shorter side; anything below it gets no
// debug outline.
constexpr float kMinOutlinePixels = 6.0f;
constexpr int kDiscSegments = 12;
// Checked once a frame, after drawing. Above it the whole text cache is dropped and fills again
// from the next frame on.
constexpr std::size_t kMaxCachedTexts = 1024;

// Debian's fonts-dejavu-core, then a few other common places.
constexpr const char* kFontCandidates[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",
};

constexpr const char* kIconFontCandidates[] = {
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
    "/usr/share/fonts/TTF/MaterialIcons-Regular.ttf",
};
constexpr DrawColor kPlaceholder{255, 0, 200, 255};

// Inline sprites are drawn as squares until sprites load: an untinted one in its index's colour.
DrawColor SpriteColor(int sprite) {
    static constexpr DrawColor kPalette[] = {{240, 190, 40, 255}, {90, 200, 90, 255}, {220, 80, 70, 255},
                                             {80, 150, 230, 255}, {200, 120, 220, 255}, {240, 140, 40, 255}};
    // Wraps round the six colours: sprite 8 gets entry 2. The index must not be negative, which
    // DrawText checks before it calls.
    return kPalette[static_cast<std::size_t>(sprite) % (sizeof kPalette / sizeof kPalette[0])];
}

// Letters and digits keep their SDL value, so KeyCode has to use the same numbers for them. The
// function keys are mapped by distance from F1, so F3 becomes KeyCode::F1 + 2. A result of 0 means
// a key the game does not know, and PollEvents drops it.
int ToKeyCode(SDL_Keycode key) {
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) return static_cast<int>(key);
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return static_cast<int>(KeyCode::Escape);
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return static_cast<int>(KeyCode::Return);
    case SDLK_BACKSPACE: return static_cast<int>(KeyCode::Backspace);
    case SDLK_TAB: return static_cast<int>(KeyCode::Tab);
    case SDLK_SPACE: return static_cast<int>(KeyCode::Space);
    case SDLK_PLUS:
    case SDLK_KP_PLUS: return static_cast<int>(KeyCode::Plus);
    case SDLK_MINUS:
    case SDLK_KP_MINUS: return static_cast<int>(KeyCode::Minus);
    case SDLK_EQUALS: return static_cast<int>(KeyCode::Equals);
    case SDLK_UP: return static_cast<int>(KeyCode::UpArrow);
    case SDLK_DOWN: return static_cast<int>(KeyCode::DownArrow);
    case SDLK_LEFT: return static_cast<int>(KeyCode::LeftArrow);
    case SDLK_RIGHT: return static_cast<int>(KeyCode::RightArrow);
    default: break;
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<int>(KeyCode::F1) + static_cast<int>(key - SDLK_F1);
    return 0;
}

// SDL counts left, middle, right, while the game's buttons run left 0, right 1, middle 2. The
// result -1 marks a button that PollEvents drops.
int ToButton(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
    }
}

SDL_Color ToSdl(DrawColor c) { return {c.r, c.g, c.b, c.a}; }

// Open must have succeeded before anything is drawn. Within a frame, Draw paints the list into the
// renderer and, when asked, copies the finished pixels to pixels_, which SavePng and KeptPixels
// read later. Glyphs, texts and pictures are turned into textures on first use and kept in maps.
// Except for FillAudio, which SDL calls on its audio thread, the methods share these members
// without locking, so they belong on one thread.
class SdlWindowBackend final : public engine::IWindowBackend {
public:
    // The order matters. Audio stops first, as its callback runs on another thread; the overlay's
    // backend still needs the renderer; textures go before the renderer that made them, and fonts
    // before TTF_Quit. The null pointers and the flags ttf_ and sdl_ tell which steps were
    // reached, so this also cleans up after an Open that failed half way.
    ~SdlWindowBackend() override {
        CloseAudio();
#if AIRPORT_DEV_TOOLS
        overlay_.reset();
#endif
        for (auto& [key, text] : texts_) SDL_DestroyTexture(text.texture);
        for (auto& [size, font] : fonts_) TTF_CloseFont(font);
        for (auto& [key, glyph] : glyphs_) SDL_DestroyTexture(glyph.texture);
        for (auto& [size, font] : iconFonts_) TTF_CloseFont(font);
        for (auto& [id, picture] : pictures_)
            if (picture.texture) SDL_DestroyTexture(picture.texture);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        if (ttf_) TTF_Quit();
        // The game starts SDL only for its window: all of it goes with the window.
        if (sdl_) SDL_Quit();
    }

    // Returns an empty string on success, otherwise the reason. On failure whatever was already
    // created stays in the members for the destructor to release.
    std::string Open(const engine::WindowSettings& settings) override {
        // A variable that is set but empty counts as unset. With an empty DISPLAY and
        // SDL_VIDEODRIVER=dummy, Open goes on because of the driver.
        const char* display = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        if (!(display && *display) && !(wayland && *wayland) && !(driver && *driver))
            return "no display: neither DISPLAY nor WAYLAND_DISPLAY is set (run it on a desktop, under Xvfb, or "
                   "with SDL_VIDEODRIVER=dummy)";
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::string("cannot open a display: ") + SDL_GetError();
        sdl_ = true;
        window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                                   settings.height, SDL_WINDOW_RESIZABLE);
        if (!window_) return std::string("cannot open a window: ") + SDL_GetError();
        // Without a screen there is no GPU to ask for: the software renderer straight away (trying
        // OpenGL there only loads and unloads the GL libraries).
        const std::string videoDriver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if (videoDriver != "offscreen" && videoDriver != "dummy") renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        // Also the fallback when a real screen offers no accelerated renderer.
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) return std::string("cannot draw in the window: ") + SDL_GetError();
        // Blending is the renderer's resting state. FillRect and FlushGeometry turn it off for
        // opaque shapes and must turn it on again, as the other drawing relies on it.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
#if AIRPORT_DEV_TOOLS
        overlay_ = std::make_unique<DebugOverlayImGui>(window_, renderer_);
#endif
        if (TTF_Init() != 0) return std::string("cannot start the font library: ") + TTF_GetError();
        ttf_ = true;
        fontPath_ = settings.fontPath;
        // The candidates are tried only when no path was given. A given path that cannot be loaded
        // ends in the error below, not in a fallback.
        if (fontPath_.empty())
            for (const char* candidate : kFontCandidates)
                if (std::FILE* f = std::fopen(candidate, "rb")) {
                    std::fclose(f);
                    fontPath_ = candidate;
                    break;
                }
        if (fontPath_.empty() || !Font(kLabelFontSize))
            return "no font: install fonts-dejavu-core (looked for " + std::string(kFontCandidates[0]) + ")";
        iconFontPath_ = settings.iconFontPath;
        if (iconFontPath_.empty())
            for (const char* candidate : kIconFontCandidates)
                if (std::FILE* f = std::fopen(candidate, "rb")) {
                    std::fclose(f);
                    iconFontPath_ = candidate;
                    break;
                }
        // Loading one size now shows whether the file is usable. Doing without it is no error:
        // with the path cleared, IconFont gives null at once, UI glyphs turn into placeholders and
        // the icons of a projected scene are left out.
        if (iconFontPath_.empty() || !IconFont(kLabelFontSize)) {
            iconFontPath_.clear();
            std::fprintf(stderr, "window: no icon font (install fonts-material-design-icons-iconfont): icons are drawn as placeholders\n");
        }
        return {};
    }

    // Closes a device opened earlier, then opens the default one. format is read for the sample
    // rate and the wanted buffer size, and gets back the size the device really uses. The audio
    // thread reads from ring until CloseAudio, so the ring must live at least that long.
    std::string OpenAudio(engine::AudioRing* ring, engine::AudioFormat& format) override {
        CloseAudio();
        if (!ring) return "no sound to play";
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::string("cannot start the audio: ") + SDL_GetError();
        audioInit_ = true;
        SDL_AudioSpec want{};
        want.freq = format.sampleRate;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = static_cast<Uint16>(format.deviceBufferFrames);
        want.callback = &SdlWindowBackend::FillAudio;
        want.userdata = ring;
        SDL_AudioSpec have{};
        // The frames must stay stereo floats at our rate (the ring holds nothing else); SDL
        // converts for the device.
        audioDevice_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (audioDevice_ == 0) {
            std::string reason = std::string("cannot open an audio device: ") + SDL_GetError();
            // The subsystem is released again here, so a failed start leaves nothing for
            // CloseAudio to undo.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            audioInit_ = false;
            return reason;
        }
        format.deviceBufferFrames = have.samples;
        // SDL opens a device paused; the callback is first called after this.
        SDL_PauseAudioDevice(audioDevice_, 0);
        return {};
    }

    // Leaves typed_ empty, so each piece of text is handed out once.
    std::string TakeTypedText() override { return std::exchange(typed_, std::string()); }

    void SetTextInput(bool on) override {
        if (on)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }

    // SDL_CloseAudioDevice ends the callback before it returns; from then on the ring is no longer
    // read. Both members are reset, so a repeated call does nothing, which OpenAudio and the
    // destructor rely on.
    void CloseAudio() override {
        if (audioDevice_ != 0) SDL_CloseAudioDevice(audioDevice_);
        audioDevice_ = 0;
        if (audioInit_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioInit_ = false;
    }

    // Empties SDL's queue and appends to events, leaving what the caller already had in it.
    void PollEvents(std::vector<WindowEvent>& events) override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
#if AIRPORT_DEV_TOOLS
            // What the developer overlay takes does not reach the game.
            if (overlay_ && overlay_->TakeEvent(e)) continue;
#endif
            switch (e.type) {
            case SDL_QUIT: events.push_back({WindowEventType::Close}); break;
            case SDL_WINDOWEVENT:
                // For the last window SDL sends both this event and SDL_QUIT, so one click on the
                // window's cross can give two Close events.
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) events.push_back({WindowEventType::Close});
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) events.push_back({WindowEventType::FocusGained});
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) events.push_back({WindowEventType::FocusLost});
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    int w = 0, h = 0;
                    // The renderer's size in pixels, which is what drawing uses; on a scaled
                    // display it can differ from the window's own size.
                    SDL_GetRendererOutputSize(renderer_, &w, &h);
                    events.push_back({WindowEventType::Resized, 0, static_cast<float>(w), static_cast<float>(h)});
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // A held key gives one KeyDown and one KeyUp. Repeated characters still arrive as
                // text input.
                if (e.key.repeat) break;
                if (const int key = ToKeyCode(e.key.keysym.sym))
                    events.push_back({e.type == SDL_KEYDOWN ? WindowEventType::KeyDown : WindowEventType::KeyUp, key});
                break;
            // The length is checked before the text is added: with 1020 bytes waiting, an event of
            // 6 makes 1026, and then nothing more is taken until TakeTypedText.
            case SDL_TEXTINPUT:
                // Bounded: a frame's typing is a few characters.
                if (typed_.size() < 1024) typed_ += e.text.text;
                break;
            case SDL_MOUSEMOTION:
                events.push_back({WindowEventType::MouseMove, 0, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (const int button = ToButton(e.button.button); button >= 0)
                    events.push_back({e.type == SDL_MOUSEBUTTONDOWN ? WindowEventType::MouseDown : WindowEventType::MouseUp, button,
                                      static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
                break;
            case SDL_MOUSEWHEEL:
                events.push_back({WindowEventType::Wheel, 0, e.wheel.preciseX, e.wheel.preciseY});
                break;
            default: break;
            }
        }
    }

    // Paints from back to front: ground, scene, the scene's debug lines and labels, UI, and the
    // developer overlay on top. A projected list brings polygons already in screen coordinates;
    // otherwise its shapes are placed through the view.
    void Draw(const DrawList& list, const DrawView& view, bool keepPixels) override {
        SDL_SetRenderDrawColor(renderer_, list.ground.r, list.ground.g, list.ground.b, list.ground.a);
        SDL_RenderClear(renderer_);
        if (list.projected) {
            DrawPolygons(list);
            for (const engine::DrawIcon& icon : list.icons)
                PutGlyph(icon.glyph, SDL_FRect{icon.at.x - icon.size * 0.5f, icon.at.y - icon.size * 0.5f, icon.size, icon.size}, icon.color);
            if (list.debugOverlay) DrawPolygonOverlay(list);
        } else {
            DrawShapes(list, view);
            if (list.debugOverlay) DrawOverlay(list, view);
        }
        DrawUi(list);
#if AIRPORT_DEV_TOOLS
        if (overlay_) {
            if (debugOverlay_)
                overlay_->Draw(*debugOverlay_);
            else
                overlay_->Hidden();
        }
#endif
        // Must come before the present, after which the contents of the back buffer are no longer
        // defined.
        if (keepPixels) KeepPixels();
        SDL_RenderPresent(renderer_);
        // Done only once the frame is finished, because labels_ points into texts_ while the frame
        // is being drawn.
        if (texts_.size() > kMaxCachedTexts) ClearTexts();
    }

#if AIRPORT_DEV_TOOLS
    // Only the pointer is kept, so the overlay must live until Draw has used it. Null hides the
    // panel from the next Draw on.
    void SetDebugOverlay(const engine::DebugOverlay* overlay) override { debugOverlay_ = overlay; }
    void TakeDebugOverlayActions(std::vector<engine::DebugOverlayAction>& actions) override {
        if (overlay_) overlay_->TakeActions(actions);
    }
#endif

    // Writes the pixels kept by the last Draw that was asked to keep them, not the current
    // contents of the window. Returns an empty string on success, otherwise the reason.
    std::string SavePng(const std::string& path) override {
        if (pixels_.empty()) return "nothing drawn yet";
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (!file) return "cannot create " + path;
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png ? png_create_info_struct(png) : nullptr;
        // libpng reports an error by jumping back to this setjmp, which then returns non-zero. A
        // failure in any png call below therefore ends in this branch, which frees the structs and
        // closes the file. png, info and file are not changed after setjmp, so their values still
        // hold after the jump.
        if (!png || !info || setjmp(png_jmpbuf(png))) {
            png_destroy_write_struct(&png, &info);
            std::fclose(file);
            return "cannot write the PNG " + path;
        }
        png_init_io(png, file);
        png_set_IHDR(png, info, static_cast<png_uint_32>(pixelsWidth_), static_cast<png_uint_32>(pixelsHeight_), 8,
                     PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < pixelsHeight_; ++y)
            png_write_row(png, pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(pixelsWidth_) * 4);
        png_write_end(png, nullptr);
        png_destroy_write_struct(&png, &info);
        // The last buffered bytes are written by fclose, so a full disk may show only here.
        return std::fclose(file) == 0 ? std::string() : "cannot write the PNG " + path;
    }

private:
    // A rendered text or glyph with its size in pixels. A null texture occurs only in glyphs_,
    // where it records that the glyph could not be made.
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    // revision is that of the pixels last uploaded; Picture compares it with the rectangle's to
    // notice a change.
    struct CachedPicture {
        SDL_Texture* texture = nullptr;
        uint64_t revision = 0;
    };
    std::unordered_map<uint64_t, CachedPicture> pictures_;

    // The size is clamped before the lookup, so sizes 3 and 6 share one font, and a text asked for
    // at 120 comes out at 96. A font that fails to open is not remembered, and the next call tries
    // again.
    TTF_Font* Font(int size) {
        size = std::clamp(size, 6, 96);
        if (auto found = fonts_.find(size); found != fonts_.end()) return found->second;
        TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), size);
        if (font) fonts_[size] = font;
        return font;
    }

    // Works as Font does, but allows sizes up to 256, since icons are drawn as large as their box.
    TTF_Font* IconFont(int size) {
        if (iconFontPath_.empty()) return nullptr;
        size = std::clamp(size, 6, 256);
        if (auto found = iconFonts_.find(size); found != iconFonts_.end()) return found->second;
        TTF_Font* font = TTF_OpenFont(iconFontPath_.c_str(), size);
        if (font) iconFonts_[size] = font;
        return font;
    }

    // A glyph of the icon font as a white texture, made once a size and kept (the icons of a
    // screen are few and come back every frame).
    const CachedText* Glyph(uint32_t codepoint, int size) {
        size = std::clamp(size, 6, 256);
        // The size fills the low 16 bits and the codepoint stands above them; the clamp to 256
        // keeps the two apart. Codepoint 0xE000 at size 24 gives 0xE0000018.
        const uint64_t key = (static_cast<uint64_t>(codepoint) << 16) | static_cast<uint64_t>(size);
        if (auto found = glyphs_.find(key); found != glyphs_.end()) return found->second.texture ? &found->second : nullptr;
        CachedText cached;
        // Asked first, because SDL_ttf would otherwise render the font's box for a missing glyph,
        // and the caller would not learn that it is missing.
        if (TTF_Font* font = IconFont(size); font && TTF_GlyphIsProvided32(font, codepoint))
            if (SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255})) {
                cached = {SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
                SDL_FreeSurface(surface);
            }
        // A glyph the font lacks is remembered as missing too: it is not asked for again.
        auto& stored = glyphs_.emplace(key, cached).first->second;
        return stored.texture ? &stored : nullptr;
    }

    // A glyph centred in the box, at the box's smaller side; false when the font lacks it.
    bool PutGlyph(uint32_t codepoint, const SDL_FRect& box, DrawColor color) {
        // A box of 30 by 20 gives size 20. Under 2 pixels nothing is drawn, yet the result is
        // true, so that the caller does not put a placeholder there.
        const int size = static_cast<int>(std::lround(std::min(box.w, box.h)));
        if (size < 2) return true;
        const CachedText* glyph = Glyph(codepoint, size);
        if (!glyph) return false;
        // The font's line box is taller than the glyph's square: the square is its width.
        const float w = static_cast<float>(glyph->width), h = static_cast<float>(glyph->height);
        // Centred by the texture's real size, so the taller line box sticks out equally above and
        // below.
        PutText(*glyph, box.x + (box.w - w) * 0.5f, box.y + (box.h - h) * 0.5f, color);
        return true;
    }

    // A sprite the icon table lacks: a crossed, outlined square, so it is seen and reported.
    void PutPlaceholder(const SDL_FRect& box) {
        const float side = std::min(box.w, box.h);
        if (side < 2) return;
        // The largest square that fits, centred in the box: a box of 40 by 20 gets a side of 20,
        // starting 10 from its left edge.
        const SDL_FRect r{box.x + (box.w - side) * 0.5f, box.y + (box.h - side) * 0.5f, side, side};
        SDL_SetRenderDrawColor(renderer_, kPlaceholder.r, kPlaceholder.g, kPlaceholder.b, 90);
        SDL_RenderFillRectF(renderer_, &r);
        SDL_SetRenderDrawColor(renderer_, kPlaceholder.r, kPlaceholder.g, kPlaceholder.b, kPlaceholder.a);
        SDL_RenderDrawRectF(renderer_, &r);
        SDL_RenderDrawLineF(renderer_, r.x, r.y, r.x + r.w, r.y + r.h);
        SDL_RenderDrawLineF(renderer_, r.x + r.w, r.y, r.x, r.y + r.h);
    }

    // An airline's badge: its colour's square with its letters, as large as fit.
    void PutBadge(const SDL_FRect& box, DrawColor fill, DrawColor ink, std::string_view letters) {
        // Drawn before the letters are looked at, so a badge without letters is still a coloured
        // square.
        FillRect(box, fill);
        if (letters.empty()) return;
        int size = std::max(6, static_cast<int>(box.h * 0.55f));
        const CachedText* text = Text(std::string(letters), size);
        if (text && static_cast<float>(text->width) > box.w * 0.9f) {
            // Scales the size by the width allowed over the width measured. In a box of 40 by 40
            // the letters start at size 22; if they measure 48 against the allowed 36, the new
            // size is 22 * 36 / 48, cut to 16.
            size = std::max(6, static_cast<int>(static_cast<float>(size) * box.w * 0.9f / static_cast<float>(text->width)));
            text = Text(std::string(letters), size);
        }
        // The letters' alpha is capped at the fill's, so that they fade together with the square.
        if (text)
            PutText(*text, box.x + (box.w - static_cast<float>(text->width)) * 0.5f, box.y + (box.h - static_cast<float>(text->height)) * 0.5f,
                    {ink.r, ink.g, ink.b, static_cast<uint8_t>(std::min<int>(ink.a, fill.a))});
    }

    // The text as a white texture (coloured at drawing), made once and kept.
    const CachedText* Text(const std::string& text, int size) {
        // Null for an empty text or one that cannot be rendered; callers then skip it. Failures
        // are not cached, so the next frame tries again.
        if (text.empty()) return nullptr;
        const auto key = std::make_pair(size, text);
        if (auto found = texts_.find(key); found != texts_.end()) return &found->second;
        TTF_Font* font = Font(size);
        if (!font) return nullptr;
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!surface) return nullptr;
        CachedText cached{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
        SDL_FreeSurface(surface);
        if (!cached.texture) return nullptr;
        // A std::map does not move its entries, so the pointer holds while other texts are added,
        // until ClearTexts.
        return &texts_.emplace(key, cached).first->second;
    }

    // Invalidates every pointer that Text has given out.
    void ClearTexts() {
        for (auto& [key, text] : texts_) SDL_DestroyTexture(text.texture);
        texts_.clear();
    }

    void PutText(const CachedText& text, float x, float y, DrawColor color) {
        // The texture is white, so multiplying it by the colour gives that colour, and one texture
        // serves the shadow and the text alike. The setting stays on the texture, so it has to be
        // made before each copy.
        SDL_SetTextureColorMod(text.texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(text.texture, color.a);
        const SDL_FRect to{x, y, static_cast<float>(text.width), static_cast<float>(text.height)};
        SDL_RenderCopyF(renderer_, text.texture, nullptr, &to);
    }

    void Vertex(float x, float y, SDL_Color color) { vertices_.push_back({{x, y}, color, {0, 0}}); }

    // SDL's software renderer blends every pixel of a blended fill, and draws a blended triangle
    // through a surface of its own: opaque rectangles and triangles (nearly all of them) are
    // drawn unblended, which gives the same pixels at a fraction of the cost.
    void FillRect(const SDL_FRect& r, DrawColor color) {
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        if (color.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRectF(renderer_, &r);
        if (color.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }

    // The triangles gathered in vertices_, in their order: runs of opaque ones unblended, the
    // others blended.
    void FlushGeometry() {
        // Only whole triangles are drawn: with 8 vertices the last 2 are left out.
        const std::size_t count = vertices_.size() - vertices_.size() % 3;
        const auto opaque = [&](std::size_t t) {
            return vertices_[t].color.a == 255 && vertices_[t + 1].color.a == 255 && vertices_[t + 2].color.a == 255;
        };
        for (std::size_t from = 0; from < count;) {
            // Triangles that are opaque, opaque, translucent, opaque go out as three calls of 2, 1
            // and 1. Sorting them into fewer calls would change which one covers which.
            const bool solid = opaque(from);
            std::size_t to = from + 3;
            while (to < count && opaque(to) == solid) to += 3;
            if (solid) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_RenderGeometry(renderer_, nullptr, vertices_.data() + from, static_cast<int>(to - from), nullptr, 0);
            if (solid) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            from = to;
        }
    }

    // Gathers the visible shapes as triangles in list order and draws them together at the end.
    // vertices_ is shared with the other geometry methods, so each of them clears it first and
    // flushes it before returning.
    void DrawShapes(const DrawList& list, const DrawView& view) {
        vertices_.clear();
        const float s = view.pixelsPerMetre;
        for (const DrawShape& shape : list.shapes) {
            const float cx = view.ScreenX(shape.x), cy = view.ScreenY(shape.z);
            // Screen axes of the shape (screen y runs against world z); at least a pixel wide.
            const float w = std::max(shape.halfWidth * s, 0.75f), d = std::max(shape.halfDepth * s, 0.75f);
            const float rx = shape.rightX * w, ry = -shape.rightZ * w;
            const float fx = shape.forwardX * d, fy = -shape.forwardZ * d;
            // No corner of the shape lies further from its centre than this along either screen
            // axis. With r = (10, 0) and f = (0, 4) the reach is 14, so a centre at x = -15 is
            // skipped. A polygon is tested the same way, so its centre and half sizes must cover
            // its points.
            const float reach = std::abs(rx) + std::abs(fx) + std::abs(ry) + std::abs(fy);
            if (cx + reach < 0 || cy + reach < 0 || cx - reach > static_cast<float>(view.width) || cy - reach > static_cast<float>(view.height))
                continue;
            const SDL_Color color = ToSdl(shape.color);
            if (shape.kind == DrawShapeKind::Polygon) {
                // Added as size_t, so that a large first cannot wrap round and pass the test. A
                // polygon with a bad range is left out.
                if (shape.count < 3 || static_cast<std::size_t>(shape.first) + shape.count > list.groundPoints.size()) continue;
                const engine::DrawPoint* p = list.groundPoints.data() + shape.first;
                // A fan round the first point: five points give the triangles 0-1-2, 0-2-3 and
                // 0-3-4. This fills the outline correctly when it is convex.
                for (uint32_t i = 1; i + 1 < shape.count; ++i) {
                    Vertex(view.ScreenX(p[0].x), view.ScreenY(p[0].y), color);
                    Vertex(view.ScreenX(p[i].x), view.ScreenY(p[i].y), color);
                    Vertex(view.ScreenX(p[i + 1].x), view.ScreenY(p[i + 1].y), color);
                }
            } else if (shape.kind == DrawShapeKind::Box || w < 2.0f) {
                // The four corners in order round the shape, drawn as two triangles that share the
                // diagonal from a to e. Discs with a half width under 2 pixels come here too, as
                // their roundness would not be seen.
                const float ax = cx - rx - fx, ay = cy - ry - fy, bx = cx + rx - fx, by = cy + ry - fy;
                const float ex = cx + rx + fx, ey = cy + ry + fy, gx = cx - rx + fx, gy = cy - ry + fy;
                Vertex(ax, ay, color), Vertex(bx, by, color), Vertex(ex, ey, color);
                Vertex(ax, ay, color), Vertex(ex, ey, color), Vertex(gx, gy, color);
            } else {
                // Twelve wedges of 30 degrees round the centre. Angle 0 lies at the end of the r
                // axis and 90 degrees at the end of the f axis, so unequal half sizes give an
                // ellipse that turns with the shape.
                for (int i = 0; i < kDiscSegments; ++i) {
                    const float a0 = 6.2831853f * static_cast<float>(i) / kDiscSegments;
                    const float a1 = 6.2831853f * static_cast<float>(i + 1) / kDiscSegments;
                    Vertex(cx, cy, color);
                    Vertex(cx + rx * std::cos(a0) + fx * std::sin(a0), cy + ry * std::cos(a0) + fy * std::sin(a0), color);
                    Vertex(cx + rx * std::cos(a1) + fx * std::sin(a1), cy + ry * std::cos(a1) + fy * std::sin(a1), color);
                }
            }
        }
        FlushGeometry();
    }

    // The scene seen through the camera: each polygon as a fan of triangles, in order.
    void DrawPolygons(const DrawList& list) {
        // The points are already screen pixels, so no view is needed. Later polygons cover earlier
        // ones; the list must therefore come sorted from far to near.
        vertices_.clear();
        for (const engine::DrawPolygon& polygon : list.polygons) {
            if (polygon.count < 3 || polygon.first + polygon.count > list.points.size()) continue;
            const SDL_Color color = ToSdl(polygon.color);
            const engine::DrawPoint* p = list.points.data() + polygon.first;
            for (uint32_t i = 1; i + 1 < polygon.count; ++i) {
                Vertex(p[0].x, p[0].y, color);
                Vertex(p[i].x, p[i].y, color);
                Vertex(p[i + 1].x, p[i + 1].y, color);
            }
        }
        FlushGeometry();
    }

    // Draws the outlines first and only collects the labels, then places those in a second pass,
    // so no outline runs across a text.
    void DrawPolygonOverlay(const DrawList& list) {
        std::vector<SDL_FPoint> outline;
        labels_.clear();
        for (const engine::DrawPolygon& polygon : list.polygons) {
            if (!polygon.outline || polygon.count < 3 || polygon.first + polygon.count > list.points.size()) continue;
            const engine::DrawPoint* p = list.points.data() + polygon.first;
            outline.clear();
            float minX = p[0].x, maxX = p[0].x;
            // One step more than there are points: the modulo returns to the first one and closes
            // the line, so four points give five entries.
            for (uint32_t i = 0; i <= polygon.count; ++i) {
                const engine::DrawPoint q = p[i % polygon.count];
                outline.push_back({q.x, q.y});
                minX = std::min(minX, q.x);
                maxX = std::max(maxX, q.x);
            }
            // Three grades by width on screen: under 6 pixels nothing, from 6 the outline alone,
            // from 60 the label as well.
            if (maxX - minX < kMinOutlinePixels) continue;
            SDL_SetRenderDrawColor(renderer_, 20, 20, 20, 160);
            SDL_RenderDrawLinesF(renderer_, outline.data(), static_cast<int>(outline.size()));
            if (polygon.label.empty() || maxX - minX < kMinLabelPixels) continue;
            const CachedText* text = Text(std::string(polygon.label), kLabelFontSize);
            if (!text) continue;
            labels_.push_back({text, {polygon.labelAt.x - static_cast<float>(text->width) * 0.5f,
                                      polygon.labelAt.y - static_cast<float>(text->height) * 0.5f, static_cast<float>(text->width),
                                      static_cast<float>(text->height)}});
        }
        // Nearest first (the faces come far to near): a label that would cover one already placed
        // (a roof's over its floor's, a wall's over its neighbour's) is left out.
        std::vector<SDL_FRect> placed;
        for (auto it = labels_.rbegin(); it != labels_.rend(); ++it) {
            const SDL_FRect& r = it->rect;
            // The comparisons are strict, so labels that only touch, such as 10 to 50 beside 50 to
            // 90, both stay.
            bool covers = false;
            for (const SDL_FRect& other : placed)
                covers = covers || (r.x < other.x + other.w && other.x < r.x + r.w && r.y < other.y + other.h && other.y < r.y + r.h);
            if (covers) continue;
            placed.push_back(r);
            // The shadow goes down first, one pixel to the right and below, so that the white text
            // stays readable on light ground.
            PutText(*it->text, r.x + 1, r.y + 1, kShadow);
            PutText(*it->text, r.x, r.y, kLabel);
        }
    }

    // The same overlay for a list seen from above. Outlines and labels have separate loops, so
    // that no later outline covers a name. Only boxes get an outline, but any shape with a label
    // can show it.
    void DrawOverlay(const DrawList& list, const DrawView& view) {
        const float s = view.pixelsPerMetre;
        for (const DrawShape& shape : list.shapes) {
            const float w = shape.halfWidth * s, d = shape.halfDepth * s;
            // w and d are half sizes, so the shorter side is twice the smaller one: halves of 20
            // and 2.5 give 5 pixels, too few for an outline.
            if (shape.kind != DrawShapeKind::Box || std::min(w, d) * 2 < kMinOutlinePixels) continue;
            const float cx = view.ScreenX(shape.x), cy = view.ScreenY(shape.z);
            const float rx = shape.rightX * w, ry = -shape.rightZ * w, fx = shape.forwardX * d, fy = -shape.forwardZ * d;
            // The first corner is repeated as the fifth to close the line.
            const SDL_FPoint corners[5] = {{cx - rx - fx, cy - ry - fy}, {cx + rx - fx, cy + ry - fy}, {cx + rx + fx, cy + ry + fy},
                                           {cx - rx + fx, cy - ry + fy}, {cx - rx - fx, cy - ry - fy}};
            SDL_SetRenderDrawColor(renderer_, 20, 20, 20, 160);
            SDL_RenderDrawLinesF(renderer_, corners, 5);
        }
        for (const DrawShape& shape : list.shapes) {
            // Here the longer side decides, unlike for the outline, so a long thin shape can carry
            // its name.
            if (shape.label.empty() || std::max(shape.halfWidth, shape.halfDepth) * 2 * s < kMinLabelPixels) continue;
            const CachedText* text = Text(std::string(shape.label), kLabelFontSize);
            if (!text) continue;
            const float x = view.ScreenX(shape.x) - static_cast<float>(text->width) * 0.5f;
            const float y = view.ScreenY(shape.z) - static_cast<float>(text->height) * 0.5f;
            PutText(*text, x + 1, y + 1, kShadow);
            PutText(*text, x, y, kLabel);
        }
    }

    // An image's picture as a texture, uploaded again when its pixels changed.
    SDL_Texture* Picture(const engine::DrawUiRect& rect) {
        // Makes an empty entry for a new id. If the texture cannot be created, the entry keeps a
        // null one, and the next call tries again whatever its revision.
        auto& cached = pictures_[rect.textureId];
        if (cached.texture && cached.revision == rect.textureRevision) return cached.texture;
        if (cached.texture) SDL_DestroyTexture(cached.texture);
        // Created anew at each change, since the new pixels may have another size.
        // SDL_UpdateTexture copies them, so rect.pixels is needed only during this call.
        cached.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, rect.pixelsWidth, rect.pixelsHeight);
        cached.revision = rect.textureRevision;
        if (!cached.texture) return nullptr;
        SDL_UpdateTexture(cached.texture, nullptr, rect.pixels, rect.pixelsWidth * 4);
        SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
        return cached.texture;
    }

    // Canvas by canvas: each one's rectangles, then its texts, so a later canvas covers both.
    void DrawUi(const DrawList& list) {
        // Without layers a single pass draws everything. With ten rectangles and layers starting
        // at 0 and 6, the first draws 0 to 5 and the second 6 to 9; the last layer always runs to
        // the end of the lists.
        const size_t layers = std::max<size_t>(1, list.uiLayers.size());
        for (size_t layer = 0; layer < layers; ++layer) {
            const bool last = layer + 1 >= list.uiLayers.size();
            const size_t rectsFrom = list.uiLayers.empty() ? 0 : list.uiLayers[layer].firstRect;
            const size_t textsFrom = list.uiLayers.empty() ? 0 : list.uiLayers[layer].firstText;
            const size_t rectsTo = last ? list.uiRects.size() : list.uiLayers[layer + 1].firstRect;
            const size_t textsTo = last ? list.uiTexts.size() : list.uiLayers[layer + 1].firstText;
            for (size_t i = rectsFrom; i < rectsTo && i < list.uiRects.size(); ++i) DrawUiRectangle(list, list.uiRects[i]);
            for (size_t i = textsFrom; i < textsTo && i < list.uiTexts.size(); ++i) {
                const auto& text = list.uiTexts[i];
                if (text.clipped) {
                    const SDL_Rect clip{static_cast<int>(std::floor(text.clip.x)), static_cast<int>(std::floor(text.clip.y)),
                                        static_cast<int>(std::ceil(text.clip.width)), static_cast<int>(std::ceil(text.clip.height))};
                    SDL_RenderSetClipRect(renderer_, &clip);
                }
                DrawText(text);
                // The clip belongs to the renderer, so left in place it would also cut whatever is
                // drawn next.
                if (text.clipped) SDL_RenderSetClipRect(renderer_, nullptr);
            }
        }
    }

    // The first kind that applies wins: mesh, placeholder, glyph, letters, picture, plain colour.
    // A glyph that cannot be drawn becomes a placeholder, and a picture without a texture falls
    // through to the plain rectangle.
    void DrawUiRectangle(const DrawList& list, const engine::DrawUiRect& rect) {
        if (rect.meshCount > 0) {
            DrawUiMesh(list, rect);
            return;
        }
        const SDL_FRect r{rect.x, rect.y, rect.width, rect.height};
        if (rect.placeholder) {
            PutPlaceholder(r);
            return;
        }
        if (rect.glyph != 0) {
            if (!PutGlyph(rect.glyph, r, rect.color)) PutPlaceholder(r);
            return;
        }
        if (!rect.letters.empty()) {
            PutBadge(r, rect.color, rect.ink, rect.letters);
            return;
        }
        if (rect.pixels && rect.pixelsWidth > 0 && rect.pixelsHeight > 0) {
            if (SDL_Texture* picture = Picture(rect)) {
                // The colour multiplies the picture's pixels: white leaves them as they are,
                // anything else tints them.
                SDL_SetTextureColorMod(picture, rect.color.r, rect.color.g, rect.color.b);
                SDL_SetTextureAlphaMod(picture, rect.color.a);
                SDL_RenderCopyF(renderer_, picture, nullptr, &r);
                return;
            }
        }
        FillRect(r, rect.color);
    }

    // A UI mesh's triangles (each vertex in its own colour), clipped to nothing: charts and graphs.
    void DrawUiMesh(const DrawList& list, const engine::DrawUiRect& rect) {
        vertices_.clear();
        // A range beyond the index list drops the mesh. So does a bad vertex index further down,
        // because that return comes before the flush.
        if (static_cast<size_t>(rect.meshFirst) + rect.meshCount > list.uiIndices.size()) return;
        for (uint32_t i = 0; i < rect.meshCount; ++i) {
            const uint32_t index = list.uiIndices[rect.meshFirst + i];
            if (index >= list.uiVertices.size()) return;
            const engine::DrawUiVertex& v = list.uiVertices[index];
            Vertex(v.x, v.y, ToSdl(v.color));
        }
        FlushGeometry();
    }

    // Splits the runs into lines and measures them, shrinks the font if the widest line does not
    // fit, then places the block and draws run by run. Drawing has to advance x by the same widths
    // that measure added up, or the alignment would be off.
    void DrawText(const engine::DrawUiText& text) {
        int size = static_cast<int>(std::lround(text.fontSize));
        // The lines (a run marked lineStart begins one), each measured: its width and the height of
        // its tallest glyph, at least the font size.
        struct Line {
            // The line holds the runs from first up to, but not including, end.
            std::size_t first = 0, end = 0;
            float width = 0, height = 0;
        };
        std::vector<Line> lines;
        // Fills lines afresh for the given font size and returns the widest width, so afterwards
        // lines matches the size of the latest call.
        const auto measure = [&](int at) {
            lines.clear();
            float widest = 0;
            for (std::size_t i = 0; i < text.runs.size(); ++i) {
                const auto& run = text.runs[i];
                // The first run opens a line even without its lineStart mark. A line starts at the
                // font size in height, so one holding only sprites or empty text still takes up
                // room.
                if (lines.empty() || run.lineStart) lines.push_back({i, i, 0, static_cast<float>(at)});
                Line& line = lines.back();
                line.end = i + 1;
                if (run.sprite >= 0) {
                    line.width += static_cast<float>(at);
                } else if (const CachedText* t = Text(run.text, at)) {
                    line.width += static_cast<float>(t->width);
                    line.height = std::max(line.height, static_cast<float>(t->height));
                }
                widest = std::max(widest, line.width);
            }
            return widest;
        };
        // A text wider than its box is drawn smaller until it fits, down to 60 % of its size (and
        // never under 8 pixels), rather than running over its neighbours; past that it overflows.
        if (const float widest = measure(size); widest > text.width + 0.5f && text.width > 0) {
            // With size 24 in a box 100 wide and a widest line of 130, least is 15 and the first
            // try is 24 * 100 / 130, cut to 18. If 18 still measures 101, size 17 is tried next.
            const int least = std::max(8, static_cast<int>(std::ceil(static_cast<float>(size) * 0.6f)));
            // A text of 8 pixels or less is never shrunk. The test also keeps the bounds of the
            // clamp in order, with least no larger than size - 1.
            if (size > least) {
                // First the size in proportion, then smaller while it still does not fit; the lines
                // stay measured at the size last tried, the one drawn.
                size = std::clamp(static_cast<int>(static_cast<float>(size) * text.width / widest), least, size - 1);
                while (measure(size) > text.width + 0.5f && size > least) --size;
            }
        }
        float total = 0;
        for (const Line& line : lines) total += line.height;
        // The block by the vertical alignment, each line by the horizontal one.
        float y = text.y;
        // Vertically, Right stands for the bottom, and anything but Center and Right starts at the
        // top. A block taller than its box sticks out evenly when centred and upwards when set at
        // the bottom.
        if (text.verticalAlign == DrawTextAlign::Center) y += (text.height - total) * 0.5f;
        if (text.verticalAlign == DrawTextAlign::Right) y += text.height - total;
        for (const Line& line : lines) {
            float x = text.x;
            if (text.align == DrawTextAlign::Center) x += (text.width - line.width) * 0.5f;
            if (text.align == DrawTextAlign::Right) x += text.width - line.width;
            for (std::size_t i = line.first; i < line.end; ++i) {
                const auto& run = text.runs[i];
                // A sprite with a glyph, or one marked as missing, gets a square of the font size,
                // centred in the height of its line.
                if (run.sprite >= 0 && (run.glyph != 0 || run.placeholder)) {
                    const SDL_FRect box{x, y + (line.height - static_cast<float>(size)) * 0.5f, static_cast<float>(size), static_cast<float>(size)};
                    if (run.placeholder || !PutGlyph(run.glyph, box, run.color)) PutPlaceholder(box);
                    x += static_cast<float>(size);
                } else if (run.sprite >= 0) {
                    const DrawColor c = run.tint ? run.color : SpriteColor(run.sprite);
                    // The plain square is 0.8 of the size with a margin of 0.1 on either side: at
                    // size 20 it is 16 wide and starts 2 in. The run still advances by the full 20
                    // that measure counted.
                    const float side = static_cast<float>(size) * 0.8f;
                    const SDL_FRect r{x + static_cast<float>(size) * 0.1f, y + (line.height - side) * 0.5f, side, side};
                    FillRect(r, c);
                    x += static_cast<float>(size);
                } else if (const CachedText* t = Text(run.text, size)) {
                    // An empty run has no texture and takes no width, here as in measure.
                    PutText(*t, x, y, run.color);
                    if (run.strikethrough) {
                        // Across the middle of the letters, a twelfth of the size thick.
                        const float thick = std::max(1.0f, static_cast<float>(size) / 12.0f);
                        FillRect({x, y + static_cast<float>(t->height) * 0.55f - thick * 0.5f, static_cast<float>(t->width), thick}, run.color);
                    }
                    x += static_cast<float>(t->width);
                }
            }
            y += line.height;
        }
    }

    // Gives a copy as RGBA bytes, four to a pixel, row by row. When it returns false, the three
    // outputs are left untouched.
    bool KeptPixels(std::vector<unsigned char>& rgba, int& width, int& height) const override {
        if (pixels_.empty()) return false;
        rgba = pixels_;
        width = pixelsWidth_;
        height = pixelsHeight_;
        return true;
    }

    void KeepPixels() {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        pixels_.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
        pixelsWidth_ = w;
        pixelsHeight_ = h;
        // On a little-endian machine this packed format lies in memory as R, G, B, A, the order
        // that SavePng and KeptPixels hand on. If reading fails, pixels_ is emptied, so both
        // report that there is no picture.
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels_.data(), w * 4) != 0) pixels_.clear();
    }

    // On SDL's audio thread: drains the ring, silence for what it lacks.
    static void FillAudio(void* userdata, Uint8* stream, int length) {
        auto* ring = static_cast<engine::AudioRing*>(userdata);
        // length is in bytes and a stereo frame takes two floats, 8 bytes, so 4096 bytes ask for
        // 512 frames. Only the ring is reached from here, and no member of the window object,
        // which belongs to another thread.
        ring->Read(reinterpret_cast<float*>(stream), static_cast<size_t>(length) / (2 * sizeof(float)));
    }
    SDL_AudioDeviceID audioDevice_ = 0;
    bool audioInit_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    // Set as soon as SDL's video part has started, so the destructor shuts SDL down even when no
    // window came of it.
    bool sdl_ = false;
    bool ttf_ = false;
    std::string fontPath_;
    std::string iconFontPath_;
    std::map<int, TTF_Font*> iconFonts_;
    std::unordered_map<uint64_t, CachedText> glyphs_;
    std::string typed_;
    std::map<int, TTF_Font*> fonts_;
    std::map<std::pair<int, std::string>, CachedText> texts_;
    // Working space for the triangles of one drawing step; kept as a member so that its memory is
    // reused from frame to frame.
    std::vector<SDL_Vertex> vertices_;
    struct PlacedLabel {
        const CachedText* text;
        SDL_FRect rect;
    };
    // Working space of DrawPolygonOverlay, which clears it first. The text pointers lead into
    // texts_ and hold only until the end of the frame.
    std::vector<PlacedLabel> labels_;
    std::vector<unsigned char> pixels_;
    int pixelsWidth_ = 0, pixelsHeight_ = 0;
#if AIRPORT_DEV_TOOLS
    std::unique_ptr<DebugOverlayImGui> overlay_;
    const engine::DebugOverlay* debugOverlay_ = nullptr;
#endif
};

}  // namespace
}  // namespace airport::window

// C linkage and default visibility keep the name plain and exported, so that it can be looked up
// in the loaded library. Each call makes a new backend and keeps no pointer to it, so the caller
// owns it. Its destructor's code lies in this library, which must stay loaded until the object is
// deleted.
extern "C" __attribute__((visibility("default"))) airport::engine::IWindowBackend* airport_create_window_backend() {
    return new airport::window::SdlWindowBackend();
}
