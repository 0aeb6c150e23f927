#pragma once
// A saved row that its row class cannot read back (a save from another build or a damaged cloud
// copy): reported as an issue, and the row is skipped.
#include "foundation/CustomException.h"

namespace airport {

class SaveReadException : public CustomException {
public:
    explicit SaveReadException(const std::string& message);
};

}  // namespace airport
