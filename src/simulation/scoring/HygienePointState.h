#pragma once
// The hygiene of one terminal cell: how clean and how dirty it is, and whether it is blocked.
// Starts empty; the terminal hygiene rules change it (they come with the hygiene computer).
namespace airport {

struct HygienePointState {
    float Cleanliness = 0.0f;
    float Dirtiness = 0.0f;
    bool Blocked = false;
};

}  // namespace airport
