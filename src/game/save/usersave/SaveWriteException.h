#pragma once
// A save write that failed: reported as an issue by the write path instead of escaping into
// whatever frame callback issued it.
#include "game/data/core/CustomException.h"

namespace airport {

class SaveWriteException : public CustomException {
public:
    explicit SaveWriteException(const std::string& message, std::exception_ptr innerException = nullptr);
};

}  // namespace airport
