// The aircraft configuration: types and their stay durations, passenger and general-aviation
// models, liveries added at run time, the passenger-density settings and the game-wide aircraft
// settings, loaded from the default content pack and from tampered copies.
#include <gtest/gtest.h>

#include "engine/Object.h"
#include "game/data/core/GameData.h"
#include "game/data/config/AircraftFlowInfo.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/AircraftSpeedInfo.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/GeneralAviationAircraftModel.h"
#include "game/data/config/GeneralAviationInfo.h"
#include "game/data/config/GenericAircraftType.h"
#include "game/data/config/Livery.h"
#include "game/data/config/MaterialInfo.h"
#include "game/data/config/PAXAircraftType.h"
#include "game/data/config/PaxDensityInfo.h"
#include "game/data/config/WearType.h"
#include "game/data/config/support/TestPack.h"

namespace airport {
namespace {

using airport::testing::TestPack;
using nlohmann::json;

// Loads content packs and inspects their aircraft assets through All, Get and Find. Those calls
// give raw pointers into the pack, so each test keeps the pack in a local variable while it uses
// them. Where other data is needed, JSON files in a TestPack copy are written or edited first,
// because Load reads the folder as it stands. Refused values are rows of BadValueCase that go
// through one test body. The livery tests also add objects at run time, which the tests own in
// unique_ptrs while the model just refers to them.
std::unique_ptr<ContentPack> LoadDefault() { return ContentPack::Load(testing::DefaultContentRoot().string()); }

// The two disembarkation durations of a model are the gaps between its passengers leaving the
// aircraft (whole seconds of a uniform draw): its passengers leave in about the time its type plans
// for the whole disembarkation, not many times it (gaps meant as the whole spread made a 72-seat
// aircraft disembark for 48 minutes and leave 40 minutes late).
TEST(ConfigAircraft, DefaultPackModelsDisembarkInAboutTheirTypesPlannedTime) {
    auto pack = LoadDefault();
    // Without models this loop would have nothing to check; the next test asserts that each of the
    // three hauls has some.
    for (AircraftModel* model : pack->All<AircraftModel>()) {
        ASSERT_NE(model->AircraftType(), nullptr) << model->Id();
        const float planned = static_cast<float>(model->AircraftType()->DisembarkationDuration());
        // The mean of a uniform draw is the midpoint of its bounds. Dividing by 2.0f keeps the
        // half when the bounds add up to an odd number.
        const float meanGap = (model->MinDisembarkationDuration() + model->MaxDisembarkationDuration()) / 2.0f;
        // Passengers leave one after another, so the gaps add up. With made-up numbers, 72
        // passengers at a mean gap of 5 s need 360 s, which passes for planned times from 240 to
        // 720 s.
        const float expected = static_cast<float>(model->Pax()) * meanGap;
        EXPECT_GE(expected, planned * 0.5f) << model->Id();
        EXPECT_LE(expected, planned * 1.5f) << model->Id() << ": " << expected << " s against " << planned << " planned";
    }
}

TEST(ConfigAircraft, DefaultPackHasOnePassengerTypePerHaulWithModelsAndOneGeneralAviationModel) {
    auto pack = LoadDefault();
    std::map<HaulType, int> modelsPerHaul;
    for (AircraftModel* model : pack->All<AircraftModel>()) {
        ASSERT_NE(model->AircraftType(), nullptr) << model->Id();
        ++modelsPerHaul[model->AircraftType()->GetHaulType()];
        EXPECT_GT(model->Pax(), 0);
        // The data capacity of a model is taken from its type, so models of one type share it.
        EXPECT_EQ(model->DataCapacity(), model->AircraftType()->InspectionDataAmount());
        EXPECT_NE(model->AircraftType()->GetPaxDensityInfo(), nullptr);
        EXPECT_NE(model->GetWearType(), nullptr);
    }
    // Indexing the map creates a zero count for a haul without models, so a missing haul shows up
    // as a failed comparison.
    EXPECT_GE(modelsPerHaul[HaulType::ShortHaul], 1);
    EXPECT_GE(modelsPerHaul[HaulType::MediumHaul], 1);
    EXPECT_GE(modelsPerHaul[HaulType::LongHaul], 1);
    // An ASSERT, because the next line takes the first element.
    ASSERT_EQ(pack->All<GeneralAviationAircraftModel>().size(), 1u);
    GeneralAviationAircraftModel* ga = pack->All<GeneralAviationAircraftModel>()[0];
    EXPECT_EQ(ga->AircraftTypeId(), "aircraft_type_general_aviation");
    // A general-aviation model never needs catering or inspection.
    EXPECT_EQ(ga->CateringCapacity(), 0);
    EXPECT_EQ(ga->DataCapacity(), 0);

    ASSERT_NE(pack->Get<GeneralAviationInfo>(), nullptr);
    ASSERT_EQ(pack->Get<GeneralAviationInfo>()->GeneralAviationAircraftModels().size(), 1u);
    // The pointers are compared: the settings must resolve their reference to the pack's own
    // model, not to a copy of it.
    EXPECT_EQ(pack->Get<GeneralAviationInfo>()->GeneralAviationAircraftModels()[0].Model(), ga);
    ASSERT_NE(pack->Get<AircraftSpeedInfo>(), nullptr);
    EXPECT_EQ(pack->Get<AircraftSpeedInfo>()->LandingSpeedCurve().length(), 2);
    ASSERT_NE(pack->Get<AircraftFlowInfo>(), nullptr);
}

TEST(ConfigAircraft, StayDurationsAndParkingMinutes) {
    TestPack pack;
    // The phases are 10, 20, 30 and 40 and the ramp steps 1, 2, 3 and 4, so a step left out or
    // counted twice changes the sum. The three phases that do not belong to the stay are 1000 each
    // and would stand out at once if they were added.
    pack.Write("aircraft_models/types/t.json",
               {{"$type", "PAXAircraftType"}, {"id", "t"}, {"wearType", "wear_light"}, {"landingDuration", 10},
                {"taxiwayInDuration", 20}, {"taxiwayOutDuration", 30}, {"takeOffDuration", 40}, {"haulType", "MediumHaul"},
                {"approachDuration", 1000}, {"finalApproachDuration", 1000}, {"disembarkationDuration", 1},
                {"inspectionDuration", 2}, {"waitDuration", 3}, {"boardingDuration", 4}, {"climbDuration", 1000},
                {"boardingWavesCount", 2}, {"boardingWaveDuration", 5}, {"maxDelayBeforeLandingCancellation", 600},
                {"inspectionDataAmount", 3}, {"inspectionPrice", 10}, {"paxDensityInfo", "pax_density_default"},
                {"secondsBeforeBoardingToStopShopping", 60}});
    pack.Write("aircraft_models/general_aviation/g.json",
               {{"$type", "GeneralAviationAircraftModel"}, {"id", "g"}, {"aircraftType", "aircraft_type_general_aviation"},
                {"liveries", json::array()}, {"parkingMinDuration", 5}, {"parkingMaxDuration", 7}});
    auto loaded = ContentPack::Load(pack.Root());
    auto* type = dynamic_cast<PAXAircraftType*>(loaded->Find("t"));
    // The cast gives null both when the id is not found and when it belongs to another class, so
    // this one check covers the two.
    ASSERT_NE(type, nullptr);
    // 1 + 2 + 3 + 4 for disembarkation, inspection, wait and boarding; the count and duration of
    // the boarding waves are not added on top.
    EXPECT_EQ(type->RampStayDuration(), 10);
    // The qualified call bypasses the override and gives the base class's part alone: 10 + 20 + 30
    // + 40.
    EXPECT_EQ(type->GenericAircraftType::TotalStayDuration(), 100);
    EXPECT_EQ(type->TotalStayDuration(), 110);  // approach, final approach and climb are not part of it
    // The same object seen through its base must still answer 110, so the method has to stay
    // virtual; otherwise code holding a GenericAircraftType would lose the 10 s on the ramp.
    const GenericAircraftType& asBase = *type;
    EXPECT_EQ(asBase.TotalStayDuration(), 110);
    auto* ga = dynamic_cast<GeneralAviationAircraftModel*>(loaded->Find("g"));
    ASSERT_NE(ga, nullptr);
    // The file gives the parking times in minutes and the accessors return seconds: 5 * 60 = 300
    // and 7 * 60 = 420.
    EXPECT_EQ(ga->ParkingMinDuration(), 300);
    EXPECT_EQ(ga->ParkingMaxDuration(), 420);
}

TEST(ConfigAircraft, AddedLiveriesAreUniqueByIdAmongAddedOnesAndClearedWhenTheAssetIsDisabled) {
    auto pack = LoadDefault();
    AircraftModel* model = pack->All<AircraftModel>()[0];
    auto other = engine::ScriptableObject::CreateInstance<Livery>();
    other->SetId("other");
    // The added ones come after the pack's own (a default livery and one per airline flying it).
    const size_t designerSet = model->Liveries().size();
    ASSERT_GE(designerSet, 1u);
    auto first = engine::ScriptableObject::CreateInstance<Livery>();
    first->SetId("remote");
    // A second object under the id of the first; AddLivery compares ids, not pointers.
    auto again = engine::ScriptableObject::CreateInstance<Livery>();
    again->SetId("remote");
    model->AddLivery(first.get());
    model->AddLivery(again.get());
    // A null livery is ignored. Of the three calls only the first adds an entry, which is why the
    // size grows by one.
    model->AddLivery(nullptr);
    ASSERT_EQ(model->Liveries().size(), designerSet + 1);
    EXPECT_EQ(model->Liveries()[designerSet], first.get());
    // Liveries is computed on each call: a later addition shows.
    model->AddLivery(other.get());
    EXPECT_EQ(model->Liveries().size(), designerSet + 2);

    // Created outside any pack, so the added liveries can be looked at alone.
    auto standalone = engine::ScriptableObject::CreateInstance<AircraftModel>();
    standalone->AddLivery(first.get());
    ASSERT_EQ(standalone->AdditionalLiveries().size(), 1u);
    AircraftModel* raw = standalone.get();
    // Destroying the asset disables it, and that drops the added liveries. The unique_ptr keeps
    // the C++ object itself alive, so it can still be asked afterwards.
    engine::Object::DestroyImmediate(raw);
    EXPECT_TRUE(standalone->AdditionalLiveries().empty());
}

TEST(ConfigAircraft, ARemoteLiveryWithADesignerIdIsListedTwice) {
    TestPack pack;
    pack.Write("airlines/blue.json", {{"$type", "Airline"}, {"id", "blue"},
                                       {"aircraftModelProbabilities", {{{"aircraftModel", "aircraft_model_regional_72"}, {"probability", 1}}}}});
    // The livery refers to the new airline and to the model by id, so the airline file has to be
    // in the folder as well when the pack is loaded.
    pack.Write("liveries/blue_72.json", {{"$type", "Livery"}, {"id", "blue_72"}, {"airline", "blue"},
                                          {"aircraftModel", "aircraft_model_regional_72"}, {"sprite3D", "blue_72_3d"}});
    // Replacing the list leaves blue_72 as the model's only livery from the pack, which makes
    // index 0 below certain.
    pack.Edit("aircraft_models/aircraft_model_regional_72.json", [](json& j) { j["liveries"] = {"blue_72"}; });
    auto loaded = ContentPack::Load(pack.Root());
    auto* model = dynamic_cast<AircraftModel*>(loaded->Find("aircraft_model_regional_72"));
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Liveries()[0]->Sprite3D(), "blue_72_3d");
    auto remote = engine::ScriptableObject::CreateInstance<Livery>();
    // The id equals that of the pack's livery, but the check for duplicates looks only among the
    // added ones, so this one is accepted and both are listed.
    remote->SetId("blue_72");
    model->AddLivery(remote.get());
    ASSERT_EQ(model->Liveries().size(), 2u);
    EXPECT_EQ(model->Liveries()[0]->Id(), model->Liveries()[1]->Id());
}

// A livery's material must be one of the pack's materials, which give its colour; a material of
// another kind or none of that name fails the load naming the livery's file and field.
TEST(ConfigAircraft, ALiveryNamesOneOfThePacksMaterials) {
    // The first id exists nowhere in the pack; the second exists but belongs to an aircraft model,
    // so the class of the reference is tested as well as its presence.
    for (const char* material : {"material_nowhere", "aircraft_model_regional_72"}) {
        // Made inside the loop so that the second name is tried on a fresh copy.
        TestPack pack;
        pack.Edit("liveries/livery_regional_72_horizon.json", [&](json& j) { j["material"] = material; });
        try {
            ContentPack::Load(pack.Root());
            // ADD_FAILURE records the failure without returning, so the remaining name is still
            // tried; FAIL would end the test here.
            ADD_FAILURE() << material << ": expected a ContentPackError";
        } catch (const ContentPackError& e) {
            EXPECT_EQ(e.File(), "config/liveries/livery_regional_72_horizon.json") << e.what();
            EXPECT_EQ(e.Field(), "material") << e.what();
        }
    }
    // The temporary TestPack lives only until the end of this statement, so everything checked
    // below must have been read into memory by Load.
    auto loaded = ContentPack::Load(TestPack().Root());
    auto* livery = dynamic_cast<Livery*>(loaded->Find("livery_regional_72_horizon"));
    ASSERT_NE(livery, nullptr);
    ASSERT_NE(livery->GetMaterialInfo(), nullptr);
    EXPECT_EQ(livery->GetMaterialInfo()->Id(), "material_livery_horizon");
    EXPECT_EQ(dynamic_cast<Livery*>(loaded->Find("livery_regional_72_default"))->GetAirline(), nullptr) << "the model's own livery";
}

TEST(ConfigAircraft, PaxDensityDefaultsWhenNoValuesAreGiven) {
    auto info = engine::ScriptableObject::CreateInstance<PaxDensityInfo>();
    // Read straight from JSON without a pack around it. Only the id is given, so the values
    // checked below are the ones the object is created with.
    info->FromJson({{"id", "d"}});
    EXPECT_EQ(info->StartToArriveBeforeLandingInSec(), 300);
    EXPECT_FLOAT_EQ(info->SpawnDurationRelativeToFlightParkingTime(), 0.5f);
    EXPECT_FLOAT_EQ(info->EarlyPassengersPrc(), 0.2f);
    EXPECT_FLOAT_EQ(info->LatePassengersPrc(), 0.1f);
    EXPECT_FLOAT_EQ(info->EarlyPeriodPrc(), 0.2f);
    EXPECT_FLOAT_EQ(info->LatePeriodPrc(), 0.2f);
}

// The path is relative to the config folder and the field is a top-level key of that file. The
// expected field can differ from the edited one: a general-aviation landingDuration of 2147483600
// fits a 32-bit integer with 47 to spare, but the other phases push the sum beyond it, and the
// error names takeOffDuration.
struct BadValueCase {
    std::string file;
    std::string field;
    json value;  // null: remove the field
    std::string expectedField;
    std::string reason = {};  // a part of the reason, when the case checks it
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadValueCase; without it a failing row would be shown as raw bytes.
void PrintTo(const BadValueCase& c, std::ostream* out) { *out << c.file << " " << c.field << " = " << c.value.dump(); }

// Shared by two groups of rows, of which the second also states a reason. Some of its limits apply
// after a conversion: a parkingMaxDuration of 40000000 minutes fits 32 bits, but times 60 it is
// 2,400,000,000 s, above 2,147,483,647.
class ConfigAircraftBadValue : public ::testing::TestWithParam<BadValueCase> {};

// One body handles plain fields and whole curves alike, since a row's value can be any JSON. In
// the last curve row the speed is 1 at both ends and 0 at time 0.5, so a check of the end points
// alone would not refuse it.
TEST_P(ConfigAircraftBadValue, FailsTheLoadNamingFileAndField) {
    const BadValueCase c = GetParam();
    TestPack pack;
    pack.Edit(c.file, [&](json& j) {
        // Null is the sign for removing the key, so a row cannot be used to write a JSON null into
        // a file.
        if (c.value.is_null())
            j.erase(c.field);
        else
            j[c.field] = c.value;
    });
    try {
        ContentPack::Load(pack.Root());
        FAIL() << "expected a ContentPackError";
    } catch (const ContentPackError& e) {
        // The rows leave out the config/ prefix, and it is put back here to match the path the
        // error reports.
        EXPECT_EQ(e.File(), "config/" + c.file);
        EXPECT_EQ(e.Field(), c.expectedField) << e.what();
        // A row that gives no reason leaves the string empty, and searching for an empty string
        // succeeds at position 0, so this check passes for it.
        EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.what();
    }
}

// These rows check just the file and the field. The two nullptr rows take a reference away: a
// passenger type cannot do without its wearType, nor a general-aviation model without its
// aircraftType.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigAircraftBadValue,
    ::testing::Values(
        BadValueCase{"aircraft_models/types/aircraft_type_short_haul.json", "landingDuration", -1, "landingDuration"},
        BadValueCase{"aircraft_models/types/aircraft_type_short_haul.json", "haulType", "GeneralAviation", "haulType"},
        BadValueCase{"aircraft_models/types/aircraft_type_short_haul.json", "haulType", "Supersonic", "haulType"},
        BadValueCase{"aircraft_models/types/aircraft_type_short_haul.json", "boardingWavesCount", 0, "boardingWavesCount"},
        BadValueCase{"aircraft_models/types/aircraft_type_short_haul.json", "paxDensityInfo", "nowhere", "paxDensityInfo"},
        BadValueCase{"aircraft_models/types/aircraft_type_short_haul.json", "wearType", nullptr, "wearType"},
        BadValueCase{"aircraft_models/aircraft_model_regional_72.json", "maxRewardPerPax", 1, "maxRewardPerPax"},
        BadValueCase{"aircraft_models/aircraft_model_regional_72.json", "maxAltitude", -3, "maxAltitude"},
        BadValueCase{"aircraft_models/aircraft_model_regional_72.json", "aircraftType", "aircraft_type_nowhere", "aircraftType"},
        BadValueCase{"aircraft_models/general_aviation/aircraft_model_ga_single_prop.json", "aircraftType", nullptr,
                     "aircraftType"},
        BadValueCase{"aircraft_models/general_aviation/aircraft_model_ga_single_prop.json", "parkingMaxDuration", 1,
                     "parkingMaxDuration"},
        BadValueCase{"aircraft_models/pax_density/pax_density_default.json", "earlyPassengersPrc", 1.5, "earlyPassengersPrc"},
        BadValueCase{"aircraft_models/settings/general_aviation_info.json", "maxDelta", 100, "maxDelta"},
        BadValueCase{"aircraft_models/settings/aircraft_speed_info.json", "taxiwaySpeed", 0, "taxiwaySpeed"},
        BadValueCase{"aircraft_models/settings/aircraft_speed_info.json", "landingSpeedCurve", json::array(),
                     "landingSpeedCurve"},
        BadValueCase{"aircraft_models/settings/aircraft_flow_info.json", "minTimeBetweenTwoTakeOffs", -5,
                     "minTimeBetweenTwoTakeOffs"}));

// Flight phases take time; ramp stays, payments, prices and counts are never negative; the stay
// adds up within the 32-bit integer it is kept in.
INSTANTIATE_TEST_SUITE_P(
    OutsideTheirRange, ConfigAircraftBadValue,
    ::testing::Values(
        BadValueCase{"aircraft_models/types/aircraft_type_short_haul.json", "landingDuration", 0, "landingDuration", "must be above 0"},
        BadValueCase{"aircraft_models/types/aircraft_type_general_aviation.json", "taxiwayInDuration", 0, "taxiwayInDuration",
                     "must be above 0"},
        BadValueCase{"aircraft_models/types/aircraft_type_medium_haul.json", "takeOffDuration", 0, "takeOffDuration",
                     "must be above 0"},
        BadValueCase{"aircraft_models/types/aircraft_type_short_haul.json", "approachDuration", 0, "approachDuration",
                     "must be above 0"},
        BadValueCase{"aircraft_models/types/aircraft_type_short_haul.json", "climbDuration", 0, "climbDuration", "must be above 0"},
        BadValueCase{"aircraft_models/types/aircraft_type_long_haul.json", "waitDuration", -1, "waitDuration", "must not be negative"},
        BadValueCase{"aircraft_models/types/aircraft_type_long_haul.json", "inspectionPrice", -1, "inspectionPrice",
                     "must not be negative"},
        BadValueCase{"aircraft_models/types/aircraft_type_general_aviation.json", "landingDuration", 2147483600, "takeOffDuration",
                     "add up beyond a 32-bit integer"},
        BadValueCase{"aircraft_models/types/aircraft_type_long_haul.json", "boardingDuration", 2147483000, "boardingDuration",
                     "add up beyond a 32-bit integer"},
        BadValueCase{"aircraft_models/types/aircraft_type_short_haul.json", "landingDuration", 2147483648LL, "landingDuration",
                     "out of range for a 32-bit integer"},
        BadValueCase{"aircraft_models/aircraft_model_regional_72.json", "minRewardPerPax", -8, "minRewardPerPax",
                     "must not be negative"},
        BadValueCase{"aircraft_models/aircraft_model_regional_72.json", "minRewardPerTakeOff", -300, "minRewardPerTakeOff",
                     "must not be negative"},
        BadValueCase{"aircraft_models/aircraft_model_regional_72.json", "maxRange", 4294967296LL, "maxRange",
                     "out of range for an unsigned 32-bit integer"},
        BadValueCase{"aircraft_models/aircraft_model_regional_72.json", "maxSpeed", -1, "maxSpeed", "must not be negative"},
        BadValueCase{"aircraft_models/general_aviation/aircraft_model_ga_single_prop.json", "parkingMaxDuration", 40000000,
                     "parkingMaxDuration", "beyond a 32-bit integer"},
        BadValueCase{"aircraft_models/settings/general_aviation_info.json", "parkingFee", -40, "parkingFee", "must not be negative"},
        BadValueCase{"aircraft_models/settings/general_aviation_info.json", "paymentPerTakeOff", -1, "paymentPerTakeOff",
                     "must not be negative"},
        BadValueCase{"aircraft_models/settings/aircraft_speed_info.json", "parkingSpeed", -3, "parkingSpeed", "must be above 0"},
        BadValueCase{"aircraft_models/settings/aircraft_speed_info.json", "takeOffSpeedCurve",
                     json::array({json{{"time", 0}, {"value", -0.2}}}), "takeOffSpeedCurve[0].value", "must not be negative"},
        BadValueCase{"aircraft_models/settings/aircraft_speed_info.json", "takeOffSpeedCurve",
                     json::array({json{{"time", 0}, {"value", 0}}, json{{"time", 1}, {"value", 1}}}), "takeOffSpeedCurve",
                     "must be above 0 from time 0 to 1"},
        BadValueCase{"aircraft_models/settings/aircraft_speed_info.json", "takeOffSpeedCurve",
                     json::array({json{{"time", 0}, {"value", 1}}, json{{"time", 0.5}, {"value", 0}}, json{{"time", 1}, {"value", 1}}}),
                     "takeOffSpeedCurve", "must be above 0 from time 0 to 1"}));

TEST(ConfigAircraft, LiveriesIsOneLiveSequenceEvaluatedAsItIsWalked) {
    TestPack pack;
    pack.Write("airlines/blue.json", {{"$type", "Airline"}, {"id", "blue"},
                                       {"aircraftModelProbabilities", {{{"aircraftModel", "aircraft_model_regional_72"}, {"probability", 1}}}}});
    pack.Write("liveries/blue_72.json", {{"$type", "Livery"}, {"id", "blue_72"}, {"airline", "blue"},
                                          {"aircraftModel", "aircraft_model_regional_72"}});
    pack.Edit("aircraft_models/aircraft_model_regional_72.json", [](json& j) { j["liveries"] = {"blue_72"}; });
    auto loaded = ContentPack::Load(pack.Root());
    auto* model = dynamic_cast<AircraftModel*>(loaded->Find("aircraft_model_regional_72"));
    ASSERT_NE(model, nullptr);
    // With the list replaced by a single id, this is the only livery that does not come from
    // AddLivery, and it must stay first throughout.
    Livery* designer = model->Liveries()[0];

    // Taken before the additions, it shows them.
    const auto liveries = model->Liveries();
    auto first = engine::ScriptableObject::CreateInstance<Livery>();
    first->SetId("remote_1");
    auto second = engine::ScriptableObject::CreateInstance<Livery>();
    second->SetId("remote_2");
    model->AddLivery(first.get());
    // The sequence was taken when it had one entry, and it now reports two: it asks the model
    // again instead of holding a copy.
    ASSERT_EQ(liveries.size(), 2u);
    EXPECT_EQ(liveries[1], first.get());
    // An index past the end gives null instead of undefined behaviour, so a reader whose index has
    // become stale gets a value it can test.
    EXPECT_EQ(liveries[2], nullptr);

    // A livery added during the walk is reached (the walk goes by index, so nothing dangles).
    std::vector<Livery*> seen;
    for (Livery* livery : model->Liveries()) {
        seen.push_back(livery);
        // Added on the first step only, while two entries are listed. The walk then goes on to the
        // first added livery and reaches the new one as the third.
        if (livery == designer) model->AddLivery(second.get());
    }
    EXPECT_EQ(seen, (std::vector<Livery*>{designer, first.get(), second.get()}));
    // ToVector copies the pointers as they are at this moment, in the order of the walk.
    EXPECT_EQ(liveries.ToVector(), seen);

    // Disabling the asset during a walk clears the added ones: the walk ends with the designer's.
    seen.clear();
    for (Livery* livery : liveries) {
        seen.push_back(livery);
        // Runs on the first step, when three entries are listed. Clearing the added ones shrinks
        // the sequence to one, so the walk stops before a second step. The pack still owns the
        // model, so the sequence can go on asking it.
        engine::Object::DestroyImmediate(model);
    }
    EXPECT_EQ(seen, (std::vector<Livery*>{designer}));
    // Disabling the asset removes what was added at run time and leaves the pack's own livery in
    // place.
    EXPECT_EQ(liveries.size(), 1u);
}

}  // namespace
}  // namespace airport
