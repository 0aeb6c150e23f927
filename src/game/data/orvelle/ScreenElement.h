#pragma once
// One stackable window, popup or overlay of a ScreenStack. IsInStack and Animation follow the
// stack at once; IsVisible is published at the end of the frame in which the stack changed, only
// when it changed, with the frame's last value. An element made without a stack never changes.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "rx/ReactiveProperty.h"
#include "game/data/orvelle/ScreenStack.h"

namespace airport::Orvelle {

class ScreenElement {
public:
    using PopFunction = std::function<bool()>;

    explicit ScreenElement(ScreenStack* stack, std::string name = {});
    virtual ~ScreenElement();
    ScreenElement(const ScreenElement&) = delete;
    ScreenElement& operator=(const ScreenElement&) = delete;

    ScreenStack* Stack() const { return stack_; }
    const std::string& Name() const { return name_; }

    virtual const rx::IReadOnlyReactiveProperty<AnimationType>& Animation() const { return animation_; }
    virtual const rx::IReadOnlyReactiveProperty<bool>& IsInStack() const { return isInStack_; }
    virtual const rx::IReadOnlyReactiveProperty<bool>& IsVisible() const { return isVisible_; }
    virtual void OnAnimationEnd();
    virtual void Close();

    void Open(ScreenLayer layer, PopFunction onTryPop = nullptr, bool animated = false);
    void OpenInNewFlow(ScreenLayer layer, PopFunction onTryPop = nullptr, bool animated = false);
    void OpenInternal(ScreenLayer layer, PopFunction onTryPop, bool isNewFlow, bool animated);
    void ReplaceInFlow(ScreenLayer layer, PopFunction onTryPop = nullptr, bool animated = false);
    void Replace(ScreenLayer layer, PopFunction onTryPop) { ReplaceInFlow(layer, std::move(onTryPop), false); }

    bool TryPop();
    void SetPopFunction(PopFunction f);
    void ClearPop() { pop_ = nullptr; }
    bool HasPopFunction() const { return static_cast<bool>(pop_); }
    static bool PopAllowed() { return true; }
    bool IsCurrentlyInAnimation() const { return Animation().Value() != AnimationType::Idle; }

protected:
    friend class ScreenStack;
    friend class CompositeScreenElement;
    // Refreshes the values that follow the stack at once; the visibility waits for the frame's end.
    virtual void RefreshFromStack();
    virtual bool ComputeVisible() const;
    virtual bool IsComposite() const { return false; }

    ScreenStack* stack_;
    std::string name_;
    PopFunction pop_;
    rx::ReactiveProperty<AnimationType> animation_{AnimationType::Idle};
    rx::ReactiveProperty<bool> isInStack_{false};
    rx::ReactiveProperty<bool> isVisible_{false};
    bool visibleDirty_ = false;
    bool latestVisible_ = false;
};

// Stands for several members (every full-screen window): in the stack while any member is,
// visible while any member is visible or animating. It is never pushed itself.
class CompositeScreenElement : public ScreenElement {
public:
    CompositeScreenElement(ScreenStack* stack, std::vector<ScreenElement*> members, std::string name = {});
    const std::vector<ScreenElement*>& Members() const { return members_; }
    // A member already there is not added twice; a member destroyed leaves on its own.
    void AddMember(ScreenElement* member);
    void RemoveMember(const ScreenElement* member);
    // Null when the composite is not in the stack; else the members in the stack, in order.
    std::optional<std::vector<ScreenElement*>> GetOpenScreenElements() const;
    void Close() override;
    void OnAnimationEnd() override;

protected:
    void RefreshFromStack() override;
    bool ComputeVisible() const override;
    bool IsComposite() const override { return true; }

private:
    std::vector<ScreenElement*> members_;
};

}  // namespace airport::Orvelle
