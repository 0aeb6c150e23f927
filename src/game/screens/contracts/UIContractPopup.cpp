/*
 * Runs the popup that shows one contract and lets the player sign it. CreateInScene builds the
 * window and attaches a ContractPopupOpener, which registers itself with the UI manager so that
 * the popup can be filled, opened and closed through it. SetContent stores the contract's id along
 * with the texts; Sign looks the contract up again by that id, asks ContractDesk to sign it and,
 * on success, closes the popup and moves on to planning. A shared slot holds the live window and
 * the screen element and config it is built with.
 */
#include "game/screens/contracts/UIContractPopup.h"

#include <memory>
#include <vector>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/core/CurrencyType.h"
#include "game/data/core/FinancialOperationCategory.h"
#include "game/data/core/FinancialOperationId.h"
#include "game/data/core/Utils.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/scene/host/ContractDesk.h"
#include "game/screens/framework/ScreenSlot.h"
#include "game/screens/framework/UIPopupContainer.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/contracts/UIContractShop.h"
#include "game/screens/hud/MicroMessages.h"
#include "game/screens/planning/UIPlanningManager.h"
#include "game/screens/kit/DrawingKit.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/ContractManager.h"
#include "game/services/progression/FinancialOperation.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

using engine::GameObject;
using platform::Localization;

constexpr const char* kSignedMessageKey = "UI/MicroMessage/SignedContract";

using PopupState = ScreenSlot<UIContractPopup, PopupConfig>;
// Created on the first call, so it exists whichever static initializer or scene code asks for it
// first.
PopupState& P() {
    static PopupState state;
    return state;
}
const RuntimeReset kReset("screens.UIContractPopup", [] { P().Release(); });

// What the UI manager reaches of the popup.
class ContractPopupOpener : public engine::MonoBehaviour, public IContractPopup {
public:
    // Holds the popup through a Ref; the interface methods below fetch it anew on each call and do
    // nothing when it comes back null.
    explicit ContractPopupOpener(UIContractPopup* popup) : popup_(popup) {}
    ~ContractPopupOpener() override {
        // Clears the registration only if it is still this opener's, so the late end of an old one
        // can't remove its successor. OnDestroy does the same, and whichever runs second finds
        // nothing of its own to clear.
        if (UIManager::ContractPopup() == this) UIManager::SetContractPopup(nullptr);
    }
    void SetContent(const ContractInfo& contract) override {
        if (UIContractPopup* p = popup_.Get()) p->SetContent(contract);
    }
    void OpenThroughContainer() override {
        UIContractPopup* p = popup_.Get();
        if (!p) return;
        if (UIPopupContainer* container = UIPopup::Container())
            container->OpenUiPopup(p, true);
        else
            p->Open();
    }
    void CloseThroughContainer() override {
        UIContractPopup* p = popup_.Get();
        // A popup that isn't in the stack is left alone, so closing twice or before opening has no
        // effect.
        if (!p || !p->IsInStack()) return;
        if (UIPopupContainer* container = UIPopup::Container())
            container->CloseUiPopup(p);
        else
            p->Close();
    }
    bool IsOpen() const override {
        const UIContractPopup* p = popup_.Get();
        return p && p->IsInStack();
    }
    std::string TypeName() const override { return "ContractPopupOpener"; }

protected:
    void Awake() override { UIManager::SetContractPopup(this); }
    void OnDestroy() override {
        if (UIManager::ContractPopup() == this) UIManager::SetContractPopup(nullptr);
    }

private:
    engine::Ref<UIContractPopup> popup_;
};

}  // namespace

UIContractPopup* UIContractPopup::Instance() { return P().window; }

UIContractPopup::~UIContractPopup() {
    // A newer popup may already hold the slot; the comparison keeps its entry.
    if (P().window == this) P().window = nullptr;
}

void UIContractPopup::Awake() {
    TypedUIPopup::Awake();
    P().window = this;
    // Needs _signButton assigned by now: a button set after Awake would get no listener. The
    // returned id is kept so that OnDestroy can remove it.
    if (_signButton) _signListener = _signButton->onClick.AddListener([this] { Sign(); });
    if (_closeButton) _closeListener = _closeButton->onClick.AddListener([] { UIManager::CloseContractPopup(); });
}

void UIContractPopup::OnDestroy() {
    if (P().window == this) P().window = nullptr;
    if (_signButton && _signListener) _signButton->onClick.RemoveListener(_signListener);
    if (_closeButton && _closeListener) _closeButton->onClick.RemoveListener(_closeListener);
    // Zero stands for no listener, so a repeated call has nothing left to remove.
    _signListener = _closeListener = 0;
    TypedUIPopup::OnDestroy();
}

void UIContractPopup::OpenActions() {
    // Switches the canvas alone and leaves the object's active state as it is, so this step
    // doesn't touch the listeners or the opener's registration.
    if (_canvas) _canvas->SetEnabled(true);
}

void UIContractPopup::CloseActions() {
    if (_canvas) _canvas->SetEnabled(false);
}

