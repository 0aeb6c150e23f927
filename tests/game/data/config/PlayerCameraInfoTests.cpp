// The camera settings of the content pack: read whole, and refused with the file and the field
// when a view's zoom heights are equal or a field of view or clip plane cannot make a camera.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/data/config/ConfigReader.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/PlayerCameraInfo.h"
#include "game/data/config/support/TestPack.h"

namespace airport {
namespace camera_info_tests {

using airport::testing::TestPack;
using nlohmann::json;

// Checks the camera settings twice over: first that the default pack holds heights and zoom limits
// that fit together, then that one damaged value at a time stops the load. For the refusals, each
// CameraRefusal carries a function that edits PlayerCameraInfo.json before ContentPack::Load reads
// it, and the ContentPackError caught must name that file, the field and the reason.
TEST(PlayerCameraInfoPack, TheDefaultPackShowsTheOpeningMoveFromFartherOut) {
    TestPack pack;
    const auto loaded = ContentPack::Load(pack.Root());
    const auto* camera = loaded->Get<PlayerCameraInfo>();
    ASSERT_NE(camera, nullptr);
    EXPECT_GT(camera->startingCameraPosition.y, camera->exteriorCameraPosition.y);
    EXPECT_GT(camera->exteriorCameraPosition.y, camera->interiorCameraPosition.y);
    EXPECT_LT(camera->zoomInMaxValueExteriorOnDevice, camera->exteriorCameraPosition.y);
    // The margin is strict: with the exterior camera at height 40, the zoom-out limit would have
    // to be above 50.
    EXPECT_GT(camera->zoomOutMaxValueExteriorOnDevice - 10, camera->exteriorCameraPosition.y) << "room for the forced zoom-out";
    // Freshly loaded settings must answer with the interior zoom speed.
    EXPECT_FLOAT_EQ(camera->DeviceZoomSpeed(), camera->deviceZoomSpeedInterior);
}

struct CameraRefusal {
    // Becomes the last part of the test's name, so it must be unique in the list and hold only
    // characters that GoogleTest accepts there.
    const char* name;
    std::function<void(json&)> tamper;
    std::string field;
    std::string reason;
};
// GoogleTest finds this overload by the argument's type and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const CameraRefusal& c, std::ostream* out) { *out << c.name; }

class PlayerCameraInfoRefusal : public ::testing::TestWithParam<CameraRefusal> {};

TEST_P(PlayerCameraInfoRefusal, NamesTheFileAndTheField) {
    const CameraRefusal& c = GetParam();
    TestPack pack;
    pack.Edit("PlayerCameraInfo.json", c.tamper);
    try {
        ContentPack::Load(pack.Root());
        // Reached only if nothing was thrown; without it a pack that loads would pass the test
        // unnoticed.
        FAIL() << "the tampered pack loaded";
    } catch (const ContentPackError& e) {
        EXPECT_EQ(e.File(), "config/PlayerCameraInfo.json");
        EXPECT_EQ(e.Field(), c.field);
        // A substring is enough, so a case can give just the telling part of the message, such as
        // "1 to 179".
        EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.what();
    }
}

// Equal zoom heights are reported on the zoom-in field, even in EqualExteriorZoomHeights, which
// edits the zoom-out one. FarBeforeNear sets only the far plane, to 1, so it relies on the pack's
// exterior near plane not being below 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerCameraInfoRefusal,
    ::testing::Values(
        CameraRefusal{"EqualInteriorZoomHeights", [](json& j) { j["zoomInMaxValueOnDevice"] = j["zoomOutMaxValueOnDevice"]; },
                "zoomInMaxValueOnDevice", "must differ from zoomOutMaxValueOnDevice"},
        CameraRefusal{"EqualExteriorZoomHeights", [](json& j) { j["zoomOutMaxValueExteriorOnDevice"] = j["zoomInMaxValueExteriorOnDevice"]; },
                "zoomInMaxValueExteriorOnDevice", "must differ"},
        CameraRefusal{"FlatFieldOfView", [](json& j) { j["cameraFieldOfViewExterior"] = 0; }, "cameraFieldOfViewExterior", "1 to 179"},
        CameraRefusal{"NearPlaneAtTheEye", [](json& j) { j["cameraClippingPlaneNearInterior"] = 0; }, "cameraClippingPlaneNearInterior",
                "above 0"},
        CameraRefusal{"FarBeforeNear", [](json& j) { j["cameraClippingPlaneFarExterior"] = 1; }, "cameraClippingPlaneFarExterior",
                "beyond cameraClippingPlaneNearExterior"},
        CameraRefusal{"MissingPose", [](json& j) { j.erase("exteriorCameraPosition"); }, "exteriorCameraPosition", "missing"},
        CameraRefusal{"NotANumber", [](json& j) { j["deviceRotateSpeed"] = "fast"; }, "deviceRotateSpeed", ""}),
    [](const ::testing::TestParamInfo<CameraRefusal>& info) { return std::string(info.param.name); });

}  // namespace camera_info_tests
}  // namespace airport
