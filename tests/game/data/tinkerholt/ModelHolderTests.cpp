/*
 * Checks how an untyped model holder keeps one model and hands it out through typed views. A view
 * made by Cast reads the holder's model as the type it asks for, and a write through it reaches
 * the holder's own subscribers. The extension lookups climb from an object or a component to the
 * nearest holder and return such a view. All of this rests on model identity, which must not
 * depend on the base class through which a pointer refers to the object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "game/data/tinkerholt/ModelHolder.h"
#include "game/data/tinkerholt/ModelHolderExtensions.h"

namespace airport {
namespace {

using engine::GameObject;
using Tinkerholt::InvalidCastException;
using Tinkerholt::ModelHolder;
using Tinkerholt::UntypedModel;
namespace MHE = Tinkerholt::ModelHolderExtensions;

struct IRow {
    virtual ~IRow() = default;
    virtual std::string Title() const = 0;
};
struct INamed {
    virtual ~INamed() = default;
    std::string name = "named";
};
// Two bases, so the second one sits at another address than the object.
struct AirlineRow : INamed, IRow {
    explicit AirlineRow(std::string t) : title(std::move(t)) {}
    std::string Title() const override { return title; }
    std::string title;
};
// Shares no base with AirlineRow, so asking for it while a row is held is a failed cast and not a
// null.
struct Unrelated {
    int x = 0;
};

// Runs the same writes with both flag values. Without force the second write of the same object is
// silent, so one notification follows the first empty one; with force both writes are heard, which
// makes two.
TEST(ModelHolderTest, EqualModelNotifiesOnlyWhenForced) {
    struct Case {
        bool force;
        int expectedAfterSameModel;
    };
    for (const Case c : {Case{false, 1}, Case{true, 2}}) {
        auto* holder = GameObject::Create("Row")->AddComponent<ModelHolder<>>(c.force);
        auto model = std::make_shared<AirlineRow>("A");
        std::vector<const void*> seen;
        auto sub = holder->ModelObservable().Subscribe([&](const UntypedModel& m) { seen.push_back(m.Identity()); });
        ASSERT_EQ(seen.size(), 1u);  // the current (empty) model at once
        EXPECT_EQ(seen[0], nullptr);

        holder->SetModel(model);
        holder->SetModel(model);  // the same object again
        // The subtraction leaves out the empty model delivered on subscribing.
        EXPECT_EQ(static_cast<int>(seen.size()) - 1, c.expectedAfterSameModel) << "force " << c.force;
        // An equal-valued but different object is a change either way.
        holder->SetModel(std::make_shared<AirlineRow>("A"));
        EXPECT_EQ(static_cast<int>(seen.size()) - 1, c.expectedAfterSameModel + 1) << "force " << c.force;
        // The typed view uses the same flag.
        holder->Cast<IRow>().SetModel(holder->Cast<IRow>().Model());
        // Writing back the model just read changes nothing, so only the forced holder reports it:
        // 1 + 1 + 0 = 2 without force, 2 + 1 + 1 = 4 with it.
        EXPECT_EQ(static_cast<int>(seen.size()) - 1, c.expectedAfterSameModel + 1 + (c.force ? 1 : 0));
        EXPECT_EQ(holder->Cast<IRow>().ForceNotify(), c.force);
        // The callback refers to the local list of this loop pass, so the subscription must end
        // before the list does.
        sub.Dispose();
    }
}

TEST(ModelHolderTest, CastGivesTheModelAsItsTypeOrItsInterfaces) {
    auto* holder = GameObject::Create("Row")->AddComponent<ModelHolder<>>();
    EXPECT_EQ(holder->Cast<IRow>().Model(), nullptr);  // no model yet: null, not an error

    auto row = std::make_shared<AirlineRow>("Skyways");
    holder->SetModel(row);
    EXPECT_EQ(holder->Cast<AirlineRow>().Model(), row);
    // The pointer gets adjusted to the second base here, so its raw address differs from that of
    // the row although both share ownership of one object.
    std::shared_ptr<IRow> asRow = holder->Cast<IRow>().Model();
    ASSERT_NE(asRow, nullptr);
    EXPECT_EQ(asRow->Title(), "Skyways");
    EXPECT_EQ(holder->Cast<const INamed>().Model()->name, "named");
    EXPECT_THROW(holder->Cast<Unrelated>().Model(), InvalidCastException);

    // References through different bases are the same model.
    EXPECT_TRUE(UntypedModel(asRow) == UntypedModel(row));
    EXPECT_TRUE(holder->Model() == UntypedModel(std::static_pointer_cast<INamed>(row)));

    // A wrongly typed model fails the typed stream, which the subscriber hears as an error.
    bool failed = false;
    // Subscribing itself does not throw: the failed cast goes to the second callback, and it has
    // arrived by the time the flag is read on the next line.
    holder->Cast<Unrelated>().ModelObservable().Subscribe([](const std::shared_ptr<Unrelated>&) {},
                                                          [&](std::exception_ptr) { failed = true; });
    EXPECT_TRUE(failed);

    // Unowned references keep identity without ownership.
    Unrelated plain;
    EXPECT_TRUE(UntypedModel::Unowned(&plain) == UntypedModel::Unowned(&plain));
    holder->SetModel(UntypedModel::Unowned(&plain));
    EXPECT_EQ(holder->Cast<Unrelated>().Model().get(), &plain);
    // The holder must let go before the local object goes out of scope, because an unowned
    // reference does not keep it alive.
    holder->SetModel(nullptr);
}

// Builds Screen > Item > Label with holders on the upper two. Switching the screen off makes the
// whole branch inactive, yet the lookups from the label must still end at the holder on Item.
TEST(ModelHolderTest, ExtensionsFindTheNearestHolderAboveEvenWhenInactive) {
    GameObject* screen = GameObject::Create("Screen");
    auto* outer = screen->AddComponent<ModelHolder<>>();
    GameObject* item = GameObject::Create("Item", screen->transform());
    auto* inner = item->AddComponent<ModelHolder<>>();
    GameObject* label = GameObject::Create("Label", item->transform());
    screen->SetActive(false);

    auto row = std::make_shared<AirlineRow>("Inner");
    inner->SetModel(row);
    outer->SetModel(std::make_shared<AirlineRow>("Outer"));
    ASSERT_TRUE(MHE::GetModelHolder<IRow>(label).IsValid());
    EXPECT_EQ(MHE::GetModelHolder<IRow>(label->transform()).Model(), row);  // nearest, through a component

    std::vector<std::string> titles;
    // The callback dereferences the model unchecked, which relies on this stream leaving nulls
    // out. The sequence row, null, row therefore gives two titles here but three entries in the
    // unfiltered stream below.
    auto sub = MHE::GetModelObservableNotNull<IRow>(label).Subscribe(
        [&](const std::shared_ptr<IRow>& m) { titles.push_back(m->Title()); });
    std::vector<bool> nulls;
    auto all = MHE::GetModelObservable<IRow>(label).Subscribe(
        [&](const std::shared_ptr<IRow>& m) { nulls.push_back(m == nullptr); });
    inner->SetModel(nullptr);
    inner->SetModel(std::make_shared<AirlineRow>("Next"));
    EXPECT_EQ(titles, (std::vector<std::string>{"Inner", "Next"}));
    EXPECT_EQ(nulls, (std::vector<bool>{false, true, false}));
    sub.Dispose();
    all.Dispose();

    GameObject* lonely = GameObject::Create("Lonely");
    EXPECT_FALSE(MHE::GetModelHolder<IRow>(lonely).IsValid());
    EXPECT_FALSE(MHE::GetModelHolder<IRow>(static_cast<GameObject*>(nullptr)).IsValid());
    // The error comes from the call itself, before there is a stream to subscribe to, unlike the
    // wrongly typed model that is reported through the stream.
    EXPECT_THROW(MHE::GetModelObservable<IRow>(lonely), engine::NullReferenceException);
    EXPECT_THROW(MHE::GetModelObservableNotNull<IRow>(lonely->transform()), engine::NullReferenceException);
    // A view without a holder throws on reading, whereas a view of a holder that has no model yet
    // returns null.
    EXPECT_THROW(ModelHolder<IRow>().Model(), engine::NullReferenceException);
}

TEST(ModelHolderTest, DestroyingTheHolderCompletesItsStreamAndViewsStayValid) {
    GameObject* row = GameObject::Create("Row");
    auto* holder = row->AddComponent<ModelHolder<>>();
    auto model = std::make_shared<AirlineRow>("Kept");
    holder->SetModel(model);
    ModelHolder<IRow> view = holder->Cast<IRow>();
    bool completed = false;
    // The subscriber holds the view: completion on destroy must break that cycle (leak check).
    view.ModelObservable().Subscribe([view](const std::shared_ptr<IRow>&) {}, [&] { completed = true; });
    engine::Object::DestroyImmediate(row);
    EXPECT_TRUE(completed);
    // The view still gives the model after its component is destroyed, so it does not need the
    // component to be alive.
    EXPECT_EQ(view.Model(), model);
}

}  // namespace
}  // namespace airport
