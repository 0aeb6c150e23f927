#pragma once
// The running game's ambience, laid out around the terminal box of the airport layout until scene
// files place it: a wall on each of the terminal's four sides with its cut-away variant, the roof
// as the terminal's exterior shell, an automatic door on the landside with its trigger zone, and
// two cars on a road to that door.
namespace airport {

class ContentPack;

class SceneAmbience {
public:
    static constexpr float kWallHeight = 8.0f;
    static void CreateInScene(const ContentPack& pack);
};

}  // namespace airport
