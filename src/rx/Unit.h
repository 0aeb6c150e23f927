#pragma once
// The value of streams that only signal that something happened.
namespace airport::rx {

struct Unit {
    constexpr bool operator==(const Unit&) const { return true; }
};

inline constexpr Unit kUnit{};

}  // namespace airport::rx
