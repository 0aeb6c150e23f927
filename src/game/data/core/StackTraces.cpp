/*
 * Walks the call stack with backtrace and turns each frame into one readable line. Current
 * collects the raw symbols and hands them one by one to Describe, which returns the raw line when
 * it finds no name to demangle.
 */
#include "game/data/core/StackTraces.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace airport {
namespace {

// backtrace_symbols gives "binary(mangled+0x1f) [0xaddr]"; show the demangled name when there is one.
std::string Describe(const char* symbol) {
    std::string line = symbol;
    const auto open = line.find('(');
    const auto plus = line.find('+', open == std::string::npos ? 0 : open);
    // In "binary(+0x1f)" the plus directly follows the bracket, so there is no name to cut out.
    if (open == std::string::npos || plus == std::string::npos || plus <= open + 1) return line;
    const std::string mangled = line.substr(open + 1, plus - open - 1);
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status),
                                                     std::free);
    // An unmangled C name such as main fails to demangle and keeps its raw line.
    if (status != 0 || !demangled) return line;
    return demangled.get();
}

}  // namespace

std::string StackTraces::Current() {
    try {
        constexpr int kMaxFrames = 48;
        void* frames[kMaxFrames];
        const int count = ::backtrace(frames, kMaxFrames);
        if (count <= 1) return {};
        // The array and its strings are one malloc block, so only the array pointer is freed.
        std::unique_ptr<char*, void (*)(void*)> symbols(::backtrace_symbols(frames, count), std::free);
        if (!symbols) return {};
        std::string text;
        for (int i = 1; i < count; ++i) {  // frame 0 is this function
            if (!text.empty()) text += '\n';
            text += "  at ";
            text += Describe(symbols.get()[i]);
        }
        return text;
    } catch (...) {
        return {};
    }
}

}  // namespace airport
