#pragma once
// The tutorial in the game's scene: the funnel manager with the pack's funnel list, and the
// pack's mandatory list handed to the save loader (which pauses a game whose mandatory funnels
// are not done). Made before the save loads.
namespace airport {

class ContentPack;

class TutorialPlay {
public:
    static void CreateInScene(const ContentPack& pack);
};

}  // namespace airport