void UIContractPopup::SetContent(const ContractInfo& contract) {
    // Keeps the id rather than a pointer to the contract, so Sign doesn't depend on this reference
    // staying valid.
    _contractId = contract.Id();
    const ContractCardTexts texts = ContractCardTexts::Of(contract);
    // Each label is optional: a null one is skipped and the rest are still filled.
    if (_title) _title->SetText(texts.airline + " - " + contract.GameId());
    if (_aircraft) _aircraft->SetText(texts.aircraft);
    if (_contractType) _contractType->SetText(texts.contractType);
    if (_slotTime) _slotTime->SetText(Localization::Translate("Menus/Contracts/SlotTime") + " " + texts.slotTime);
    if (_flights) _flights->SetText(texts.flights);
    if (_payments)
        _payments->SetText(texts.payment + " - " + Localization::Translate("Menus/Contracts/PerPax") + " " +
                           Utils::DisplayDollarValue(contract.PaymentPerPax()));
    if (_bonus) _bonus->SetText(texts.bonus);
    if (_services) _services->SetText(texts.services);
    if (_prerequisites) _prerequisites->SetText(texts.prerequisites);
}

bool UIContractPopup::Sign() {
    // The contract may be gone since SetContent filled the popup; then there is nothing left to
    // sign and the popup closes.
    ContractInfo* contract = ContractManager::FindContract(_contractId);
    if (!contract) {
        UIManager::CloseContractPopup();
        return false;
    }
    const SignRefusal refusal = ContractDesk::Sign(*contract);
    // On a refusal the popup isn't closed here and _contractId is kept, so the player can try
    // again after the feedback.
    if (refusal != SignRefusal::None) {
        const std::string feedback = ContractDesk::SignFeedback(refusal, *contract);
        engine::Debug::Log("[ContractPopup] Signing " + _contractId + " refused: " + feedback);
        UIManager::OpenGenericFeedbackPopup(feedback);
        return false;
    }
    engine::Debug::Log("[ContractPopup] Contract " + _contractId + " of " + contract->AirlineName() + " signed");
    // The message is optional: without its UI the signing still stands and the steps below go on.
    if (MicroMessageUI* message = MicroMessageUI::Instance())
        message->DisplayMessage(Localization::Translate(kSignedMessageKey), "SP_Icon_Contracts",
                                {FinancialOperation(FinancialOperationId::ContractSigningBonus, CurrencyType::Dollar,
                                                    contract->PaymentAtContractSigning(), FinancialOperationCategory::Default, false)});
    // Copied before the popup closes, so the hand-over to planning doesn't depend on what closing
    // does to _contractId.
    const std::string signedId = _contractId;
    UIManager::CloseContractPopup();
    // The planning window opens on the new contract, its side panel open.
    UIPlanningManager::FocusContract(signedId);
    UIManager::OpenPlanningScreen(false);
    return true;
}

UIContractPopup* UIContractPopup::CreateInScene(engine::Transform* parent) {
    // Has to exist before AddComponent below, which gets a plain pointer to it; the slot keeps the
    // ownership.
    P().element = std::make_unique<Orvelle::ScreenElement>(&UIManager::ScreenStack(), "UIContractPopup");
    GameObject* root = GameObject::Create("UIContractPopup", parent);
    stand_in::Stretch(root);
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    canvas->sortingOrder = 32;
    // Starts hidden: activating the root at the end sets the popup up without showing it, which
    // waits for OpenActions.
    canvas->SetEnabled(false);
    GameObject* panel = GameObject::Create("Panel", root->transform());
    auto* rect = panel->AddComponent<engine::ui::RectTransform>();
    // With all three at the centre, sizeDelta is the panel's full size and the panel stays in the
    // middle of the canvas.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0.5f};
    rect->sizeDelta = {640, 440};
    auto* image = panel->AddComponent<engine::ui::Image>();
    image->color = stand_in::kPanel;
    image->raycastTarget = true;
    engine::Transform* box = panel->transform();
    // Held inactive while the parts are assigned, since Awake wires just the buttons it finds set.
    root->SetActive(false);
    auto* popup = root->AddComponent<UIContractPopup>(P().element.get(), &P().config);
    // The labels start 24 in from the left and are 592 wide, ending at 616 and leaving the same
    // margin of 24 in the 640 wide panel.
    popup->_title = stand_in::Label("_title", box, 24, 16, 592, 30, {}, 22);
    popup->_aircraft = stand_in::Label("_aircraft", box, 24, 56, 592, 26, {}, 17);
    popup->_contractType = stand_in::Label("_contractType", box, 24, 86, 592, 26, {}, 17);
    popup->_slotTime = stand_in::Label("_slotTime", box, 24, 116, 592, 26, {}, 17);
    popup->_flights = stand_in::Label("_flights", box, 24, 146, 592, 26, {}, 17);
    popup->_payments = stand_in::Label("_payments", box, 24, 176, 592, 26, {}, 17);
    popup->_bonus = stand_in::Label("_bonus", box, 24, 206, 592, 26, {}, 17);
    popup->_services = stand_in::Label("_services", box, 24, 240, 592, 44, {}, 16);
    popup->_prerequisites = stand_in::Label("_prerequisites", box, 24, 290, 592, 44, {}, 16);
    popup->_signButton = stand_in::MakeButton("SignContract", box, 24, 370, 280, 48, Localization::Translate("Menus/Contracts/Sign/Button"),
                                              stand_in::kCollect);
    // Mirrors the sign button: that one ends at 24 + 280 = 304, a gap of 32 follows, and this one
    // ends at 336 + 280 = 616, level with the labels.
    popup->_closeButton = stand_in::MakeButton("CloseContractPopup", box, 336, 370, 280, 48, Localization::Translate("BaseTranslation/Close"));
    popup->_canvas = canvas;
    // Added before the activation below, so its Awake registers the opener once the root is
    // switched on.
    root->AddComponent<ContractPopupOpener>(popup);
    root->SetActive(true);
    // Set here as well as in Awake, so Instance() finds the popup even if Awake has not run yet,
    // as under an inactive parent.
    P().window = popup;
    return popup;
}

}  // namespace airport
