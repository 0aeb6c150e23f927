#pragma once
// The names the game's code and the authored audio data share: local and global parameters and
// the volume controls (VCAs). The master bus is "bus:/", a VCA "vca:/" followed by its name.
namespace airport {

struct AudioParameters {
    struct Local {
        static constexpr const char* AircraftState = "State";
        static constexpr const char* ServiceVehicleState = "State";
    };
    struct Global {
        static constexpr const char* PassengerCount = "TravelersNumber";
        static constexpr const char* CameraZoom = "Zoom";
        static constexpr const char* BuilderMode = "Build_Mode";  // declared only: nothing sets it
        static constexpr const char* DayTime = "Time";
        static constexpr const char* AmbienceType = "View";
    };
    struct VCA {
        static constexpr const char* Music = "Music";
        static constexpr const char* Ambience = "Ambience";
        static constexpr const char* GUI = "GUI";
    };
    static constexpr const char* MasterBus = "bus:/";
    static constexpr const char* VcaPrefix = "vca:/";
};

}  // namespace airport
