#pragma once
// The tabs of a window's bar (the shop's sections, the airline list's filters, the contract
// shop's sorts): a tab's image takes the lit colour while its tab is the one in use and the kit's
// button colour otherwise. What puts a tab in use is the window's: a stream (a section in the
// screen stack), a toggle of a group (while it is on, however it was set), or the window itself
// (SetLit, after it changed what is in use).
#include <optional>

#include "engine/Color.h"
#include "engine/MonoBehaviour.h"
#include "rx/Disposable.h"
#include "rx/Observable.h"

namespace airport {
namespace engine::ui {
class Image;
class Toggle;
}  // namespace engine::ui

class TabLight : public engine::MonoBehaviour {
public:
    static constexpr engine::Color kLit{0.32f, 0.5f, 0.78f, 1};

    explicit TabLight(engine::ui::Image* image) : image_(image) {}
    TabLight(engine::ui::Image* image, rx::Observable<bool> inUse) : image_(image), inUse_(std::move(inUse)) {}
    TabLight(engine::ui::Image* image, engine::ui::Toggle* toggle) : image_(image), toggle_(toggle) {}
    ~TabLight() override { following_.Dispose(); }

    void SetLit(bool lit);
    bool Lit() const { return lit_; }
    std::string TypeName() const override { return "TabLight"; }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override { following_.Dispose(); }

private:
    engine::ui::Image* image_;
    std::optional<rx::Observable<bool>> inUse_;
    engine::ui::Toggle* toggle_ = nullptr;
    rx::Disposable following_;
    bool lit_ = false;
};

}  // namespace airport
